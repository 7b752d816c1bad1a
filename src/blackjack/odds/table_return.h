#pragma once
// What the table returns, off the top of a full shoe: with every decision
// taken from a strategy (the advisor's tables, the rules' chart), and with
// the best play for the cards left at every decision.
#include "blackjack/advice_tables.h"
#include "blackjack/blackjack_rules.h"
#include "blackjack/odds/play_odds.h"

namespace zelvaro {

struct TableReturn {
  // Expected result of a round per coin bet (0.01 is a return of 101%).
  double advisor = 0;  // the strategy's play
  double best = 0;
  // Chances per round under the strategy's play.
  double playerBlackjacks = 0;  // paid ones: the dealer has none
  double dealerBlackjacks = 0;
  double doubles = 0;
  double splits = 0;
  double surrenders = 0;
};

TableReturn ComputeTableReturn(const BlackjackRules& rules, const HandStrategy& strategy);
// With the values `odds` keeps (the chart's, say).
TableReturn ComputeTableReturn(PlayOdds& odds, const HandStrategy& strategy);
// The classic machine with its advisor's tables.
TableReturn ComputeTableReturn(const AdviceTables& advice);

}  // namespace zelvaro
