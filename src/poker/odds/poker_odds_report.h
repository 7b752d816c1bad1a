#pragma once
// The video-poker section of the odds report: the return with the best
// hold on every deal, and how often each paying hand ends a round, for the
// two pay tables of the machine (1 to 4 coins, and 5 coins).
#include <ostream>
#include <string>

namespace zelvaro {

// Gives back the take-away: which bet returns most.
std::string WritePokerOddsReport(std::ostream& out);

}  // namespace zelvaro
