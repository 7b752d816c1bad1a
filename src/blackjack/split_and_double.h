#pragma once
// Double down (one more card for twice the stake) and the split of a pair
// into two hands played one after the other.
#include "blackjack/blackjack_state.h"

namespace zelvaro {

// Deals the one card and ends the unsplit hand's turn.
void DoubleDown(BlackjackGame& game);

// The first two cards as dealt, of one rank (a ten and a king are none).
bool CanSplit(const BlackjackRound& round);

// Splits the first two cards when they are a pair and plays both hands;
// false (after the no-pair notice) when they are not, or when the hand has
// taken a card: the turn goes on.
bool SplitPair(BlackjackGame& game);

// Each split hand against the dealer, the first hand first.
void SettleSplitRound(BlackjackGame& game);

}  // namespace zelvaro
