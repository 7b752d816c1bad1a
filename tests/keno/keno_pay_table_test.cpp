#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string_view>

#include "keno/keno_pay_list.h"
#include "keno/keno_pay_table.h"
#include "shell/data_list.h"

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

TEST(KenoPayTable, BuiltFromTheDataListLeavingTheStrategyCodesNext) {
  // What follows the pay list must be left for the next reader.
  static constexpr std::string_view kAfter[] = {"H", "S"};
  static constexpr std::array<std::span<const std::string_view>, 2> kSegments = {
      std::span<const std::string_view>(kKenoPayList), std::span<const std::string_view>(kAfter)};
  DataList data(kSegments);
  KenoPayTable table = LoadKenoPayTable(data);
  for (int spots = 0; spots <= 10; ++spots) {
    for (int hits = 0; hits <= 10; ++hits) {
      int want = kExpected[spots][hits] < 0 ? 0 : kExpected[spots][hits];
      EXPECT_EQ(table.Pay(spots, hits), want) << spots << " spots, " << hits << " hits";
    }
  }
  EXPECT_EQ(table.Pay(11, 0), 0);
  EXPECT_EQ(table.Pay(10, -1), 0);
  EXPECT_EQ(data.ReadText(), "H");
}

}  // namespace
}  // namespace zelvaro
