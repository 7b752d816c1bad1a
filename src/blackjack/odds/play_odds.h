#pragma once
// The expected value of each play of the player's hand, exactly, for the
// cards unseen: stand, hit (played on by the best choice or by the
// advisor's table), double down and split.
//
// Values are per coin bet and joint with the dealer holding no blackjack,
// the only case in which the player plays: divided by NoBlackjackChance they
// are the values given that the player has a turn. Joint values add up over
// a round and compare the same way at any one decision.
#include <cstdint>

#include "blackjack/advice_tables.h"
#include "blackjack/odds/card_counts.h"
#include "blackjack/odds/dealer_odds.h"
#include "blackjack/odds/flat_memo.h"

namespace zelvaro {

struct PlayerHand {
  int hard = 0;  // aces counted 1
  bool hasAce = false;

  static PlayerHand Of(int value) { return PlayerHand{}.With(value); }
  PlayerHand With(int value) const { return {hard + value, hasAce || value == kAceValue}; }
  // One ace counts 11 where that keeps the hand at 21 or less.
  int Total() const { return hasAce && hard + 10 <= 21 ? hard + 10 : hard; }
};

// How a hand is played on after a hit.
enum class Continuation {
  Best,     // the choice of highest value for the cards then unseen
  Advisor,  // the advisor's total table, as the space bar gives it
};

// A hand that may double down after a hit (the unsplit one) or not.
enum class HandKind { Unsplit, Split };

class PlayOdds {
 public:
  explicit PlayOdds(const AdviceTables& advice) : advice_(advice) {}

  // `unseen` holds every card the player has not seen, the hole card among
  // them; the up-card is by rank (1..13) since the advisor reads it so.
  double Stand(const CardCounts& unseen, int upRank, PlayerHand hand);
  double Hit(const CardCounts& unseen, int upRank, PlayerHand hand, HandKind kind, Continuation then);
  double Double(const CardCounts& unseen, int upRank, PlayerHand hand);
  // Both hands of a pair of the value; `unseen` without either card of the
  // pair. Each hand is valued as the first one is: played from these cards,
  // the other hand's cards not taken out. The exact value would follow the
  // second hand's cards into the first hand's dealer; the difference is far
  // below the figures shown.
  double Split(const CardCounts& unseen, int upRank, int pairValue, Continuation then);

  // The dealer's odds given that the player has a turn.
  const DealerFinals& Dealer(const CardCounts& unseen, int upValue);

 private:
  // A hand's value once its card is dealt: bust, or played on.
  double PlayOn(const CardCounts& unseen, int upRank, PlayerHand hand, HandKind kind, Continuation then);

  const AdviceTables& advice_;
  FlatMemo<DealerFinals> dealer_;
  FlatMemo<double> hit_;
};

inline int ValueOfRank(int rank) { return rank > 10 ? kTenValue : rank; }

}  // namespace zelvaro
