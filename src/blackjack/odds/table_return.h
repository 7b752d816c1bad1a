#pragma once
// What the table returns, off the top of a full deck: with every decision
// taken from the advisor's tables, and with the best play for the cards left
// at every decision. The dealer's blackjack is checked first and beats all
// but the player's own; a blackjack pays even money.
#include "blackjack/advice_tables.h"

namespace zelvaro {

struct TableReturn {
  // Expected result of a round per coin bet (0.01 is a return of 101%).
  double advisor = 0;
  double best = 0;
  // Chances per round under the advisor's play.
  double playerBlackjacks = 0;  // paid ones: the dealer has none
  double dealerBlackjacks = 0;
  double doubles = 0;
  double splits = 0;
};

TableReturn ComputeTableReturn(const AdviceTables& advice);

}  // namespace zelvaro
