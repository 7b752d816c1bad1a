#include "poker/odds/hold_ranking.h"

#include <algorithm>
#include <bit>

#include "odds/tie_rule.h"

namespace zelvaro {

// Sorted by value, then cut into runs of tied values (each within a tie of
// the run's first), each run ordered as HoldAnalysis::Best chooses.
std::vector<RankedHold> RankHolds(const std::array<double, kDiscardMaskCount>& values) {
  std::vector<RankedHold> holds;
  for (DiscardMask discard = 0; discard < kDiscardMaskCount; ++discard) holds.push_back({discard, values[discard]});
  std::stable_sort(holds.begin(), holds.end(),
                   [](const RankedHold& a, const RankedHold& b) { return a.expectedPerCoin > b.expectedPerCoin; });
  const auto keepsMore = [](const RankedHold& a, const RankedHold& b) {
    if (std::popcount(a.discard) != std::popcount(b.discard)) return std::popcount(a.discard) < std::popcount(b.discard);
    return a.discard < b.discard;
  };
  for (std::size_t first = 0; first < holds.size();) {
    std::size_t end = first + 1;
    while (end < holds.size() && SameValue(holds[end].expectedPerCoin, holds[first].expectedPerCoin)) ++end;
    std::sort(holds.begin() + first, holds.begin() + end, keepsMore);
    for (std::size_t i = first; i < end; ++i) {
      holds[i].rank = static_cast<int>(first) + 1;
      holds[i].tied = end - first > 1;
    }
    first = end;
  }
  return holds;
}

}  // namespace zelvaro
