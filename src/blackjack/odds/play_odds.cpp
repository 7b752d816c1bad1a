#include "blackjack/odds/play_odds.h"

#include <algorithm>
#include <array>

namespace zelvaro {
namespace {

MemoKey DealerKey(const CardCounts& unseen, int upValue) { return {unseen.Key(), static_cast<std::uint64_t>(upValue)}; }

// A strategy may read the up-card by rank; the best play reads it by value.
MemoKey HitKey(const CardCounts& unseen, int upRank, PlayerHand hand, HandKind kind, Continuation then) {
  const int up = then.IsBest() ? ValueOfRank(upRank) : upRank;
  std::uint64_t rest = reinterpret_cast<std::uintptr_t>(then.strategy);
  rest = rest << 4 | static_cast<std::uint64_t>(up);
  rest = rest << 5 | static_cast<std::uint64_t>(hand.hard);
  rest = rest << 1 | (hand.hasAce ? 1 : 0);
  rest = rest << 1 | (kind == HandKind::Split ? 1 : 0);
  return {unseen.Key(), rest};
}

// The sum over the next card v of its count times value(rest, v), rest being
// the unseen cards without it.
template <typename Value>
double SumOverNextCard(const CardCounts& unseen, Value value) {
  double sum = 0;
  CardCounts rest = unseen;
  for (int v = kAceValue; v <= kTenValue; ++v) {
    if (unseen.count[v] == 0) continue;
    rest.Remove(v);
    sum += unseen.count[v] * value(rest, v);
    // Puts the card back so that the next value starts from the full unseen set.
    rest.Add(v);
  }
  return sum;
}

// How many split hands end with a second card not of the pair (x) and with
// one of the pair kept for want of a split (y), by the resplits made: the
// chances follow every pair card and other card dealt as a second card.
struct SplitCounts {
  std::array<double, 4> x{}, y{};
};

struct SplitWalk {
  int pairLeft;  // cards of the pair's value unseen
  int cardsLeft;
  int maxHands;
  bool resplits;
  SplitCounts counts;

  void Walk(int pending, int hands, int resplit, int pairsKept, int others, int xs, int ys, double chance) {
    if (pending == 0) {
      counts.x[resplit] += chance * xs;
      counts.y[resplit] += chance * ys;
      return;
    }
    const int pairs = pairLeft - resplit - pairsKept;
    const int cards = cardsLeft - resplit - pairsKept - others;
    const double pair = cards > 0 && pairs > 0 ? static_cast<double>(pairs) / cards : 0.0;
    if (pair > 0) {
      if (resplits && hands < maxHands) {
        Walk(pending + 1, hands + 1, resplit + 1, pairsKept, others, xs, ys, chance * pair);
      } else {
        Walk(pending - 1, hands, resplit, pairsKept + 1, others, xs, ys + 1, chance * pair);
      }
    }
    if (pair < 1) Walk(pending - 1, hands, resplit, pairsKept, others + 1, xs + 1, ys, chance * (1 - pair));
  }
};

}  // namespace

double PlayOdds::TurnChance(const CardCounts& unseen, int upValue) const {
  return rules_.dealerPeeks ? NoBlackjackChance(unseen, upValue) : 1.0;
}

const DealerFinals& PlayOdds::Dealer(const CardCounts& unseen, int upValue) {
  const MemoKey key = DealerKey(unseen, upValue);
  if (const DealerFinals* known = dealer_.Find(key)) return *known;
  const HoleCard hole = rules_.dealerPeeks ? HoleCard::NoBlackjack : HoleCard::Any;
  return dealer_.Add(key, DealerOdds(unseen, upValue, hole, rules_.dealerHitsSoft17));
}

double PlayOdds::Stand(const CardCounts& unseen, int upRank, PlayerHand hand) {
  const int upValue = ValueOfRank(upRank);
  const int total = hand.Total();
  if (total > 21) return -TurnChance(unseen, upValue);
  const DealerFinals& d = Dealer(unseen, upValue);
  // A dealer blackjack still in the odds is one nobody checked for.
  double value = d.p[kDealerBust] - d.p[kDealerBlackjack];
  for (int f = kDealer17; f <= kDealer21; ++f) {
    int dealer = 17 + f;
    if (total > dealer) value += d.p[f];
    if (total < dealer) value -= d.p[f];
  }
  return value;
}

double PlayOdds::PlayOn(const CardCounts& unseen, int upRank, PlayerHand hand, int cards, HandKind kind,
                        Continuation then) {
  if (hand.Total() > 21) return -TurnChance(unseen, ValueOfRank(upRank));
  const bool mayDouble = rules_.MayDouble(hand.Total(), cards, kind == HandKind::Split);
  if (!then.IsBest()) {
    switch (then.strategy->PlayOf(hand, cards, kind, mayDouble, upRank)) {
      case 'H': return Hit(unseen, upRank, hand, kind, then);
      case 'D': return Double(unseen, upRank, hand);
      default: return Stand(unseen, upRank, hand);
    }
  }
  double best = std::max(Stand(unseen, upRank, hand), Hit(unseen, upRank, hand, kind, then));
  if (mayDouble) best = std::max(best, Double(unseen, upRank, hand));
  return best;
}

double PlayOdds::Hit(const CardCounts& unseen, int upRank, PlayerHand hand, HandKind kind, Continuation then) {
  const MemoKey key = HitKey(unseen, upRank, hand, kind, then);
  if (const double* known = hit_.Find(key)) return *known;
  // A hit's hand has three cards or more: only an any-time double is left.
  const double value = SumOverNextCard(unseen, [&](const CardCounts& rest, int v) {
                         return PlayOn(rest, upRank, hand.With(v), 3, kind, then);
                       }) /
                       unseen.total;
  hit_.Add(key, value);
  return value;
}

double PlayOdds::Double(const CardCounts& unseen, int upRank, PlayerHand hand) {
  const double value = SumOverNextCard(
      unseen, [&](const CardCounts& rest, int v) { return Stand(rest, upRank, hand.With(v)); });
  // The hand takes one card and stands with two coins at stake, so an average of 0.15 counts as
  // 0.3.
  return 2 * value / unseen.total;
}

double PlayOdds::Surrender(const CardCounts& unseen, int upRank) {
  // Half the bet back once the dealer has checked; unchecked, a dealer
  // blackjack takes it whole.
  const double turn = NoBlackjackChance(unseen, ValueOfRank(upRank));
  return rules_.dealerPeeks ? -0.5 * turn : -0.5 * turn - (1 - turn);
}

double PlayOdds::SplitHandNoPair(const CardCounts& unseen, int upRank, int pairValue, Continuation then) {
  const bool oneCard = pairValue == kAceValue && !rules_.hitSplitAces;
  double sum = 0;
  int cards = 0;
  CardCounts rest = unseen;
  for (int v = kAceValue; v <= kTenValue; ++v) {
    if (v == pairValue || unseen.count[v] == 0) continue;
    rest.Remove(v);
    const PlayerHand hand = PlayerHand::Of(pairValue).With(v);
    sum += unseen.count[v] * (oneCard ? Stand(rest, upRank, hand) : PlayOn(rest, upRank, hand, 2, HandKind::Split, then));
    cards += unseen.count[v];
    rest.Add(v);
  }
  return cards > 0 ? sum / cards : 0.0;
}

// Each hand is valued from the cards unseen less the pair cards split off
// so far, the other hands' cards not taken out: with one split that is
// exact, every hand's chances being the first one's. With resplits the
// hands' count follows every card dealt, and each hand is valued from the
// cards less all the round's split pair cards.
double PlayOdds::Split(const CardCounts& unseen, int upRank, int pairValue, Continuation then) {
  const bool aces = pairValue == kAceValue;
  const bool mayResplit = (!aces || rules_.resplitAces) && rules_.MaxHands() > 2;
  const bool resplits = mayResplit && (then.IsBest() || then.strategy->Resplits(pairValue, upRank));
  SplitWalk walk{unseen.count[pairValue], unseen.total, rules_.MaxHands(), resplits, {}};
  walk.Walk(2, 2, 0, 0, 0, 0, 0, 1.0);
  // In a shoe of four decks or more one pair card more moves a hand's
  // value by less than a ten-thousandth of a coin: every hand is valued
  // from the cards less the first two, in a third of the time.
  if (rules_.decks >= 4) {
    for (int r = 1; r < 4; ++r) {
      walk.counts.x[0] += walk.counts.x[r];
      walk.counts.y[0] += walk.counts.y[r];
      walk.counts.x[r] = walk.counts.y[r] = 0;
    }
  }
  double value = 0;
  CardCounts shoe = unseen;
  for (int r = 0; r <= rules_.MaxHands() - 2; ++r) {
    if (r > 0) {
      if (shoe.count[pairValue] == 0) break;
      shoe.Remove(pairValue);
    }
    if (walk.counts.x[r] > 0) value += walk.counts.x[r] * SplitHandNoPair(shoe, upRank, pairValue, then);
    if (walk.counts.y[r] > 0 && shoe.count[pairValue] > 0) {
      CardCounts rest = shoe;
      rest.Remove(pairValue);
      const PlayerHand hand = PlayerHand::Of(pairValue).With(pairValue);
      const bool oneCard = aces && !rules_.hitSplitAces;
      value += walk.counts.y[r] *
               (oneCard ? Stand(rest, upRank, hand) : PlayOn(rest, upRank, hand, 2, HandKind::Split, then));
    }
  }
  return value;
}

}  // namespace zelvaro
