#pragma once
// The value of the final hand: the pay per coin bet of its best line.
#include "cards/card.h"

namespace zelvaro {

// The pay per coin for the bet of the hand in positions 1..5, 0 when it pays
// nothing. The ranks and the suits are sorted apart, on copies.
int ValueHand(const DealOrder& deal, int coinsBet);

// The same sorts and tests, giving the hand's line in kPayLines order, or
// kPayLineCount when it pays nothing.
int PayLineOf(const DealOrder& deal);

}  // namespace zelvaro
