#include "poker/odds/distinct_deals.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace zelvaro {
namespace {

constexpr int kRanks = 13, kSuits = 4;

// A deal is one set of ranks per suit. Taken as four rank masks in
// descending order, one deal stands for every deal that renames its suits.
struct SuitMasks {
  std::array<unsigned, kSuits> mask{};
};

// The renamings that give different deals: 4! over the orders of suits that
// hold the same ranks (empty suits included).
int Weight(const SuitMasks& s) {
  constexpr int kFactorial[] = {1, 1, 2, 6, 24};
  int same = 1;
  for (int i = 0; i < kSuits;) {
    int j = i;
    while (j < kSuits && s.mask[j] == s.mask[i]) ++j;
    same *= kFactorial[j - i];
    i = j;
  }
  return kFactorial[kSuits] / same;
}

// The natural cards ascending; a fifth place they leave empty is the joker,
// after them all.
std::array<int, 5> CardsOf(const SuitMasks& s) {
  std::array<int, 5> cards{};
  cards.fill(kRanks * kSuits);
  int n = 0;
  for (int suit = 0; suit < kSuits; ++suit) {
    for (int rank = 0; rank < kRanks; ++rank) {
      if (s.mask[suit] & (1u << rank)) cards[n++] = rank * kSuits + suit;
    }
  }
  std::sort(cards.begin(), cards.end());
  return cards;
}

// Rank masks by number of ranks (0..5), each list ascending.
std::array<std::vector<unsigned>, 6> MasksBySize() {
  std::array<std::vector<unsigned>, 6> bySize;
  for (unsigned mask = 0; mask < (1u << kRanks); ++mask) {
    const int size = std::popcount(mask);
    if (size <= 5) bySize[size].push_back(mask);
  }
  return bySize;
}

// Suit i takes a mask no greater than suit i - 1's, from the cards left.
class DealChooser {
 public:
  explicit DealChooser(const std::function<void(const std::array<int, 5>&, int)>& visit) : visit_(visit) {}

  void Choose(int suit, int cardsLeft, unsigned atMost) {
    if (suit == kSuits) {
      if (cardsLeft == 0) visit_(CardsOf(masks_), Weight(masks_));
      return;
    }
    const int fewest = suit == kSuits - 1 ? cardsLeft : 0;
    for (int size = fewest; size <= cardsLeft; ++size) {
      for (unsigned mask : bySize_[size]) {
        if (mask > atMost) break;
        masks_.mask[suit] = mask;
        Choose(suit + 1, cardsLeft - size, mask);
      }
    }
  }

 private:
  const std::function<void(const std::array<int, 5>&, int)>& visit_;
  const std::array<std::vector<unsigned>, 6> bySize_ = MasksBySize();
  SuitMasks masks_;
};

}  // namespace

void ForEachDistinctDeal(const std::function<void(const std::array<int, 5>& ascendingCards, int weight)>& visit) {
  DealChooser(visit).Choose(0, 5, (1u << kRanks) - 1);
}

void ForEachDistinctDealWithJoker(
    const std::function<void(const std::array<int, 5>& ascendingCards, int weight)>& visit) {
  DealChooser(visit).Choose(0, 4, (1u << kRanks) - 1);
}

}  // namespace zelvaro
