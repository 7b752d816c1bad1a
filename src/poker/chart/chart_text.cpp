/*
 * Prints the lines of one tier, then compares the return and cost of each tier with the best hold,
 * all at the bet of kMaxCoins.
 */
#include "poker/chart/chart_text.h"

#include <cstdio>
#include <string>

#include "poker/odds/poker_chart_game.h"
#include "shell/report_format.h"

namespace zelvaro {
namespace {

// What a tier costs against the best hold, in coins per 100 coins bet.
std::string CostText(const PokerChart& chart, const ChartTier& tier) {
  // Returns are fractions of a coin per coin bet: a gap of 0.0004 costs 0.04 coins per 100.
  return DecimalText((chart.bestReturnPerCoin - tier.returnPerCoin) * 100, 4);
}

}  // namespace

int WriteChartText(std::ostream& out, const PokerGame& game, int tier) {
  const PokerChart& chart = ChartOfGame(game, kMaxCoins);
  // The index is not checked, so tier must lie within 1 to kChartTiers.
  const ChartTier& shown = chart.tiers[tier - 1];
  out << game.name << " (" << game.id << "), 5 coins: tier " << tier << " of " << kChartTiers << ", "
      << shown.lines.size() << " lines\n"
      << "Keep the cards of the first line your hand has; of two ways to keep\n"
         "one line, the better.\n\n";
  char row[96];
  for (std::size_t l = 0; l < shown.lines.size(); ++l) {
    std::snprintf(row, sizeof row, "%4zu  %s", l + 1, LineText(chart, shown.lines[l], kEnglish).c_str());
    out << row << '\n';
  }
  // The threshold lies between the five-card hands of 52 cards and those of 53, so it tells a deck
  // with the joker from one without.
  out << "\nPlayed by this chart " << PercentText(shown.returnPerCoin) << ", with the best hold "
      << PercentText(chart.bestReturnPerCoin) << ":\nit costs " << CostText(chart, shown)
      << " coins per 100 coins bet.\n\nEvery tier, played by it over all " << (chart.deals > 2600000 ? "2,869,685" : "2,598,960")
      << " deals:\n";
  for (int t = 0; t < kChartTiers; ++t) {
    const ChartTier& each = chart.tiers[t];
    std::snprintf(row, sizeof row, "  tier %d  %2zu lines  %10s  costs %s per 100", t + 1, each.lines.size(),
                  PercentText(each.returnPerCoin).c_str(), CostText(chart, each).c_str());
    out << row << '\n';
  }
  // Flushed before the test, so that a failed write of buffered text also gives status 1.
  out.flush();
  return out ? 0 : 1;
}

}  // namespace zelvaro
