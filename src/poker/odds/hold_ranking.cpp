/*
 * Turns the 32 values indexed by mask into a list sorted best first, then numbers it in one pass.
 * Comparing neighbours is enough to find ties because the sort puts equal values side by side.
 */
#include "poker/odds/hold_ranking.h"

#include <algorithm>
#include <bit>

namespace zelvaro {

std::vector<RankedHold> RankHolds(const std::array<double, kDiscardMaskCount>& values) {
  std::vector<RankedHold> holds;
  for (DiscardMask discard = 0; discard < kDiscardMaskCount; ++discard) holds.push_back({discard, values[discard]});
  std::sort(holds.begin(), holds.end(), [](const RankedHold& a, const RankedHold& b) {
    if (a.expectedPerCoin != b.expectedPerCoin) return a.expectedPerCoin > b.expectedPerCoin;
    if (std::popcount(a.discard) != std::popcount(b.discard)) return std::popcount(a.discard) < std::popcount(b.discard);
    return a.discard < b.discard;
  });
  for (std::size_t i = 0; i < holds.size(); ++i) {
    const bool sameAsLast = i > 0 && holds[i].expectedPerCoin == holds[i - 1].expectedPerCoin;
    // Ties share the rank of the first of their group and the next value skips ahead: values 3, 2,
    // 2, 1 get ranks 1, 2, 2, 4.
    holds[i].rank = sameAsLast ? holds[i - 1].rank : static_cast<int>(i) + 1;
    const bool sameAsNext = i + 1 < holds.size() && holds[i].expectedPerCoin == holds[i + 1].expectedPerCoin;
    holds[i].tied = sameAsLast || sameAsNext;
  }
  return holds;
}

}  // namespace zelvaro
