// The Blackjack Strategy chart's cell of a decision, as the record names it.
#include "blackjack/chart_cell.h"

#include <gtest/gtest.h>

namespace zelvaro {
namespace {

TEST(ChartCell, EachDecisionFallsInTheChartsRowAndColumn) {
  struct Case {
    // The total with each ace counted as 1, so A,6 is 7 with ace set, and A,A is 2.
    int hard;
    bool ace;
    bool pair;
    // up is a rank, not a value: 11, 12 and 13 must read as 10 in the cell, and 1 as A.
    int pairValue, up;
    const char* cell;
  };
  // The last case holds an ace but belongs to the hard rows: with the ace as 11 its 15 would be
  // 25.
  const Case cases[] = {
      {6, false, false, 0, 5, "8 against 5"},          {9, false, false, 0, 1, "9 against A"},
      {14, false, false, 0, 12, "13-16 against 10"},   {19, false, false, 0, 7, "17 against 7"},
      {4, true, false, 0, 6, "A,2-A,5 against 6"},     {7, true, false, 0, 3, "A,6 against 3"},
      {9, true, false, 0, 9, "A,8 against 9"},         {10, true, false, 0, 2, "A,9 against 2"},
      {2, true, true, 1, 10, "A,A against 10"},        {16, false, true, 8, 13, "8,8 against 10"},
      {10, false, true, 5, 4, "10 against 4"},         {20, false, true, 10, 11, "10,10 against 10"},
      {15, true, false, 0, 4, "13-16 against 4"},
  };
  for (const Case& c : cases) {
    Decision d;
    d.hand = {c.hard, c.ace};
    d.canSplit = c.pair;
    d.pairValue = c.pairValue;
    d.upRank = c.up;
    EXPECT_EQ(ChartCellOf(d), c.cell) << c.cell;
  }
}

}  // namespace
}  // namespace zelvaro
