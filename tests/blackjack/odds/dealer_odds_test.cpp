// The dealer's final totals against a plain enumeration of every order in
// which the hole card and the draws can come, totals kept by the machine's
// own hand arithmetic.
#include "blackjack/odds/dealer_odds.h"

#include <gtest/gtest.h>

#include "blackjack/hand_total.h"

namespace zelvaro {
namespace {

void Enumerate(CardCounts& deck, HandTotal hand, int cards, bool noBlackjack, double chance, DealerFinals& out) {
  if (cards == 2 && hand.total == 21) {
    if (!noBlackjack) out.p[kDealerBlackjack] += chance;
    return;
  }
  if (hand.total > 21) {
    out.p[kDealerBust] += chance;
    return;
  }
  if (hand.total >= 17) {
    out.p[kDealer17 + hand.total - 17] += chance;
    return;
  }
  const int left = deck.total;
  for (int v = 1; v <= 10; ++v) {
    if (deck.count[v] == 0) continue;
    const double p = chance * deck.count[v] / left;
    deck.Remove(v);
    HandTotal next = hand;
    AddCard(next, v);
    Enumerate(deck, next, cards + 1, noBlackjack, p, out);
    deck.Add(v);
  }
}

DealerFinals Enumerated(CardCounts deck, int up, HoleCard hole) {
  DealerFinals out;
  Enumerate(deck, OneCardHand(up), 1, hole == HoleCard::NoBlackjack, 1.0, out);
  return out;
}

CardCounts FullDeckWithout(int up) {
  CardCounts deck = CardCounts::FullDeck();
  deck.Remove(up);
  return deck;
}

TEST(DealerOdds, MatchEveryOrderOfTheCards) {
  CardCounts depleted = FullDeckWithout(6);
  for (int v : {10, 10, 10, 10, 10, 10, 5, 5, 1, 2, 2}) depleted.Remove(v);
  struct Case {
    const char* name;
    CardCounts unseen;
    int up;
  };
  const Case cases[] = {
      {"full deck, ace up", FullDeckWithout(1), 1},
      {"full deck, 2 up", FullDeckWithout(2), 2},
      {"full deck, 6 up", FullDeckWithout(6), 6},
      {"full deck, 10 up", FullDeckWithout(10), 10},
      {"depleted deck, 6 up", depleted, 6},
  };
  for (const Case& c : cases) {
    for (HoleCard hole : {HoleCard::Any, HoleCard::NoBlackjack}) {
      const DealerFinals want = Enumerated(c.unseen, c.up, hole);
      const DealerFinals got = DealerOdds(c.unseen, c.up, hole);
      for (int f = kDealer17; f <= kDealerBlackjack; ++f) {
        EXPECT_NEAR(got.p[f], want.p[f], 1e-12) << c.name << ", final " << f << (hole == HoleCard::Any ? "" : ", no blackjack");
      }
    }
  }
}

TEST(DealerOdds, NoBlackjackOddsSumToItsChance) {
  // Ace up: 16 of the 51 cards left complete a blackjack.
  const DealerFinals ace = DealerOdds(FullDeckWithout(1), 1, HoleCard::NoBlackjack);
  EXPECT_NEAR(ace.Sum(), 35.0 / 51, 1e-12);
  EXPECT_NEAR(NoBlackjackChance(FullDeckWithout(1), 1), 35.0 / 51, 1e-15);
  EXPECT_NEAR(NoBlackjackChance(FullDeckWithout(10), 10), 47.0 / 51, 1e-15);
  EXPECT_EQ(NoBlackjackChance(FullDeckWithout(7), 7), 1.0);
  // With every card of the deck, the dealer always ends somewhere.
  EXPECT_NEAR(DealerOdds(FullDeckWithout(4), 4, HoleCard::Any).Sum(), 1.0, 1e-12);
}

}  // namespace
}  // namespace zelvaro
