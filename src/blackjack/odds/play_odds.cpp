/*
 * Values plays by recursion over the next card: Hit averages PlayOn over the cards left, and
 * PlayOn takes the best of Stand, Hit and Double or follows the advisor's table. A branch ends
 * when the hand busts or stands, and a standing hand is settled against the dealer's finals. Both
 * the finals and the hit values are kept in the object, because different orders of the same cards
 * lead to the same state.
 */
#include "blackjack/odds/play_odds.h"

#include <algorithm>

#include "blackjack/show_advice.h"

namespace zelvaro {
namespace {

std::uint64_t DealerKey(const CardCounts& unseen, int upValue) {
  return std::uint64_t{unseen.Key()} << 4 | static_cast<std::uint64_t>(upValue);
}

// The best play reads the up-card by value; the advisor by rank, as its
// table does.
std::uint64_t HitKey(const CardCounts& unseen, int upRank, PlayerHand hand, HandKind kind, Continuation then) {
  // The advisor's play after a hit never doubles, so both kinds of hand share mode 2; the best
  // play may double only an unsplit hand, so there the kinds need separate entries.
  int mode = then == Continuation::Advisor ? 2 : kind == HandKind::Split ? 1 : 0;
  int up = then == Continuation::Advisor ? upRank : ValueOfRank(upRank);
  // The fields take 32 + 4 + 5 + 1 + 2 = 44 bits. Five bits hold the hard total because PlayOn
  // ends a hand above 21 before it reaches Hit.
  std::uint64_t key = unseen.Key();
  key = key << 4 | static_cast<std::uint64_t>(up);
  key = key << 5 | static_cast<std::uint64_t>(hand.hard);
  key = key << 1 | (hand.hasAce ? 1 : 0);
  return key << 2 | static_cast<std::uint64_t>(mode);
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

}  // namespace

const DealerFinals& PlayOdds::Dealer(const CardCounts& unseen, int upValue) {
  const std::uint64_t key = DealerKey(unseen, upValue);
  if (const DealerFinals* known = dealer_.Find(key)) return *known;
  return dealer_.Add(key, DealerOdds(unseen, upValue, HoleCard::NoBlackjack));
}

double PlayOdds::Stand(const CardCounts& unseen, int upRank, PlayerHand hand) {
  const int upValue = ValueOfRank(upRank);
  const int total = hand.Total();
  // A bust loses one coin whenever the player has a turn: with 4 aces among 49 unseen cards and a
  // ten up, that is -45/49.
  if (total > 21) return -NoBlackjackChance(unseen, upValue);
  // The reference points into the memo and holds only until its next Add, so Dealer must not be
  // called again while it is in use.
  const DealerFinals& d = Dealer(unseen, upValue);
  double value = d.p[kDealerBust];
  for (int f = kDealer17; f <= kDealer21; ++f) {
    // Equal totals are a push and change nothing.
    int dealer = 17 + f;
    if (total > dealer) value += d.p[f];
    if (total < dealer) value -= d.p[f];
  }
  return value;
}

double PlayOdds::PlayOn(const CardCounts& unseen, int upRank, PlayerHand hand, HandKind kind, Continuation then) {
  if (hand.Total() > 21) return -NoBlackjackChance(unseen, ValueOfRank(upRank));
  if (then == Continuation::Advisor) {
    // The total table holds only hit and stand.
    return TotalAdvice(advice_, hand.Total(), upRank) == 'H' ? Hit(unseen, upRank, hand, kind, then)
                                                              : Stand(unseen, upRank, hand);
  }
  double best = std::max(Stand(unseen, upRank, hand), Hit(unseen, upRank, hand, kind, then));
  if (kind == HandKind::Unsplit) best = std::max(best, Double(unseen, upRank, hand));
  return best;
}

double PlayOdds::Hit(const CardCounts& unseen, int upRank, PlayerHand hand, HandKind kind, Continuation then) {
  const std::uint64_t key = HitKey(unseen, upRank, hand, kind, then);
  if (const double* known = hit_.Find(key)) return *known;
  const double value = SumOverNextCard(unseen, [&](const CardCounts& rest, int v) {
                         return PlayOn(rest, upRank, hand.With(v), kind, then);
                       }) /
                       unseen.total;
  // Stored only once the sum is done, as the nested hits add entries of their own and may move the
  // array.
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

double PlayOdds::Split(const CardCounts& unseen, int upRank, int pairValue, Continuation then) {
  const double hand = SumOverNextCard(unseen, [&](const CardCounts& rest, int v) {
    return PlayOn(rest, upRank, PlayerHand::Of(pairValue).With(v), HandKind::Split, then);
  });
  return 2 * hand / unseen.total;
}

}  // namespace zelvaro
