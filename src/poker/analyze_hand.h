#pragma once
// A hand the player types, analysed: the 32 holds ranked by expected pay
// per coin and, for the best few, how often each pay line comes. For
// `zelvaro --analyze` and for the coach's key at the machine.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "poker/odds/hold_analysis.h"
#include "poker/poker_game.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

// Five cards as typed: "AH KH QH JH 2C", a card a rank (A, 2-10 or T, J, Q,
// K, any case) and a suit (H D C S, any case, or its symbol), the joker JK;
// blanks or commas between them. Nothing when they are not five different
// cards of the family's deck, with one line in `error` saying why.
std::optional<PokerHand> ReadTypedHand(std::string_view text, PokerFamily family, std::string& error);

// How many of the best holds show how often each pay line comes.
inline constexpr int kHoldsWithChances = 3;

// The analysis as lines of at most 78 columns, in code-page-437 text.
// English, as the command line prints them; or in the session's language.
std::vector<std::string> HandAnalysisLines(const PokerGame& game, const PokerHand& hand, int coinsBet);
std::vector<std::string> HandAnalysisLines(const Session& session, const PokerGame& game, const PokerHand& hand,
                                           int coinsBet);

// `zelvaro --analyze`: the lines on out (UTF-8), or one line on err and
// status 2 for a hand that cannot be read.
int AnswerHandAnalysis(std::string_view cards, const PokerGame& game, int coinsBet, std::ostream& out,
                       std::ostream& err);

// At the machine with the coach: the player types a hand in the message
// area and reads its analysis over the screen, page by page; every cell is
// given back afterwards.
void TypeHandToAnalyse(Console& con, const Session& session, const PokerGame& game, int coinsBet);

}  // namespace zelvaro
