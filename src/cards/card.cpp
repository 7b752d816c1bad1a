/*
 * Draws cards from a numbered deck, closing each gap with the last undrawn card.
 */
#include "cards/card.h"

#include <algorithm>
#include <numeric>

namespace zelvaro {

void ShuffleDeal(Console& con, DealOrder& deal, int count, int deckSize) {
  deckSize = std::clamp(deckSize, kDeckSize, kDeckSize + 1);
  count = std::clamp(count, 0, kDeckSize);
  con.Reseed();
  std::array<int, kDeckSize + 2> deck{};
  std::iota(deck.begin(), deck.end(), 0);  // position i holds card i
  int n = deckSize;
  for (int k = 1; k <= count; ++k) {
    int p = con.Random(n);
    deal.card[k] = Card::FromNumber(deck[p]);
    // Undrawn cards stay packed: with n = 52 and p = 10, card 52 moves to position 10.
    deck[p] = deck[n];
    --n;
  }
}

}  // namespace zelvaro
