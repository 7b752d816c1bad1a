// The CPU time of the video-poker analysis on one core: the draw tables, the
// whole game under best play for both pay tables (1 to 4 coins, 5 coins),
// and the best hold of single deals, each against its target.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <ctime>
#include <vector>

#include "cards/card.h"
#include "poker/odds/distinct_deals.h"
#include "poker/odds/draw_counts.h"
#include "poker/odds/hold_analysis.h"
#include "poker/odds/poker_game_odds.h"
#include "poker/poker_game.h"

namespace {

double CpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

const char* Verdict(double figure, double target) { return figure < target ? "within" : "OVER"; }

// The same subset counts over every one of the deck's deals, no suit
// renamed: the exhaustive method the distinct deals stand in for.
double ExhaustiveReturn(const zelvaro::PokerTable& table) {
  using namespace zelvaro;
  const DrawCounts& draws = SharedDrawCounts(table.family);
  const SubsetPays paid = draws.PaidBySubset(PaysForBet(table, kMaxCoins));
  const int n = draws.DeckSize();
  double returned = 0, deals = 0;
  std::array<int, 5> c{};
  for (c[0] = 0; c[0] < n; ++c[0])
    for (c[1] = c[0] + 1; c[1] < n; ++c[1])
      for (c[2] = c[1] + 1; c[2] < n; ++c[2])
        for (c[3] = c[2] + 1; c[3] < n; ++c[3])
          for (c[4] = c[3] + 1; c[4] < n; ++c[4]) {
            const auto sums = paid.DrawnTo(c);
            double best = 0;
            for (unsigned held = 0; held < 32; ++held) {
              best = std::max(best, double(sums[held]) / draws.Draws(HeldCount(held)));
            }
            returned += best;
            deals += 1;
          }
  return returned / deals;
}

// Every preset at 5 coins: its family's draw tables on their first use, then
// the whole game (the best hold and return of every distinct deal); and the
// exhaustive method for one game of 52 cards and for the joker's.
double EveryGame() {
  using namespace zelvaro;
  constexpr double kTarget52 = 0.1, kTarget53 = 0.2;  // s of CPU for the whole game
  double sink = 0;
  for (const PokerPreset& preset : kPokerPresets) {
    double start = CpuSeconds();
    SharedDrawCounts(preset.table.family);
    const double tables = CpuSeconds() - start;
    start = CpuSeconds();
    const PokerGameOdds odds = AnalysePokerGame(preset.table, kMaxCoins);
    const double game = CpuSeconds() - start;
    const double target = RulesOf(preset.table.family).deckSize > kDeckSize ? kTarget53 : kTarget52;
    std::printf("Poker game %-24s return %.4f %%, whole game %.3f s CPU (%s the %.1f s target)%s\n",
                std::string(preset.id).c_str(), odds.returnPerCoin * 100, game, Verdict(game, target), target,
                tables > 0.001 ? (", its family's draw tables first " + std::to_string(tables).substr(0, 5) + " s")
                                     .c_str()
                               : "");
    sink += odds.returnPerCoin;
    // The coach's answer: the best hold of random deals of the game's deck.
    const HoldAnalysis analysis(preset.table, kMaxCoins);
    const int deck = RulesOf(preset.table.family).deckSize;
    std::uint32_t state = 2027;
    const auto next = [&state](int n) {
      state = state * 1664525u + 1013904223u;
      return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    };
    constexpr int kDeals = 20000;
    double slowest = 0;
    start = CpuSeconds();
    for (int d = 0; d < kDeals; ++d) {
      std::array<int, 53> cards{};
      for (int i = 0; i < deck; ++i) cards[i] = i + 1;
      PokerHand hand{};
      for (int i = 0; i < 5; ++i) {
        const int p = i + next(deck - i);
        std::swap(cards[i], cards[p]);
        hand[i] = cards[i];
      }
      const auto begin = std::chrono::steady_clock::now();
      sink += analysis.Best(hand).expectedPerCoin;
      slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::printf("Poker game %-24s best hold of one deal %.4f ms CPU (mean of %d random deals), slowest by the clock %.3f ms\n",
                std::string(preset.id).c_str(), (CpuSeconds() - start) * 1000 / kDeals, kDeals, slowest);
  }
  for (std::string_view id : {"jacks-9-6", "joker-poker"}) {
    const PokerTable& table = [&]() -> const PokerTable& {
      for (const PokerPreset& preset : kPokerPresets) {
        if (preset.id == id) return preset.table;
      }
      return kPokerPresets[0].table;
    }();
    const double start = CpuSeconds();
    const double exhaustive = ExhaustiveReturn(table);
    std::printf("Poker game %-24s exhaustive subset counts over every deal: return %.4f %%, %.3f s CPU\n",
                std::string(id).c_str(), exhaustive * 100, CpuSeconds() - start);
    sink += exhaustive;
  }
  return sink;
}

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
  sink += EveryGame();
  return sink > 0 ? 0 : 1;
}
