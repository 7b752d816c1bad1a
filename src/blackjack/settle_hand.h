#pragma once
// One hand against the dealer at even money: won, lost or pushed.
#include "blackjack/blackjack_state.h"

namespace zelvaro {

// The stake counts `stakes` times (twice after a double down). The win tones
// sound before the result is written at (row, column).
void SettleHand(BlackjackGame& game, int total, int stakes, int row, int column);

// A surrendered hand: half the bet lost, the odd coin's half with it.
void SettleSurrender(BlackjackGame& game);

}  // namespace zelvaro
