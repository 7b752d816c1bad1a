/*
 * Draws the pay rows alone on a screen without the box around them and compares text and colour by
 * column. The expected rows come from a hand-written list and not from the pay table, so a wrong
 * pay and a wrong layout both show up. The built-in pays are tried with every spot count and coin
 * count, and a made-up table then goes past the limit of the pay column.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keno/pay_rows.h"
#include "keno_rig.h"

namespace zelvaro {
namespace {

using testing::KenoRig;

// One expected row. The list holds only hit counts that pay, highest first, and its index gives
// the screen row.
struct Shown {
  int hits;
  long pay;  // per coin
};

// The paying rows of each spot count, from row 3 downward.
const std::vector<Shown> kShown[11] = {
    {},
    {{1, 3}},
    {{2, 15}},
    {{3, 46}, {2, 1}},
    {{4, 91}, {3, 5}, {2, 2}},
    {{5, 810}, {4, 12}, {3, 3}},
    {{6, 1600}, {5, 70}, {4, 4}, {3, 3}},
    {{7, 7000}, {6, 400}, {5, 21}, {4, 6}, {3, 1}},
    {{8, 10000}, {7, 1652}, {6, 98}, {5, 6}, {4, 2}},
    {{9, 10000}, {8, 4700}, {7, 335}, {6, 44}, {5, 6}, {4, 1}},
    {{10, 10000}, {9, 4500}, {8, 1000}, {7, 142}, {6, 24}, {5, 5}},
};

// The text must not be longer than the width, or the unsigned subtraction wraps and the string
// constructor throws.
std::string RightAligned(const std::string& s, std::size_t width) { return std::string(width - s.size(), ' ') + s; }

TEST(ShowPayRows, EverySpotCountAndCoinsCellByCell) {
  for (int spots = 0; spots <= 10; ++spots) {
    for (int coins = 1; coins <= 5; ++coins) {
      KenoRig rig;
      rig.con.SetAttribute(0x1f);
      rig.con.ClearScreen();
      ShowPayRows(rig.con, rig.pays, spots, coins);
      const std::vector<Shown>& shown = kShown[spots];
      for (int row = 3; row <= 8; ++row) {
        SCOPED_TRACE(std::to_string(spots) + " spots, " + std::to_string(coins) + " coins, row " +
                     std::to_string(row));
        std::size_t i = static_cast<std::size_t>(row - 3);
        // Rows past the last paying hit count must be left untouched across the whole screen; with
        // no spots that means all six.
        if (i >= shown.size()) {
          EXPECT_EQ(rig.Row(row), std::string(80, ' '));
          EXPECT_TRUE(rig.AttrRun(row, 1, 80, 0x1f));
          continue;
        }
        long pay = coins * shown[i].pay;
        std::string payText = pay > 50000 ? "50000" : " " + std::to_string(pay);
        EXPECT_EQ(rig.Text(row, 62, 3), RightAligned(std::to_string(shown[i].hits), 3));
        EXPECT_TRUE(rig.AttrRun(row, 62, 3, 0x1e));
        EXPECT_EQ(rig.Text(row, 65, 9), RightAligned(payText, 9));
        // The pay ends in column 73 and its leading blank is coloured with it. Four spots with
        // three hits on three coins give " 15", which starts at column 71.
        int payStart = 74 - static_cast<int>(payText.size());
        EXPECT_TRUE(rig.AttrRun(row, payStart, 74 - payStart, 0x1e));
        EXPECT_TRUE(rig.AttrRun(row, 65, payStart - 65, 0x1f));
        // The column after the pay keeps the screen's colour, so the coloured run stops exactly at
        // the edge.
        EXPECT_EQ(rig.Attr(row, 74), 0x1f);
      }
    }
  }
}

TEST(ShowPayRows, TenSpotsAtTheLimitOfThePayColumn) {
  struct Case {
    int coins;
    const char* top;  // columns 68 to 73 of row 3
    std::uint8_t column68;
  };
  // " 50000" is six characters and just fills columns 68 to 73, so its leading blank colours
  // column 68.
  for (Case c : {Case{5, " 50000", 0x1e}, {4, " 40000", 0x1e}, {1, " 10000", 0x1e}}) {
    KenoRig rig;
    rig.con.SetAttribute(0x1f);
    rig.con.ClearScreen();
    ShowPayRows(rig.con, rig.pays, 10, c.coins);
    EXPECT_EQ(rig.Text(3, 62, 12), std::string(" 10   ") + c.top) << c.coins;
    EXPECT_EQ(rig.Attr(3, 68), c.column68) << c.coins;
  }
  KenoRig rig;
  ShowPayRows(rig.con, rig.pays, 10, 5);
  // Ten spots use all six rows, from 10 hits in row 3 to 5 hits in row 8; here 5 * 4500 and 5 * 5.
  EXPECT_EQ(rig.Text(4, 62, 12), "  9    22500");
  EXPECT_EQ(rig.Text(8, 62, 12), "  5       25");
}

// No built-in pay reaches past the column; a larger one reads as its limit.
TEST(ShowPayRows, APayAboveTheLimitReadsAsTheLimit) {
  KenoRig rig;
  rig.con.SetAttribute(0x1f);
  rig.con.ClearScreen();
  KenoPayTable pays;
  pays.pay[2][2] = 20000;
  // 10001 is the smallest pay per coin that passes the limit on five coins: 50005 against 50000.
  pays.pay[2][1] = 10001;
  ShowPayRows(rig.con, pays, 2, 5);
  EXPECT_EQ(rig.Text(3, 62, 12), "  2    50000");
  EXPECT_EQ(rig.Text(4, 62, 12), "  1    50000");
  // The limit is written without a leading blank, so it starts at column 69 and column 68 stays
  // uncoloured.
  EXPECT_EQ(rig.Attr(3, 68), 0x1f);
  EXPECT_TRUE(rig.AttrRun(3, 69, 5, 0x1e));
}

}  // namespace
}  // namespace zelvaro
