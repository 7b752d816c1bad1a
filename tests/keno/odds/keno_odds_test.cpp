// The keno odds against an independent computation: the draw followed ball
// by ball, each one a hit with the chance of the spots still undrawn among
// the numbers still in the pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "keno/keno_pay_table.h"
#include "keno/odds/keno_odds.h"
#include "keno/odds/keno_odds_report.h"
#include "shell/report_format.h"

namespace zelvaro {
namespace {

// The chance of each hit count for `spots` different numbers.
std::array<double, 11> BallByBall(int spots) {
  std::array<double, 11> chance{};
  chance[0] = 1;
  for (int drawn = 0; drawn < 20; ++drawn) {
    std::array<double, 11> next{};
    for (int hits = 0; hits <= spots; ++hits) {
      const double hit = static_cast<double>(spots - hits) / (80 - drawn);
      next[hits] += chance[hits] * (1 - hit);
      if (hits < spots) next[hits + 1] += chance[hits] * hit;
    }
    chance = next;
  }
  return chance;
}

KenoPayTable MachineTable() { return LoadKenoPayTable(); }

TEST(KenoOdds, ChancesAndReturnsAgreeWithTheDrawFollowedBallByBall) {
  const KenoPayTable pays = MachineTable();
  for (int spots = 1; spots <= 10; ++spots) {
    const std::array<double, 11> chance = BallByBall(spots);
    double back = 0;
    std::uint64_t draws = 0;
    for (int hits = 0; hits <= spots; ++hits) {
      EXPECT_NEAR(HitChance(spots, hits), chance[hits], 1e-14) << spots << " spots, " << hits << " hits";
      back += chance[hits] * pays.Pay(spots, hits);
      draws += DrawsWithHits(spots, hits);
    }
    EXPECT_EQ(draws, AllDraws()) << spots;  // every draw counted once
    EXPECT_NEAR(KenoReturn(pays, spots), back, 1e-12) << spots;
  }
  EXPECT_EQ(AllDraws(), 3535316142212174320ULL);  // C(80, 20)
  EXPECT_DOUBLE_EQ(KenoReturn(pays, 1), 0.75);     // 3 for a hit, a quarter of the numbers drawn
}

TEST(KenoOdds, SpotsPickedTwiceHitOnceButPayByTheirCount) {
  const KenoPayTable pays = MachineTable();
  // Two spots on one number can never hit twice, and one hit pays nothing.
  EXPECT_EQ(KenoReturn(pays, 2, 1), 0);
  // Four spots, three different: paid from the four-spot row.
  const std::array<double, 11> chance = BallByBall(3);
  EXPECT_NEAR(KenoReturn(pays, 4, 3), chance[2] * 2 + chance[3] * 5, 1e-12);
  EXPECT_EQ(KenoReturn(pays, 0, 0), 0);
}

TEST(KenoOdds, TheReportShowsEveryReturnAndPayWithItsChance) {
  const KenoPayTable pays = MachineTable();
  std::ostringstream out;
  const std::string takeaway = WriteKenoOddsReport(out, pays);
  const std::string report = out.str();
  const std::regex returnLine(R"(^  (\d+) spots? +returns +([0-9.]+) %( +pays back more than it takes)?$)");
  const std::regex payLine(R"(^      (\d+) hits? +pays +(\d+) +1 in ([0-9,]+\.\d\d)$)");
  std::istringstream lines(report);
  std::string line;
  int spots = 0, returns = 0, payLines = 0, paysBackMore = 0;
  std::smatch m;
  while (std::getline(lines, line)) {
    if (std::regex_match(line, m, returnLine)) {
      spots = std::stoi(m[1]);
      EXPECT_EQ(spots, ++returns);
      double expected = 0;
      const std::array<double, 11> chance = BallByBall(spots);
      for (int hits = 0; hits <= spots; ++hits) expected += chance[hits] * pays.Pay(spots, hits);
      EXPECT_NEAR(std::stod(m[2]), expected * 100, 0.00005) << line;
      EXPECT_EQ(m[3].matched, expected > 1) << line;
      paysBackMore += m[3].matched;
    } else if (std::regex_match(line, m, payLine)) {
      const int hits = std::stoi(m[1]);
      EXPECT_EQ(std::stoi(m[2]), pays.Pay(spots, hits)) << line;
      std::string n = m[3];
      n.erase(std::remove(n.begin(), n.end(), ','), n.end());
      EXPECT_NEAR(std::stod(n), 1 / BallByBall(spots)[hits], 0.005) << line;
      ++payLines;
    } else {
      EXPECT_EQ(line.rfind("Video Keno", 0), 0u) << "unexpected line: " << line;
    }
  }
  EXPECT_EQ(returns, 10);
  int paying = 0;
  for (int s = 1; s <= 10; ++s) {
    for (int h = 0; h <= s; ++h) paying += pays.Pay(s, h) > 0;
  }
  EXPECT_EQ(payLines, paying);
  EXPECT_EQ(paysBackMore, 1);  // seven spots, on this machine's table

  // The take-away: the two counts that return most, best first.
  std::vector<int> counts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::sort(counts.begin(), counts.end(), [&](int a, int b) { return KenoReturn(pays, a) > KenoReturn(pays, b); });
  EXPECT_EQ(takeaway, "Video Keno: " + std::to_string(counts[0]) + " spots return the most, " +
                          PercentText(KenoReturn(pays, counts[0])) + ", more than they take; the next best, " +
                          std::to_string(counts[1]) + " spots, returns " + PercentText(KenoReturn(pays, counts[1])) +
                          ".");
}

}  // namespace
}  // namespace zelvaro
