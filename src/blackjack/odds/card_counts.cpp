/*
 * Fills a fresh shoe's counts by card value and packs any composition into one integer for
 * lookups.
 */
#include "blackjack/odds/card_counts.h"

namespace zelvaro {

CardCounts CardCounts::FullDeck() { return FullShoe(1); }

CardCounts CardCounts::FullShoe(int decks) {
  CardCounts shoe;
  for (int v = kAceValue; v < kTenValue; ++v) shoe.count[v] = 4 * decks;
  shoe.count[kTenValue] = 16 * decks;
  shoe.total = 52 * decks;
  return shoe;
}

std::uint64_t CardCounts::Key() const {
  std::uint64_t key = static_cast<std::uint64_t>(count[kTenValue]);
  // Nine shifts leave the ten-valued count at bits 54 to 61, inside the 64.
  for (int v = kAceValue; v < kTenValue; ++v) key = key << 6 | static_cast<std::uint64_t>(count[v]);
  return key;
}

}  // namespace zelvaro
