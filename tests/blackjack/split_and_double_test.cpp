// Split rounds: the two hands' cards and texts at their places, their play
// one after the other, and their settlement.
#include <gtest/gtest.h>

#include "blackjack_rig.h"

namespace zelvaro::testing {
namespace {

void ExpectText(const BlackjackRig& b, int row, int column, const std::string& text) {
  EXPECT_EQ(b.rig.Text(row, column, Cells(text)), text) << "at " << row << "," << column;
}

const std::vector<int> kEightsAgainstTen = {Hearts(8), Spades(7), Diamonds(8), Spades(10),
                                            Clubs(3),  Clubs(9),  Clubs(10)};

TEST(SplitPair, EightsAgainstTenPlayHandAfterHand) {
  BlackjackRig first;
  first.Play(kEightsAgainstTen, {'1', 'S'});
  // The second 8 moved down; its old place is blue; the first hand has its
  // second card and the play marker, the second hand nothing yet.
  EXPECT_EQ(first.RankAt(12, 2), "8");
  for (int row = 9; row <= 16; ++row) EXPECT_EQ(first.rig.Attr(row, 11), 0x11) << row;
  EXPECT_TRUE(first.rig.AttrRun(9, 10, 2, 0x11));
  EXPECT_EQ(first.RankAt(9, 1), "8");
  EXPECT_EQ(first.RankAt(9, 12), "3");
  ExpectText(first, 12, 23, "◄ PLAY");
  EXPECT_EQ(first.RankAt(12, 13), "");

  // D and S are ignored in a split hand.
  BlackjackRig b;
  b.Play(kEightsAgainstTen, {'1', 'S', 'D', 's', '*', '\r', '\r'});
  EXPECT_EQ(b.RankAt(9, 23), "9");
  ExpectText(b, 9, 33, "TOTAL =  20 ");
  EXPECT_EQ(b.RankAt(12, 13), "10");
  ExpectText(b, 12, 34, "TOTAL =  18 ");  // right of both hands
  ExpectText(b, 1, 21, "TOTAL =  17 ");
  ExpectText(b, 10, 33, "YOU WIN");
  ExpectText(b, 13, 34, "YOU WIN");
  EXPECT_EQ(b.Balance(), "2");
  EXPECT_EQ(b.Tones660(), 2);
  EXPECT_EQ(b.rig.con.scrolls(), 0);
}

TEST(SplitPair, AcesStartAtElevenAndTwentyOneIsNoBlackjack) {
  BlackjackRig b;
  b.Play({Hearts(1), Spades(10), Diamonds(1), Spades(7), Clubs(13), Clubs(5), Diamonds(10)},
         {'2', 'S', '\r', '*', '\r'});
  ExpectText(b, 9, 22, "TOTAL =  21 ");
  ExpectText(b, 10, 22, "YOU WIN");
  EXPECT_NE(b.rig.Text(11, 21, 9), "BLACKJACK");
  EXPECT_NE(b.rig.Text(3, 21, 9), "BLACKJACK");
  EXPECT_EQ(b.RankAt(12, 13), "5");
  EXPECT_EQ(b.RankAt(12, 24), "10");
  ExpectText(b, 12, 34, "TOTAL =  16 ");  // A+5+10: the ace falls back to 1
  ExpectText(b, 13, 34, "YOU LOSE");
  // One hand won, one lost: the balance is unchanged, one win's tones.
  EXPECT_EQ(b.Balance(), "0");
  EXPECT_EQ(b.Tones660(), 2);
}

TEST(SplitPair, BothHandsBustAndTheDealerStillDraws) {
  const std::vector<int> shoe = {Hearts(8), Spades(2),  Diamonds(8), Spades(3), Clubs(7),
                                 Clubs(9),  Clubs(6),   Clubs(10),   Clubs(4),  Spades(8)};
  BlackjackRig mid;
  mid.Play(shoe, {'1', 'S', '*'});
  ExpectText(mid, 9, 33, "*** BUST ***");
  ExpectText(mid, 10, 33, "YOU LOSE");
  ExpectText(mid, 17, 24, "◄ PLAY");

  BlackjackRig b;
  b.Play(shoe, {'1', 'S', '*', '*'});
  ExpectText(b, 12, 34, "*** BUST ***");
  ExpectText(b, 13, 34, "YOU LOSE");
  EXPECT_EQ(b.RankAt(1, 1), "2");
  EXPECT_EQ(b.RankAt(1, 21), "4");
  EXPECT_EQ(b.RankAt(1, 31), "8");
  ExpectText(b, 1, 41, "TOTAL =  17 ");
  EXPECT_EQ(b.Balance(), "-2");
  EXPECT_EQ(b.Tones660(), 0);
}

TEST(SplitPair, TensAndCourtsArePairsByTheirMark) {
  struct Case {
    int first, second;
    bool pair;
  };
  for (Case c : {Case{10, 10, true}, Case{11, 11, true}, Case{13, 13, true}, Case{10, 13, false}}) {
    BlackjackRig b;
    b.Play({Hearts(c.first), Spades(9), Diamonds(c.second), Spades(8), Clubs(2)}, {'1', 'S'});
    EXPECT_EQ(b.rig.Text(5, 50, 14) == "THAT'S NO PAIR", !c.pair) << c.first << "," << c.second;
    EXPECT_EQ(b.RankAt(9, 12) == "2", c.pair);
  }
}

}  // namespace
}  // namespace zelvaro::testing
