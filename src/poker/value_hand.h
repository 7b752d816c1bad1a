#pragma once
// The value of the final hand: the pay per coin bet of its best line.
#include "cards/card.h"

namespace zelvaro {

// Sorts the ranks and, separately, the suit codes of positions 1..5 in place
// (nothing pairs them again before the next shuffle) and gives the pay per
// coin for the bet, 0 when the hand pays nothing.
int ValueHand(DealOrder& deal, int coinsBet);

// The same sorts and tests, giving the hand's line in kPayLines order, or
// kPayLineCount when it pays nothing.
int PayLineOf(DealOrder& deal);

}  // namespace zelvaro
