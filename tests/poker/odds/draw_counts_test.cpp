#include "poker/odds/draw_counts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "cards/card.h"

namespace zelvaro {
namespace {

// The whole game values holds from per-subset pay sums and counts lines for
// its best hold alone; HoldAnalysis counts every hold line by line. Both
// must give the same numbers for every hold of any deal.
TEST(DrawCounts, EveryWayOfCountingAHoldAgrees) {
  const DrawCounts& draws = SharedDrawCounts();
  const PaysPerCoin pays = PaysForBet(5);
  const SubsetPays paid = draws.PaidBySubset(pays);
  std::mt19937 random(7);
  std::array<int, 52> deck{};
  std::iota(deck.begin(), deck.end(), 1);
  for (int deal = 0; deal < 2000; ++deal) {
    std::shuffle(deck.begin(), deck.end(), random);
    std::array<int, 5> cards{};
    for (int j = 0; j < 5; ++j) cards[j] = RankMajorCard(Card::FromNumber(deck[j]));
    std::sort(cards.begin(), cards.end());
    const HoldLineCounts byHold = draws.ForDeal(cards);
    const auto sums = paid.DrawnTo(cards);
    for (unsigned held = 0; held < 32; ++held) {
      ASSERT_EQ(draws.DrawnTo(cards, held), byHold[held]) << deal << ' ' << held;
      std::int64_t sum = 0, paying = 0;
      for (int line = 0; line < kPayLineCount; ++line) {
        sum += std::int64_t(byHold[held][line]) * pays[line];
        paying += byHold[held][line];
      }
      ASSERT_EQ(sums[held], sum) << deal << ' ' << held;
      ASSERT_LE(paying, DrawCount(HeldCount(held))) << deal << ' ' << held;
    }
  }
}

}  // namespace
}  // namespace zelvaro
