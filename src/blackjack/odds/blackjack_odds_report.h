#pragma once
// The blackjack section of the odds report.
#include <ostream>
#include <string>

namespace zelvaro {

// Gives back the take-away: what the advisor's play costs against the best.
std::string WriteBlackjackOddsReport(std::ostream& out);

}  // namespace zelvaro
