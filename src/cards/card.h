#pragma once
// The deck and the deal: a fresh deck shuffled into a deal order, whose
// positions 1..52 hold the drawn cards. The card itself is shared vocabulary
// (shell/types.h).
#include <array>

#include "shell/console.h"
#include "shell/types.h"

namespace zelvaro {

// Positions 1..52 of the drawn cards.
struct DealOrder {
  std::array<Card, kDeckSize + 1> card{};
};

// Reseeds from the clock, then draws count cards (1..52) from a fresh deck
// without replacement into positions 1..count. A deck of 53 holds the joker
// too, as its 53rd card.
void ShuffleDeal(Console& con, DealOrder& deal, int count, int deckSize = kDeckSize);

}  // namespace zelvaro
