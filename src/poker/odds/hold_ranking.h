#pragma once
// The holds of a deal ranked by value, for the coach's list of the best.
#include <array>
#include <vector>

#include "poker/odds/hold_analysis.h"

namespace zelvaro {

struct RankedHold {
  DiscardMask discard = 0;
  double expectedPerCoin = 0;
  int rank = 1;       // 1 + the number of holds worth more
  bool tied = false;  // another hold is worth the same (odds/tie_rule.h)
};

// All 32 holds, the best first. Of tied ones, the hold that discards fewer
// cards comes first, as HoldAnalysis::Best chooses, then by mask.
std::vector<RankedHold> RankHolds(const std::array<double, kDiscardMaskCount>& values);

}  // namespace zelvaro
