// The return of the whole game with the best hold on every deal.
#include "poker/distinct_deals.h"
#include "poker/draw_counts.h"
#include "poker/hold_analysis.h"

namespace zelvaro {
namespace {

// What a deal's best hold pays on average, and the hands it ends with.
struct BestHold {
  double perCoin = 0;
  unsigned held = 0;
};

// Values every hold from what the hands that contain it pay, excluding the
// discards by inclusion and exclusion on those sums alone; only the best
// hold needs its hands line by line.
BestHold FindBestHold(const HoldLineCounts& containing, const PaysPerCoin& pays) {
  std::array<double, 32> paid{};
  for (unsigned held = 0; held < 32; ++held) {
    for (int line = 0; line < kPayLineCount; ++line) paid[held] += double(containing[held][line]) * pays[line];
  }
  for (unsigned bit = 1; bit < 32; bit <<= 1) {
    for (unsigned held = 0; held < 32; ++held) {
      if (!(held & bit)) paid[held] -= paid[held | bit];
    }
  }
  // The sums are whole numbers, and division rounds equal ratios equally,
  // so holds of equal value compare equal.
  BestHold best{-1, 0};
  for (unsigned held = 0; held < 32; ++held) {
    const double perCoin = paid[held] / DrawCount(HeldCount(held));
    if (perCoin > best.perCoin) best = {perCoin, held};
  }
  return best;
}

}  // namespace

PokerGameOdds AnalysePokerGame(const PaysPerCoin& pays) {
  const DrawCounts& draws = SharedDrawCounts();
  double paid = 0, deals = 0;
  std::array<double, kPayLineCount> ends{};
  ForEachDistinctDeal([&](const std::array<int, 5>& cards, int weight) {
    const HoldLineCounts containing = draws.Containing(cards);
    const BestHold best = FindBestHold(containing, pays);
    const LineCounts drawn = DrawnTo(containing, best.held);
    const double share = double(weight) / DrawCount(HeldCount(best.held));
    paid += weight * best.perCoin;
    for (int line = 0; line < kPayLineCount; ++line) ends[line] += share * drawn[line];
    deals += weight;
  });
  PokerGameOdds odds;
  odds.returnPerCoin = paid / deals;
  for (int line = 0; line < kPayLineCount; ++line) odds.lineProbability[line] = ends[line] / deals;
  return odds;
}

}  // namespace zelvaro
