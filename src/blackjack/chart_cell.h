#pragma once
// The cell of the Blackjack Strategy chart a decision falls in, as the
// record keeps it: the row's label and the dealer's up-card, "13-16
// against 10".
#include <string>

#include "blackjack/odds/best_play.h"

namespace zelvaro {

std::string ChartCellOf(const Decision& decision);

}  // namespace zelvaro
