#pragma once
// A blackjack hand's total, kept up card by card: an ace counts 11 unless
// that takes the hand above 21.
namespace zelvaro {

struct HandTotal {
  int total = 0;
  int softAces = 0;  // aces still counted as 11
};

// 1..10 by rank; jacks, queens and kings count 10.
int CardValue(int rank);

// Adds one card of the rank to the hand.
void AddCard(HandTotal& hand, int rank);

// The hand of one card of the rank: where each split hand starts.
HandTotal OneCardHand(int rank);

}  // namespace zelvaro
