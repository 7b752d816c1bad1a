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
BestHold FindBestHold(const std::array<std::int64_t, 32>& paid, const DrawCounts& draws) {
  BestHold best;
  for (unsigned held = 0; held < 32; ++held) {
    const double perCoin = double(paid[held]) / draws.Draws(HeldCount(held));
    const bool tie = SameValue(perCoin, best.perCoin);
    if ((!tie && perCoin > best.perCoin) || (tie && HeldCount(held) > HeldCount(best.held))) {
      best = {perCoin, held};
    }
  }
  return best;
}

}  // namespace

PokerGameOdds AnalysePokerGame(const PaysPerCoin& pays, PokerFamily family) {
  const DrawCounts& draws = SharedDrawCounts(family);
  const SubsetPays paid = draws.PaidBySubset(pays);
  double returned = 0, deals = 0;
  // Only the best hold of a deal needs its hands line by line: its share of
  // the deals goes to the subsets its draws are counted from, and the lines
  // follow from those in one pass at the end.
  SubsetWeights shares = draws.NoWeights();
  const auto visit = [&](const std::array<int, 5>& cards, int weight) {
    const BestHold best = FindBestHold(paid.DrawnTo(cards), draws);
    draws.AddDrawnTo(cards, best.held, double(weight) / draws.Draws(HeldCount(best.held)), shares);
    returned += weight * best.perCoin;
    deals += weight;
  };
  ForEachDistinctDeal(visit);
  if (draws.DeckSize() > kDeckSize) ForEachDistinctDealWithJoker(visit);
  const std::array<double, kMaxPayLines> ends = draws.LinesOf(shares);
  PokerGameOdds odds;
  odds.returnPerCoin = returned / deals;
  for (int line = 0; line < kMaxPayLines; ++line) odds.lineProbability[line] = ends[line] / deals;
  return odds;
}

}  // namespace zelvaro
