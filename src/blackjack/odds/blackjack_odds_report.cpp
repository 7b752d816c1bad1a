/*
 * Writes the blackjack part of a text report to a stream and gives back a one-sentence summary for
 * the caller to use. The classic rules are valued with the loaded advice tables, while other rules
 * get a chart made for them first. Both paths end in a TableReturn, whose results are net per coin
 * bet, so 1 is added wherever a return is shown.
 */
#include "blackjack/odds/blackjack_odds_report.h"

#include <cstdio>

#include "blackjack/advice_tables.h"
#include "blackjack/odds/basic_chart.h"
#include "blackjack/odds/table_return.h"
#include "shell/report_format.h"

namespace zelvaro {
namespace {

// The machine's own strategy tables, as start-up reads them.
AdviceTables MachineAdvice() { return LoadAdviceTables(); }

// The result is a net gain: -0.005 is formatted from 0.995, the share of the bet that comes back.
void WriteReturnLine(std::ostream& out, const char* play, double result) {
  char line[96];
  std::snprintf(line, sizeof line, "  %-34s returns %10s", play, PercentText(1 + result).c_str());
  out << line << '\n';
}

void WriteEdgeLine(std::ostream& out, const char* play, double result) {
  char line[96];
  // The edge is the loss with its sign turned: -0.005 gives 0.5%, and a game in the player's
  // favour shows a negative edge. The temporary strings live until the call ends, so their c_str()
  // pointers hold.
  std::snprintf(line, sizeof line, "  %-34s returns %10s, house edge %s", play, PercentText(1 + result).c_str(),
                (DecimalText(-100 * result, 4) + "%").c_str());
  out << line << '\n';
}

// Any rules but the classic machine's: the chart made for them plays.
std::string WriteRulesReport(std::ostream& out, const BlackjackRules& rules) {
  // One PlayOdds serves both the chart and the return, so values stored while making the chart are
  // found again. Its memo keys leave the rules out, so it must not be shared between rule sets.
  PlayOdds odds(rules);
  const BasicChart chart = MakeBasicChart(odds);
  // The strategy keeps a reference to the chart, which therefore has to outlive this call.
  const TableReturn r = ComputeTableReturn(odds, ChartStrategy(chart, rules));
  out << "Video Blackjack, rules " << rules.name << ": " << RulesLine(rules, false) << ";\n"
      << "  dealt from a full shoe\n";
  WriteEdgeLine(out, "the chart's play (the space bar)", r.advisor);
  WriteEdgeLine(out, "the best play at every decision", r.best);
  out << "    (the chart: basic strategy for these rules; the best play: whichever\n"
         "    is worth most with the cards not yet seen. Resplit hands are valued\n"
         "    from the cards less the round's split pairs)\n";
  // The counts are chances per round, so 0.045 prints as 45 in 1000.
  out << "  per 1000 rounds of the chart's play:\n      " << DecimalText(1000 * r.playerBlackjacks, 2)
      << " blackjacks the dealer does not match, " << DecimalText(1000 * r.dealerBlackjacks, 2)
      << " dealer blackjacks,\n      " << DecimalText(1000 * r.doubles, 2) << " doubles, "
      << DecimalText(1000 * r.splits, 2) << " splits, " << DecimalText(1000 * r.surrenders, 2) << " surrenders\n";
  return "Video Blackjack (" + rules.name + "): the chart's play returns " + PercentText(1 + r.advisor) +
         ", the best play at every decision " + PercentText(1 + r.best) + ".";
}

}  // namespace

std::string WriteBlackjackOddsReport(std::ostream& out, const BlackjackRules& rules) {
  if (!rules.IsClassic()) return WriteRulesReport(out, rules);
  const TableReturn r = ComputeTableReturn(MachineAdvice());
  // This wording is fixed text, not built from the rules, and must be kept in step with the
  // classic rules by hand.
  out << "Video Blackjack: one deck, dealt from the top; the dealer stands on every 17;\n"
         "  a blackjack pays even money; double down on any unsplit hand; one split\n";
  WriteReturnLine(out, "the advisor's play (the space bar)", r.advisor);
  WriteReturnLine(out, "the best play at every decision", r.best);
  out << "    (the best play: hit, stand, double down or split, whichever is worth\n"
         "    most with the cards not yet seen)\n";
  out << "  per 1000 rounds of the advisor's play:\n      " << DecimalText(1000 * r.playerBlackjacks, 2)
      << " blackjacks the dealer does not match (a matched one is a push),\n      "
      << DecimalText(1000 * r.dealerBlackjacks, 2) << " dealer blackjacks, " << DecimalText(1000 * r.doubles, 2)
      << " doubles, " << DecimalText(1000 * r.splits, 2) << " splits\n";
  // The cost is the gap between the two results: -0.002 against -0.005 is 0.3 coins per 100 bet.
  return "Video Blackjack: the advisor's play returns " + PercentText(1 + r.advisor) +
         ", the best play at every decision " + PercentText(1 + r.best) + ": following the advisor costs " +
         DecimalText(100 * (r.best - r.advisor), 4) + " coins in every 100 bet.";
}

}  // namespace zelvaro
