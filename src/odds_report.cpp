/*
 * Writes a version heading, then the poker, keno and blackjack odds in that order with a blank
 * line before each; the keno table is loaded first and passed in.
 */
#include "odds_report.h"

#include "blackjack/blackjack_odds_report.h"
#include "keno/keno_odds_report.h"
#include "keno/keno_pay_table.h"
#include "poker/poker_odds_report.h"
#include "shell/main_menu.h"

namespace zelvaro {

void WriteOddsReport(std::ostream& out) {
  out << "Zelvaro " << kVersionText << ": the odds of every machine, computed from its own pay table\n";
  const KenoPayTable keno = LoadKenoPayTable();
  out << '\n';
  WritePokerOddsReport(out);
  out << '\n';
  WriteKenoOddsReport(out, keno);
  out << '\n';
  WriteBlackjackOddsReport(out);
}

}  // namespace zelvaro
