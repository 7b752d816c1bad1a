#include <gtest/gtest.h>

#include <array>
#include <set>

#include "keno/keno_draw.h"
#include "support/test_rig.h"

namespace zelvaro {
namespace {

using testing::TestRig;

double ChiSquare(const std::array<long, 81>& counts, double expected) {
  double sum = 0;
  for (int n = 1; n <= 80; ++n) sum += (counts[n] - expected) * (counts[n] - expected) / expected;
  return sum;
}

// Draws at 8000 fixed times of day, each a seed of its own. With 79 degrees
// of freedom, a uniform draw exceeds 123.7 with a chance of 0.001.
TEST(DrawBalls, TwentyDifferentNumbersEveryOneEquallyLikely) {
  constexpr int kDraws = 8000;
  constexpr double kBound = 123.7;
  TestRig rig;
  std::array<long, 81> all{}, first{}, last{};
  for (int i = 0; i < kDraws; ++i) {
    rig.clock.now = static_cast<std::uint64_t>(i) * 10;  // one hundredth of a second apart
    KenoDraw draw = DrawBalls(rig.con);
    std::set<int> seen;
    for (int n : draw) {
      ASSERT_GE(n, 1);
      ASSERT_LE(n, 80);
      ASSERT_TRUE(seen.insert(n).second) << "repeated " << n << " in draw " << i;
      ++all[n];
    }
    ++first[draw.front()];
    ++last[draw.back()];
  }
  EXPECT_EQ(all[0], 0);
  EXPECT_LT(ChiSquare(all, kDraws * 20 / 80.0), kBound);
  EXPECT_LT(ChiSquare(first, kDraws / 80.0), kBound);
  EXPECT_LT(ChiSquare(last, kDraws / 80.0), kBound);
  // Reseeded from the clock at every draw.
  ASSERT_EQ(rig.random.seeds.size(), static_cast<std::size_t>(kDraws));
  EXPECT_EQ(std::set<std::uint32_t>(rig.random.seeds.begin(), rig.random.seeds.end()).size(),
            static_cast<std::size_t>(kDraws));
}

TEST(DrawBalls, TakesTheStackedDrawInOrder) {
  TestRig rig;
  std::vector<int> wanted = {80, 1, 79, 2, 40, 41, 78, 3, 77, 4, 76, 5, 75, 6, 74, 7, 73, 8, 72, 9};
  rig.random.StackDraw(wanted);
  KenoDraw draw = DrawBalls(rig.con);
  EXPECT_EQ(std::vector<int>(draw.begin(), draw.end()), wanted);
}

}  // namespace
}  // namespace zelvaro
