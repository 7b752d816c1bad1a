/*
 * Prints what two ways of playing return, the advisor's and the best, with the advisor's rates of
 * blackjacks, doubles and splits, and gives back a one-sentence summary. Every figure comes from a
 * single ComputeTableReturn call, so the printed lines and the summary agree.
 */
#include "blackjack/odds/blackjack_odds_report.h"

#include <cstdio>

#include "blackjack/advice_tables.h"
#include "blackjack/odds/table_return.h"
#include "shell/report_format.h"

namespace zelvaro {
namespace {

// The machine's own strategy tables, as start-up reads them.
AdviceTables MachineAdvice() { return LoadAdviceTables(); }

void WriteReturnLine(std::ostream& out, const char* play, double result) {
  char line[96];
  // The result is the gain per coin, so adding 1 gives the share paid back: -0.005 becomes 0.995.
  std::snprintf(line, sizeof line, "  %-34s returns %10s", play, PercentText(1 + result).c_str());
  out << line << '\n';
}

}  // namespace

std::string WriteBlackjackOddsReport(std::ostream& out) {
  const TableReturn r = ComputeTableReturn(MachineAdvice());
  out << "Video Blackjack: one deck, dealt from the top; the dealer stands on every 17;\n"
         "  a blackjack pays even money; double down on any unsplit hand; one split\n";
  WriteReturnLine(out, "the advisor's play (the space bar)", r.advisor);
  WriteReturnLine(out, "the best play at every decision", r.best);
  out << "    (the best play: hit, stand, double down or split, whichever is worth\n"
         "    most with the cards not yet seen)\n";
  // These are chances per round, so a chance of 0.045 becomes 45 in 1000 rounds.
  out << "  per 1000 rounds of the advisor's play:\n      " << DecimalText(1000 * r.playerBlackjacks, 2)
      << " blackjacks the dealer does not match (a matched one is a push),\n      "
      << DecimalText(1000 * r.dealerBlackjacks, 2) << " dealer blackjacks, " << DecimalText(1000 * r.doubles, 2)
      << " doubles, " << DecimalText(1000 * r.splits, 2) << " splits\n";
  // The cost is the gap between the two results for 100 coins: 0.003 becomes 0.3.
  return "Video Blackjack: the advisor's play returns " + PercentText(1 + r.advisor) +
         ", the best play at every decision " + PercentText(1 + r.best) + ": following the advisor costs " +
         DecimalText(100 * (r.best - r.advisor), 4) + " coins in every 100 bet.";
}

}  // namespace zelvaro
