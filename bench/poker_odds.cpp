// The CPU time of the video-poker analysis on one core: the draw tables, the
// whole game under best play for both pay tables (1 to 4 coins, 5 coins),
// and the best hold of single deals, each against its target.
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <random>
#include <vector>

#include "poker/odds/hold_analysis.h"

namespace {

double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

const char* Verdict(double figure, double target) { return figure < target ? "within" : "OVER"; }

}  // namespace

int main() {
  using namespace zelvaro;
  constexpr double kReportTarget = 1.0;  // s of CPU for both bets
  constexpr double kDealTarget = 1.0;    // ms of CPU per deal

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

  std::mt19937 random(1);
  std::array<int, 52> deck{};
  std::iota(deck.begin(), deck.end(), 1);
  constexpr int kDeals = 20000;
  std::vector<PokerHand> deals(kDeals);
  for (PokerHand& hand : deals) {
    std::shuffle(deck.begin(), deck.end(), random);
    std::copy_n(deck.begin(), 5, hand.begin());
  }
  double sink = 0;
  start = CpuSeconds();
  for (const PokerHand& hand : deals) sink += atTable.Best(hand).expectedPerCoin;
  const double perDeal = (CpuSeconds() - start) * 1000 / kDeals;
  std::printf("Poker best hold of one deal: %.4f ms CPU (mean of %d), %s the %.0f ms target\n", perDeal, kDeals,
              Verdict(perDeal, kDealTarget), kDealTarget);
  return sink > 0 ? 0 : 1;
}
