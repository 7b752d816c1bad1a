// The CPU time of the video-poker analysis on one core: the draw tables, the
// whole game under best play for both pay tables (1 to 4 coins, 5 coins),
// and the best hold of single deals, each against its target.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "cards/card.h"
#include "poker/odds/distinct_deals.h"
#include "poker/odds/draw_counts.h"
#include "poker/odds/hold_analysis.h"
#include "poker/odds/poker_game_odds.h"

namespace {

double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

const char* Verdict(double figure, double target) { return figure < target ? "within" : "OVER"; }

}  // namespace

int main() {
  using namespace zelvaro;
  constexpr double kReportTarget = 1.0;  // s of CPU for both bets
  constexpr double kDealTarget = 0.01;   // ms of CPU per deal

  double start = CpuSeconds();
  const HoldAnalysis atTable(PaysForBet(5));  // builds the shared draw tables
  const double tables = CpuSeconds() - start;

  double total = tables;
  for (int coins : {1, 5}) {
    start = CpuSeconds();
    const PokerGameOdds odds = AnalysePokerGame(PaysForBet(coins));
    const double seconds = CpuSeconds() - start;
    total += seconds;
    std::printf("Poker odds, %s: return %.4f %%, %.3f s CPU\n", coins == 1 ? "1-4 coins" : "5 coins",
                odds.returnPerCoin * 100, seconds);
  }
  std::printf("Poker odds, draw tables: %.3f s CPU\n", tables);
  std::printf("Poker odds, whole analysis: %.3f s CPU, %s the %.0f s target\n", total, Verdict(total, kReportTarget),
              kReportTarget);

  // Every distinct first decision: one deal of each of the 134,459 kinds
  // (the suits renamed), each timed, as the coach meets them.
  std::array<int, 52> deckNumber{};
  for (int n = 1; n <= 52; ++n) deckNumber[static_cast<std::size_t>(RankMajorCard(Card::FromNumber(n)))] = n;
  std::vector<PokerHand> deals;
  ForEachDistinctDeal([&](const std::array<int, 5>& cards, int) {
    PokerHand hand{};
    for (int i = 0; i < 5; ++i) hand[static_cast<std::size_t>(i)] = deckNumber[static_cast<std::size_t>(cards[static_cast<std::size_t>(i)])];
    deals.push_back(hand);
  });
  std::vector<double> wall;
  wall.reserve(deals.size());
  double sink = 0;
  start = CpuSeconds();
  for (const PokerHand& hand : deals) {
    const auto begin = std::chrono::steady_clock::now();
    sink += atTable.Best(hand).expectedPerCoin;
    wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
  }
  const double perDeal = (CpuSeconds() - start) * 1000 / static_cast<double>(deals.size());
  std::sort(wall.begin(), wall.end());
  std::printf("Poker best hold of one deal: %.4f ms CPU (mean of all %zu distinct deals), %s the %.2f ms target\n",
              perDeal, deals.size(), Verdict(perDeal, kDealTarget), kDealTarget);
  // The slowest by the clock is whatever pre-empted the process then.
  std::printf("Poker best hold, each deal by the clock: 99th percentile %.4f ms, 99.9th %.4f ms, slowest %.3f ms\n",
              wall[wall.size() * 99 / 100], wall[wall.size() * 999 / 1000], wall.back());
  return sink > 0 ? 0 : 1;
}
