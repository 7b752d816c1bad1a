#pragma once
// Splits by a table's rules (all but the classic machine's): up to four
// hands side by side, each in a slot of 20 columns, its cards overlapping so
// that each shows its corner; resplits, a double after a split, and split
// aces as the rules allow.
#include "blackjack/blackjack_state.h"

namespace zelvaro {

// Splits the first two cards and plays every hand; false (after the
// no-pair notice) when they are no pair.
bool SplitHands(BlackjackGame& game);

// Each hand against the dealer, the first hand first.
void SettleSplitHands(BlackjackGame& game);

// Whether the hand in play may split again now.
bool CanResplit(const BlackjackGame& game);

}  // namespace zelvaro
