#pragma once
// Card counting practice with the coach (--count): the Hi-Lo count of the
// cards seen since the shuffle, asked between rounds, the true count beside
// the coach's word where the best play for the cards left is not the
// chart's (an index play).
#include <string>

#include "blackjack/blackjack_state.h"
#include "blackjack/odds/best_play.h"

namespace zelvaro {

// 2 to 6 count +1, 7 to 9 nothing, tens and aces -1.
int HiLo(int rank);

// The Hi-Lo count of every card the player has seen since the shuffle: the
// hole card only once it is turned over (`holeShown`).
int RunningCount(const BlackjackGame& game, bool holeShown);
// The decks not yet dealt, as players estimate them: to the half deck,
// half a deck at least.
double DecksLeft(const BlackjackGame& game);
// "+1.5", "-2.0", "+0.0".
std::string TrueCountText(int running, double decksLeft);

// Between rounds, about one round in five (before every round with the
// warning): asks the running count, judges it, shows the true count.
void AskRunningCount(BlackjackGame& game);

// The counting tallies are kept apart from every machine's, so that no
// machine's figures add them up: the index plays of a rule set
// ("count-index" for the classic machine, "count-index:six-deck"...), and
// the running counts asked.
std::string IndexTableId(const BlackjackRules& rules);
// One deviation's tally, so that a counter sees which ones they miss: the
// hand's row (h16 hard, s18 soft, p8 or pa a pair), the up card (2..10, a),
// the chart's play and the best one, in lower case, before the rules' part:
// "count-index.h16.10.s.h:six-deck".
std::string DeviationTableId(const BlackjackRules& rules, const Decision& decision, char chart, char best);
inline constexpr std::string_view kCountTableId = "count";

}  // namespace zelvaro
