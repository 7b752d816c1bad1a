#pragma once
// Where the poker machine draws: five position labels over five large cards,
// the coins and credits boxes, the message area between them and the pay
// table below. Position p (1..5) has its label and its card in fixed columns.
#include "cards/card.h"
#include "poker/poker_game.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

inline constexpr int kHandSize = 5;
inline constexpr int kDealSize = 10;  // the hand, then the replacement stock
inline constexpr int kLabelRow = 2;
inline constexpr int kCardTop = 4;
inline constexpr int kGameNameRow = 18;  // over the pay table
inline constexpr int kValueRow = 16;      // coins and credits values
inline constexpr int kCoinsColumn = 9;
inline constexpr int kCreditsCentre = 72;

inline constexpr TextAttribute kLabelAttribute = 0x3f;
inline constexpr TextAttribute kMarkedAttribute = 0xdf;  // blinking while discarded
// Light cyan on blue: the boxes, the pay table and the discard instructions.
inline constexpr TextAttribute kBoxAttribute = 0x1b;

inline constexpr CreditsSettings kPokerSettings{.messageRow = 14,
                                                .messageColumn = 17,
                                                .creditsRow = kValueRow,
                                                .creditsColumn = kCreditsCentre,
                                                .boxFirstColumn = 68,
                                                .boxWidth = 9,
                                                .extension = ".PKR"};

constexpr int LabelColumn(int position) { return 15 * position - 5; }
constexpr int CardLeft(int position) { return 15 * position - 10; }

// The label of a position, " p ", in the given attribute.
void WriteLabel(Console& con, int position, TextAttribute attribute);

// The five labels, then a back on every card place.
void DrawCardRow(Console& con, const Session& session);

// The face of the card at a position of the deal, in its colours; a card
// the family makes wild says so on its face.
void DrawFaceAt(Console& con, const Session& session, const DealOrder& deal, int position,
                PokerFamily family = PokerFamily::kJacks);

// The game's name over its pay table; none for the classic machine.
void ShowGameName(Console& con, const PokerGame& game);

}  // namespace zelvaro
