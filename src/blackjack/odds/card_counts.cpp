/*
 * Fills a full deck by value and packs a composition into one integer.
 */
#include "blackjack/odds/card_counts.h"

namespace zelvaro {

CardCounts CardCounts::FullDeck() {
  CardCounts deck;
  for (int v = kAceValue; v < kTenValue; ++v) deck.count[v] = 4;
  deck.count[kTenValue] = 16;
  deck.total = 52;
  return deck;
}

std::uint32_t CardCounts::Key() const {
  std::uint32_t key = static_cast<std::uint32_t>(count[kTenValue]);
  // Nine shifts lift the ten count to bit 27, and its five bits end at bit 31.
  for (int v = kAceValue; v < kTenValue; ++v) key = key << 3 | static_cast<std::uint32_t>(count[v]);
  return key;
}

}  // namespace zelvaro
