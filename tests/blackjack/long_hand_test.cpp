// Hands that run past column 80: cards and texts are cut at the screen's
// edge; nothing wraps onto the next row and the screen never scrolls.
#include <gtest/gtest.h>

#include "blackjack_rig.h"

namespace zelvaro::testing {
namespace {

TEST(LongHand, SevenCardsCutTheirTotalAtTheEdge) {
  BlackjackRig b;
  b.Play({Hearts(2), Spades(10), Diamonds(2), Spades(8), Clubs(2), Spades(2), Hearts(3), Diamonds(3), Clubs(3)},
         {'1', '*', '*', '*', '*', '*', '\r'});
  EXPECT_EQ(b.RankAt(9, 61), "3");
  EXPECT_EQ(b.rig.Text(9, 71, 10), "TOTAL =  1");  // of 17
  EXPECT_EQ(b.rig.Text(13, 71, 10), "YOU LOSE  ");
  EXPECT_EQ(b.rig.Text(10, 1, 2), " 2");  // the first card's row, not the total's end
  EXPECT_EQ(b.rig.Attr(10, 1), 0x74);
  EXPECT_EQ(b.rig.con.scrolls(), 0);
  EXPECT_EQ(b.Balance(), "-1");
}

TEST(LongHand, ElevenCardsAndLongSplitHandsPlayToTheEnd) {
  BlackjackRig b;
  b.Play({Hearts(1), Spades(10), Diamonds(1), Spades(8), Clubs(1), Spades(1), Hearts(2), Diamonds(2), Clubs(2),
          Spades(2), Hearts(3), Diamonds(3), Clubs(3)},
         {'1', '*', '*', '*', '*', '*', '*', '*', '*', '*', '\r'});
  EXPECT_EQ(b.RankAt(9, 71), "2");  // the eighth card, the last one on the screen
  EXPECT_EQ(b.rig.Text(9, 80, 1), " ");
  EXPECT_EQ(b.Balance(), "1");  // 21 against 18
  EXPECT_EQ(b.rig.Text(25, 29, 27), "The Video BLACKJACK Machine");
  EXPECT_EQ(b.rig.con.scrolls(), 0);

  // Split hands are 11 columns apart: eight cards in a hand pass the edge,
  // and so do the markers and the texts beside them.
  BlackjackRig split;
  split.Play({Hearts(2), Spades(10), Diamonds(2), Spades(8), Clubs(2), Spades(2), Hearts(1), Diamonds(1), Clubs(1),
              Spades(1), Hearts(3), Clubs(3), Diamonds(3), Spades(3), Hearts(4), Diamonds(4)},
             {'1', 'S', '*', '*', '*', '*', '*', '*', '\r', '*', '*', '*', '\r'});
  EXPECT_EQ(split.RankAt(9, 67), "A");
  EXPECT_EQ(split.RankAt(9, 78), "3");  // the eighth, cut at the edge
  EXPECT_EQ(split.RankAt(12, 13), "3");
  EXPECT_EQ(split.rig.con.scrolls(), 0);
  EXPECT_EQ(split.rig.Text(25, 29, 27), "The Video BLACKJACK Machine");
  EXPECT_EQ(split.rig.Text(20, 28, 23), " How many coins ? (1-5)");
}

}  // namespace
}  // namespace zelvaro::testing
