// The values of stand, hit and double down against a brute force that deals
// in the machine's order: the hole card first (never one that completes the
// dealer's blackjack, since the player plays only then), then the player's
// cards, then the dealer's, every order of the cards enumerated. The player
// never sees the hole card, so each choice is weighed over the hole cards
// that agree with the cards seen so far.
#include "blackjack/odds/play_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "blackjack/blackjack_rig.h"
#include "blackjack/hand_total.h"

namespace zelvaro {
namespace {

using Weights = std::array<double, 11>;  // by hole card value: its chance with the cards seen

class BruteForce {
 public:
  BruteForce(int up) : up_(up) {}

  // Hole card weights at the decision: any card left but one that would
  // make the dealer's blackjack.
  Weights HoleWeights(const CardCounts& deck) const {
    Weights w{};
    for (int h = 1; h <= 10; ++h) {
      HandTotal d = OneCardHand(up_);
      AddCard(d, h);
      if (d.total != 21) w[h] = static_cast<double>(deck.count[h]) / deck.total;
    }
    return w;
  }

  double Stand(CardCounts deck, HandTotal hand, const Weights& w) const {
    if (hand.total > 21) return -1;
    double value = 0, sum = 0;
    for (int h = 1; h <= 10; ++h) {
      if (w[h] == 0) continue;
      HandTotal d = OneCardHand(up_);
      AddCard(d, h);
      deck.Remove(h);
      value += w[h] * DealerAgainst(deck, d, hand.total);
      deck.Add(h);
      sum += w[h];
    }
    return value / sum;
  }

  // The best of stand, hit and double down, the hit played on at its best.
  double Best(CardCounts& deck, HandTotal hand, const Weights& w) const {
    return std::max({Stand(deck, hand, w), Hit(deck, hand, w), Double(deck, hand, w)});
  }
  double Hit(CardCounts& deck, HandTotal hand, const Weights& w) const {
    return Draw(deck, hand, w, [&](CardCounts& rest, HandTotal next, const Weights& nw) {
      return next.total > 21 ? -1.0 : Best(rest, next, nw);
    });
  }
  double Double(CardCounts& deck, HandTotal hand, const Weights& w) const {
    return 2 * Draw(deck, hand, w, [&](CardCounts& rest, HandTotal next, const Weights& nw) {
             return Stand(rest, next, nw);
           });
  }

 private:
  // One more card for the player: its chance given the cards seen, and the
  // hole card weights once it is seen too.
  template <typename Then>
  double Draw(CardCounts& deck, HandTotal hand, const Weights& w, Then then) const {
    double before = 0;
    for (double x : w) before += x;
    double value = 0;
    for (int v = 1; v <= 10; ++v) {
      Weights nw{};
      double after = 0;
      for (int h = 1; h <= 10; ++h) {
        int left = deck.count[v] - (h == v ? 1 : 0);
        if (w[h] == 0 || left <= 0) continue;
        nw[h] = w[h] * left / (deck.total - 1);
        after += nw[h];
      }
      if (after == 0) continue;
      HandTotal next = hand;
      AddCard(next, v);
      deck.Remove(v);
      value += after / before * then(deck, next, nw);
      deck.Add(v);
    }
    return value;
  }

  // The player's result against every way the dealer draws to 17 or more.
  double DealerAgainst(CardCounts& deck, HandTotal dealer, int player) const {
    if (dealer.total > 21 || (dealer.total >= 17 && player > dealer.total)) return 1;
    if (dealer.total >= 17) return player == dealer.total ? 0 : -1;
    double value = 0;
    const int left = deck.total;
    for (int v = 1; v <= 10; ++v) {
      if (deck.count[v] == 0) continue;
      const double p = static_cast<double>(deck.count[v]) / left;
      HandTotal next = dealer;
      AddCard(next, v);
      deck.Remove(v);
      value += p * DealerAgainst(deck, next, player);
      deck.Add(v);
    }
    return value;
  }

  int up_;
};

TEST(PlayOdds, StandHitAndDoubleMatchABruteForce) {
  struct Case {
    const char* name;
    std::vector<int> player;  // values
    int up;
    std::vector<int> alsoSeen;  // cards of earlier rounds
  };
  const Case cases[] = {
      {"10+6 against 10", {10, 6}, 10, {}},
      {"5+6 against 9", {5, 6}, 9, {}},
      {"A+7 against 10", {1, 7}, 10, {}},
      {"10+2 against 4", {10, 2}, 4, {}},
      {"10+9 against an ace, tens and small cards gone", {10, 9}, 1, {10, 10, 10, 10, 10, 2, 3, 3, 4, 5, 6}},
      {"3+2+4 against 10, aces gone", {3, 2, 4}, 10, {1, 1, 1, 7, 8}},
  };
  for (const Case& c : cases) {
    CardCounts unseen = CardCounts::FullDeck();
    unseen.Remove(c.up);
    HandTotal machineHand;
    PlayerHand hand;
    for (int v : c.player) {
      unseen.Remove(v);
      AddCard(machineHand, v);
      hand = hand.With(v);
    }
    for (int v : c.alsoSeen) unseen.Remove(v);
    BruteForce brute(c.up);
    const Weights w = brute.HoleWeights(unseen);
    PlayOdds odds(ClassicRules());
    const double turn = NoBlackjackChance(unseen, c.up);
    EXPECT_NEAR(odds.Stand(unseen, c.up, hand) / turn, brute.Stand(unseen, machineHand, w), 1e-12) << c.name;
    EXPECT_NEAR(odds.Hit(unseen, c.up, hand, HandKind::Unsplit, Continuation::Best()) / turn,
                brute.Hit(unseen, machineHand, w), 1e-12)
        << c.name;
    EXPECT_NEAR(odds.Double(unseen, c.up, hand) / turn, brute.Double(unseen, machineHand, w), 1e-12) << c.name;
  }
}

}  // namespace
}  // namespace zelvaro
