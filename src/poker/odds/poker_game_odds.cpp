#include "poker/odds/poker_game_odds.h"

#include "poker/odds/distinct_deals.h"
#include "poker/odds/draw_counts.h"
#include "odds/tie_rule.h"

namespace zelvaro {
namespace {

struct BestHold {
  double perCoin = -1;
  unsigned held = 0;
};

// Each hold valued by what its draws pay in all. Of tied holds, the one that
// keeps the most cards wins, as at the table;
// the return is the same either way, the chances of the hands are not (at 5
// coins, three to a royal flush and four to a flush around them tie).
BestHold FindBestHold(const std::array<std::int64_t, 32>& paid) {
  BestHold best;
  for (unsigned held = 0; held < 32; ++held) {
    const double perCoin = double(paid[held]) / DrawCount(HeldCount(held));
    const bool tie = SameValue(perCoin, best.perCoin);
    if ((!tie && perCoin > best.perCoin) || (tie && HeldCount(held) > HeldCount(best.held))) {
      best = {perCoin, held};
    }
  }
  return best;
}

}  // namespace

PokerGameOdds AnalysePokerGame(const PaysPerCoin& pays) {
  const DrawCounts& draws = SharedDrawCounts();
  const SubsetPays paid = draws.PaidBySubset(pays);
  double returned = 0, deals = 0;
  std::array<double, kPayLineCount> ends{};
  // Only the best hold of a deal needs its hands line by line.
  ForEachDistinctDeal([&](const std::array<int, 5>& cards, int weight) {
    const BestHold best = FindBestHold(paid.DrawnTo(cards));
    const LineCounts drawn = draws.DrawnTo(cards, best.held);
    const double share = double(weight) / DrawCount(HeldCount(best.held));
    returned += weight * best.perCoin;
    for (int line = 0; line < kPayLineCount; ++line) ends[line] += share * drawn[line];
    deals += weight;
  });
  PokerGameOdds odds;
  odds.returnPerCoin = returned / deals;
  for (int line = 0; line < kPayLineCount; ++line) odds.lineProbability[line] = ends[line] / deals;
  return odds;
}

}  // namespace zelvaro
