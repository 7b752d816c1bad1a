#pragma once
// The video-poker section of the odds report: the return with the best
// hold on every deal, and how often each paying hand ends a round, for the
// two pay tables of the machine (1 to 4 coins, and 5 coins).
#include <ostream>
#include <string>

#include "poker/poker_game.h"

namespace zelvaro {

// Gives back the take-away: which bet returns most.
std::string WritePokerOddsReport(std::ostream& out);
// The same section for any game, headed by its name and table.
std::string WritePokerOddsReport(std::ostream& out, const PokerGame& game);

}  // namespace zelvaro
