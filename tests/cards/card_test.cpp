#include "cards/card.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/chi_square.h"
#include "support/test_rig.h"

namespace zelvaro {
namespace {

using testing::ChiSquare;
using testing::ChiSquareLimit;
using testing::TestRig;

TEST(Card, FromNumber) {
  struct Case {
    int card;
    int rank, suit;
    const char* rankText;
  };
  const Case cases[] = {
      {1, 1, 3, "A"},   {13, 13, 3, "K"},  {14, 1, 4, "A"},   {26, 13, 4, "K"},  {27, 1, 5, "A"},
      {39, 13, 5, "K"}, {40, 1, 6, "A"},   {52, 13, 6, "K"},  {10, 10, 3, "10"}, {23, 10, 4, "10"},
      {36, 10, 5, "10"}, {49, 10, 6, "10"}, {11, 11, 3, "J"}, {25, 12, 4, "Q"},  {2, 2, 3, "2"},
      {48, 9, 6, "9"},
  };
  for (const Case& c : cases) {
    Card d = Card::FromNumber(c.card);
    EXPECT_EQ(d.rank, c.rank) << c.card;
    EXPECT_EQ(d.suit, c.suit) << c.card;
    EXPECT_EQ(d.RankText(), c.rankText) << c.card;
    EXPECT_EQ(d.SuitSymbol(), std::string(1, static_cast<char>(c.suit))) << c.card;
  }
  for (int card = 1; card <= 52; ++card) {
    Card d = Card::FromNumber(card);
    EXPECT_EQ(d.rank, (card - 1) % 13 + 1) << card;
    EXPECT_EQ(d.suit, (card - 1) / 13 + 3) << card;
    EXPECT_EQ(d.RankText().size(), d.rank == 10 ? 2u : 1u) << card;
    EXPECT_EQ(d.IsRed(), card <= 26) << card;
    EXPECT_EQ(d.Number(), card);  // the analysis works on card numbers
  }
}

// Shuffles over consecutive clock seeds, a hundredth of a second apart:
// the closest that two shuffles of a real run can be.
constexpr int kShuffles = 20000;

std::vector<DealOrder> ShufflesOverConsecutiveSeeds(TestRig& rig, int count) {
  std::vector<DealOrder> deals(kShuffles);
  for (int t = 0; t < kShuffles; ++t) {
    rig.clock.now = static_cast<std::uint64_t>(t) * 10;
    ShuffleDeal(rig.con, deals[t], count);
  }
  return deals;
}

TEST(ShuffleDeal, EveryCardEquallyLikelyInEveryPositionNoneTwice) {
  for (int count : {10, 52}) {
    SCOPED_TRACE(count);
    TestRig rig;
    std::vector<DealOrder> deals = ShufflesOverConsecutiveSeeds(rig, count);
    // Reseeded for every shuffle, from consecutive seeds.
    ASSERT_EQ(rig.random.seeds.size(), static_cast<std::size_t>(kShuffles));
    for (int t = 1; t < kShuffles; ++t) ASSERT_EQ(rig.random.seeds[t], rig.random.seeds[0] + t);

    std::vector<std::vector<long>> seen(count + 1, std::vector<long>(52));  // [position][card - 1]
    for (const DealOrder& deal : deals) {
      std::vector<bool> dealt(53);
      for (int k = 1; k <= count; ++k) {
        int card = deal.card[k].Number();
        ASSERT_TRUE(card >= 1 && card <= 52) << card;
        ASSERT_FALSE(dealt[card]) << "card " << card << " twice";
        dealt[card] = true;
        ++seen[k][card - 1];
      }
      for (int k = count + 1; k <= 52; ++k) ASSERT_EQ(deal.card[k], Card{}) << "entry " << k << " beyond the count";
    }
    // The seeds are fixed, so the thresholds are set where chance alone
    // would cross them once in a million runs: each position alone, and all
    // positions at once.
    const double perPosition = ChiSquareLimit(51, 5.5);
    double total = 0;
    for (int k = 1; k <= count; ++k) {
      double chi = ChiSquare(seen[k]);
      EXPECT_LT(chi, perPosition) << "position " << k;
      total += chi;
    }
    EXPECT_LT(total, ChiSquareLimit(51 * count, 4.75));
  }
}

TEST(ShuffleDeal, ConsecutiveSeedsGiveIndependentShuffles) {
  TestRig rig;
  std::vector<DealOrder> deals = ShufflesOverConsecutiveSeeds(rig, 10);
  // The first card alone is spread evenly ...
  std::vector<long> first(52);
  for (const DealOrder& d : deals) ++first[d.card[1].Number() - 1];
  EXPECT_LT(ChiSquare(first), ChiSquareLimit(51, 4.75));
  // ... and tells nothing of the next seed's first card: every pair of first
  // cards is equally likely.
  std::vector<long> pairs(52 * 52);
  for (int t = 1; t < kShuffles; ++t) ++pairs[(deals[t - 1].card[1].Number() - 1) * 52 + deals[t].card[1].Number() - 1];
  EXPECT_LT(ChiSquare(pairs), ChiSquareLimit(52 * 52 - 1, 4.75));
  // Nor does the seed a second later.
  std::vector<long> apart(52 * 52);
  for (int t = 100; t < kShuffles; ++t) ++apart[(deals[t - 100].card[1].Number() - 1) * 52 + deals[t].card[1].Number() - 1];
  EXPECT_LT(ChiSquare(apart), ChiSquareLimit(52 * 52 - 1, 4.75));
}

TEST(ShuffleDeal, StackedCardsComeFirst) {
  // The tests of the machines rely on this.
  TestRig rig;
  rig.random.StackDeal({52, 1, 27, 14, 40, 13, 26, 39, 2, 3});
  DealOrder deal;
  ShuffleDeal(rig.con, deal, 10);
  std::vector<int> dealt;
  for (int k = 1; k <= 10; ++k) dealt.push_back(deal.card[k].Number());
  EXPECT_EQ(dealt, (std::vector<int>{52, 1, 27, 14, 40, 13, 26, 39, 2, 3}));
}

}  // namespace
}  // namespace zelvaro
