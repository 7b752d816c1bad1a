#pragma once
// The dealer's final totals for an up-card and the cards unseen, exactly:
// every way the hole card and the draws can fall, the dealer standing on
// every 17, or hitting a soft one where the rules say so.
#include <array>

#include "blackjack/odds/card_counts.h"

namespace zelvaro {

// Where the dealer ends: 17 to 21, bust, or a blackjack (two cards of 21).
enum DealerFinal { kDealer17, kDealer18, kDealer19, kDealer20, kDealer21, kDealerBust, kDealerBlackjack };

struct DealerFinals {
  std::array<double, 7> p{};  // by DealerFinal

  double Sum() const;
};

enum class HoleCard {
  Any,
  // The hole card does not complete a blackjack: the player plays only then.
  // The odds are joint with that, so they sum to its chance.
  NoBlackjack,
};

// For the up-card's value (1 ace .. 10); the hole card and the draws come
// from the unseen cards.
DealerFinals DealerOdds(const CardCounts& unseen, int upValue, HoleCard hole, bool hitsSoft17 = false);

// The chance that the hole card does not complete a blackjack.
double NoBlackjackChance(const CardCounts& unseen, int upValue);

}  // namespace zelvaro
