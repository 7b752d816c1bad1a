/*
 * Keeps the running total of a hand and turns aces back from 11 to 1 once it passes 21.
 */
#include "blackjack/hand_total.h"

namespace zelvaro {

int CardValue(int rank) { return rank > 10 ? 10 : rank; }

void AddCard(HandTotal& hand, int rank) {
  hand.total += CardValue(rank);
  if (rank == 1) {
    hand.total += 10;
    ++hand.softAces;
  }
  // Ace, 6, 10 runs 11, 17, 27, then back to 17 with no soft ace left.
  while (hand.total > 21 && hand.softAces > 0) {
    hand.total -= 10;
    --hand.softAces;
  }
}

HandTotal OneCardHand(int rank) {
  HandTotal hand;
  AddCard(hand, rank);
  return hand;
}

}  // namespace zelvaro
