/*
 * Builds hands card by card from ranks and checks the total together with the number of aces still
 * counted as 11.
 */
#include "blackjack/hand_total.h"

#include <gtest/gtest.h>

#include <vector>

namespace zelvaro {
namespace {

TEST(HandTotal, CountsAnAceHighUnlessItBusts) {
  struct Case {
    std::vector<int> ranks;
    int total;
    // Never above 1 here, since two aces at 11 would already make 22.
    int softAces;
  };
  const Case cases[] = {
      {{1, 1}, 12, 1},           // A+A
      {{1, 6}, 17, 1},           // A+6, soft 17
      {{1, 6, 10}, 17, 0},       // A+6+10, hard 17
      {{1, 1, 9}, 21, 1},        // A+A+9: one ace still 11
      {{1, 1, 1, 1}, 14, 1},
      {{1, 1, 9, 10}, 21, 0},
      {{13, 12}, 20, 0},         // courts count 10
      {{10, 6, 9}, 25, 0},       // bust stays bust
      {{1, 13}, 21, 1},
  };
  for (const Case& c : cases) {
    HandTotal h;
    // A+A+9+10 runs 11, 12, 21, then 31 busts, so the last high ace drops to 1 and leaves 21.
    for (int r : c.ranks) AddCard(h, r);
    EXPECT_EQ(h.total, c.total) << ::testing::PrintToString(c.ranks);
    EXPECT_EQ(h.softAces, c.softAces) << ::testing::PrintToString(c.ranks);
  }
  EXPECT_EQ(OneCardHand(1).total, 11);
  EXPECT_EQ(OneCardHand(1).softAces, 1);
  EXPECT_EQ(OneCardHand(12).total, 10);
}

}  // namespace
}  // namespace zelvaro
