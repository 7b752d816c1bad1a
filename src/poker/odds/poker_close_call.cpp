/*
 * Deals random hands until the best hold leads the next weaker value by less than kPokerCloseCall.
 */
#include "poker/odds/poker_close_call.h"
#include "odds/tie_rule.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace zelvaro {
namespace {

// Values closer than this are the same value computed two ways.

PokerHand DealFive(const DrawOneOf& random, int deckSize) {
  std::array<int, kJokerNumber + 1> deck{};
  std::iota(deck.begin(), deck.end(), 0);
  int n = deckSize;
  PokerHand hand{};
  for (int& card : hand) {
    const int p = random(n);
    card = deck[p];
    // The last undrawn card fills the gap, so no card repeats: drawing 10 from 52 puts 52 in slot
    // 10, and the next draw is from 51.
    deck[p] = deck[n--];
  }
  return hand;
}

}  // namespace

double BestHoldMargin(const std::array<double, kDiscardMaskCount>& values) {
  const double best = *std::max_element(values.begin(), values.end());
  // Stays at minus infinity when all holds tie, so the margin is infinite and the deal is drawn
  // again.
  double weaker = -std::numeric_limits<double>::infinity();
  for (double v : values) {
    if (WorseThan(v, best)) weaker = std::max(weaker, v);
  }
  return best - weaker;
}

PokerHand FindPokerCloseCall(int coinsBet, const DrawOneOf& random) {
  return FindPokerCloseCall(kPokerPresets[0].table, coinsBet, random);
}

PokerHand FindPokerCloseCall(const PokerTable& table, int coinsBet, const DrawOneOf& random) {
  const HoldAnalysis analysis(table, coinsBet);
  for (;;) {
    const PokerHand hand = DealFive(random, RulesOf(table.family).deckSize);
    if (BestHoldMargin(analysis.Values(hand)) < kPokerCloseCall) return hand;
  }
}

}  // namespace zelvaro
