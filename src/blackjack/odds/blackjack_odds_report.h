#pragma once
// The blackjack section of the odds report.
#include <ostream>
#include <string>

#include "blackjack/blackjack_rules.h"

namespace zelvaro {

// Gives back the take-away: what the advisor's play costs against the best.
// For rules other than classic, the chart's play stands for the advisor's.
std::string WriteBlackjackOddsReport(std::ostream& out, const BlackjackRules& rules = ClassicRules());

}  // namespace zelvaro
