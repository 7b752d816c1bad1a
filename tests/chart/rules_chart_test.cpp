// The chart made for a table's rules on the screen: every cell where its
// row and up-card put it, the legend clear of the pairs, any key leaves.
#include <gtest/gtest.h>

#include "chart/strategy_chart.h"
#include "support/test_rig.h"

namespace zelvaro::testing {
namespace {

TEST(RulesChart, EveryCellInItsPlace) {
  const BlackjackRules rules = *ParseRules("six-deck").rules;
  const BasicChart chart = MakeBasicChart(rules);
  TestRig rig;
  rig.keys.Press(keys::Esc);
  ShowRulesChart(rig.con, rig.session, rules, chart);
  EXPECT_EQ(rig.keys.Remaining(), 0u);
  EXPECT_EQ(rig.Text(2, 1, 36), "HARD  2  3  4  5  6  7  8  9  10 A  ");
  // Hard 16: stand against 2 to 6, hit 7 and 8, surrender 9, ten and ace.
  EXPECT_EQ(rig.Text(15, 1, 36), " 16   S  S  S  S  S  H  H  Rh Rh Rh ");
  EXPECT_EQ(rig.Text(12, 42, 36), " 21   S  S  S  S  S  S  S  S  S  S  ");
  EXPECT_EQ(rig.Text(21, 42, 36), " 8,8  P  P  P  P  P  P  P  P  P  P  ");
  EXPECT_EQ(rig.Text(23, 42, 6), " 10,10");
  EXPECT_EQ(rig.Text(24, 1, 30), "Rh/Rs/Rp surrender, else H/S/P");
  // Colours: split yellow, surrender light magenta.
  EXPECT_EQ(rig.Attr(21, 48), 0x1e);
  EXPECT_EQ(rig.Attr(15, 28), 0x1d);
}

}  // namespace
}  // namespace zelvaro::testing
