#pragma once
// The video-poker section of the odds report: the return with the best
// hold on every deal, and how often each paying hand ends a round, for the
// two pay tables of the machine (1 to 4 coins, and 5 coins).
#include <ostream>

namespace zelvaro {

void WritePokerOddsReport(std::ostream& out);

}  // namespace zelvaro
