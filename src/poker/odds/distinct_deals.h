#pragma once
// The deals that differ other than by renaming the suits: a hand's value
// never depends on which suit is which, so the whole game needs one deal of
// each kind, weighted by how many deals it stands for.
#include <array>
#include <functional>

namespace zelvaro {

// Calls visit once for each of the 134,459 kinds of deal with its five cards,
// rank-major (see draw_counts.h) and ascending, and the number of the
// 2,598,960 deals that are that one with the suits renamed.
void ForEachDistinctDeal(const std::function<void(const std::array<int, 5>& ascendingCards, int weight)>& visit);
// The same for the 270,725 deals of the 53-card deck that hold the joker
// (rank-major 52, the last card): four cards of the 52 and the joker.
void ForEachDistinctDealWithJoker(
    const std::function<void(const std::array<int, 5>& ascendingCards, int weight)>& visit);

}  // namespace zelvaro
