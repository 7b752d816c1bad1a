#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <vector>

#include "keno/keno_pay_list.h"
#include "keno/keno_pay_table.h"

namespace zelvaro {
namespace {

// Pays per coin by spots (rows) and hits (columns); -1 where the hit count
// cannot happen.
constexpr int kExpected[11][11] = {
    {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {0, 3, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {0, 0, 15, -1, -1, -1, -1, -1, -1, -1, -1},
    {0, 0, 1, 46, -1, -1, -1, -1, -1, -1, -1},
    {0, 0, 2, 5, 91, -1, -1, -1, -1, -1, -1},
    {0, 0, 0, 3, 12, 810, -1, -1, -1, -1, -1},
    {0, 0, 0, 3, 4, 70, 1600, -1, -1, -1, -1},
    {0, 0, 0, 1, 6, 21, 400, 7000, -1, -1, -1},
    {0, 0, 0, 0, 2, 6, 98, 1652, 10000, -1, -1},
    {0, 0, 0, 0, 1, 6, 44, 335, 4700, 10000, -1},
    {0, 0, 0, 0, 0, 5, 24, 142, 1000, 4500, 10000},
};

TEST(KenoPayTable, AsThePayListGivesIt) {
  const KenoPayTable table = LoadKenoPayTable();
  for (int spots = 0; spots <= 10; ++spots) {
    for (int hits = 0; hits <= 10; ++hits) {
      int want = kExpected[spots][hits] < 0 ? 0 : kExpected[spots][hits];
      EXPECT_EQ(table.Pay(spots, hits), want) << spots << " spots, " << hits << " hits";
    }
  }
  EXPECT_EQ(table.Pay(11, 0), 0);
  EXPECT_EQ(table.Pay(10, -1), 0);
}

// The build refuses a pay list that is not one: a group short of a pay would
// otherwise shift every count after it.
TEST(KenoPayTable, OnlyAWholeListIsAPayList) {
  std::vector<int> whole(std::begin(kKenoPayList), std::end(kKenoPayList));
  EXPECT_TRUE(IsKenoPayList(whole));
  struct Case {
    const char* what;
    std::vector<int> list;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"a pay short", std::vector<int>(whole.begin(), whole.end() - 1)},
      {"a pay more", whole},
      {"a group short", std::vector<int>(whole.begin(), whole.end() - 12)},
      {"counts out of order", whole},
      {"a negative pay", whole},
  };
  cases[2].list.push_back(0);
  cases[4].list[0] = 2;
  cases[5].list[2] = -3;
  for (const Case& c : cases) EXPECT_FALSE(IsKenoPayList(c.list)) << c.what;
}

}  // namespace
}  // namespace zelvaro
