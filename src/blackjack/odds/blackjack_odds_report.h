#pragma once
// The blackjack section of the odds report.
#include <ostream>

namespace zelvaro {

void WriteBlackjackOddsReport(std::ostream& out);

}  // namespace zelvaro
