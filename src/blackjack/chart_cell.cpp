#include "blackjack/chart_cell.h"

#include <algorithm>

namespace zelvaro {
namespace {

// The chart's rows: pairs as first dealt (5,5 plays as a hard 10), soft
// totals, then hard ones from 8 or less to 17 or more.
std::string RowOf(const Decision& d) {
  if (d.canSplit && d.pairValue != 5) {
    const std::string card = d.pairValue == 1 || d.pairValue == 11 ? "A" : std::to_string(d.pairValue);
    return card + "," + card;
  }
  const int total = d.hand.Total();
  if (total != d.hand.hard) {
    if (total <= 16) return "A,2-A,5";
    return total >= 20 ? "A,9" : "A," + std::to_string(total - 11);
  }
  if (total >= 13 && total <= 16) return "13-16";
  return std::to_string(std::clamp(total, 8, 17));
}

}  // namespace

std::string ChartCellOf(const Decision& d) {
  const int up = std::min(d.upRank, 10);
  return RowOf(d) + " against " + (up == 1 ? std::string("A") : std::to_string(up));
}

}  // namespace zelvaro
