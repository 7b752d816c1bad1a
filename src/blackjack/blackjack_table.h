#pragma once
// The blackjack table: its fixed screen, the shoe, the key reading, the play
// marker with the key legend, and the win tones.
#include <string_view>

#include "blackjack/blackjack_state.h"

namespace zelvaro {

// Light cyan on blue: the boxes, the Esc hint and the play legend's place.
inline constexpr TextAttribute kTableBoxAttribute = 0x1b;
// The blinking marker beside the hand in play.
inline constexpr TextAttribute kPlayMarkerAttribute = 0x9d;

inline constexpr CreditsSettings kBlackjackSettings{.messageRow = 20,
                                                    .messageColumn = 18,
                                                    .creditsRow = 22,
                                                    .creditsColumn = 75,
                                                    .boxFirstColumn = 71,
                                                    .boxWidth = 9,
                                                    .extension = ".BJK"};

// Title, coins box and credits box; leaves the text attribute in force.
void DrawBlackjackTable(Console& con, const Session& session);
// The rules in a line under the table, but for the classic machine's.
void ShowRulesLine(BlackjackGame& game);
// The coins question and the Esc hint of a new round.
void ShowCoinsQuestion(Console& con, const Session& session);
void ShowCoinsBet(Console& con, int coinsBet);

// Shuffles all 52 cards and shows the coins question again.
void NewShoe(BlackjackGame& game);
// A key in upper case; keys typed ahead are discarded first.
Key ReadPlayKey(Console& con);
// The coins question's key: the shoe is shuffled first once 40 cards are gone.
Key ReadBetKey(BlackjackGame& game);

void ShowPlayPrompt(Console& con, const Session& session, int row, int column);
void ClearPlayPrompt(Console& con, int row, int column);
// One 660 Hz tone per coin bet.
void PayTones(Console& con, int coinsBet);

// White on blue, clipped at the screen's edge: the texts beside a long hand.
void WriteTableText(Console& con, int row, int column, std::string_view text);
void WriteTotal(Console& con, int row, int column, int total);

// The end of the unsplit hand's turn: its total, and the bust beneath it.
void ShowPlayerTotal(BlackjackGame& game);

}  // namespace zelvaro
