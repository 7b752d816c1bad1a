#pragma once
// The expected value of each play of the player's hand, exactly, for the
// cards unseen, by the table's rules: stand, hit (played on by the best
// choice or by a strategy), double down, split and surrender.
//
// Values are per coin bet and joint with the player having a turn: where
// the dealer checks for blackjack, with the dealer holding none; divided by
// TurnChance they are the values given that the player plays. Joint values
// add up over a round and compare the same way at any one decision. Where
// the dealer does not check, the turn is certain and a dealer blackjack
// takes every bet still standing.
#include <cstdint>

#include "blackjack/blackjack_rules.h"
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
  bool Soft() const { return Total() != hard; }
};

// A hand that is not split, or one of a split pair (fewer plays).
enum class HandKind { Unsplit, Split };

// A fixed way of playing (the advisor's tables, a chart).
class HandStrategy {
 public:
  virtual ~HandStrategy() = default;
  // The round's first two cards by rank: 'H', 'S', 'D', 'P' or 'R'
  // (surrender), each one the rules allow there.
  virtual char FirstPlay(int firstRank, int secondRank, int upRank) const = 0;
  // A hand played on: hit, stand or double down.
  // 'H', 'S' or 'D'; 'D' only where `mayDouble`.
  virtual char PlayOf(PlayerHand hand, int cards, HandKind kind, bool mayDouble, int upRank) const = 0;
  // Whether a split hand that draws another card of the pair splits again.
  virtual bool Resplits(int pairValue, int upRank) const = 0;
};

// How a hand is played on after a hit: the choice of highest value for the
// cards then unseen, or a strategy's.
struct Continuation {
  const HandStrategy* strategy = nullptr;  // none: the best choice

  static Continuation Best() { return {}; }
  static Continuation Of(const HandStrategy& s) { return {&s}; }
  bool IsBest() const { return strategy == nullptr; }
};

class PlayOdds {
 public:
  explicit PlayOdds(const BlackjackRules& rules) : rules_(rules) {}

  // `unseen` holds every card the player has not seen, the hole card among
  // them; the up-card is by rank (1..13) since a strategy may read it so.
  double Stand(const CardCounts& unseen, int upRank, PlayerHand hand);
  // A hit from a hand of `cards` cards.
  double Hit(const CardCounts& unseen, int upRank, PlayerHand hand, HandKind kind, Continuation then);
  double Double(const CardCounts& unseen, int upRank, PlayerHand hand);
  double Surrender(const CardCounts& unseen, int upRank);
  // All hands of a pair of the value, resplits as the rules allow and the
  // continuation chooses; `unseen` without either card of the pair.
  double Split(const CardCounts& unseen, int upRank, int pairValue, Continuation then);

  // The chance that the player has a turn.
  double TurnChance(const CardCounts& unseen, int upValue) const;
  // The dealer's odds joint with the player having a turn.
  const DealerFinals& Dealer(const CardCounts& unseen, int upValue);
  const BlackjackRules& Rules() const { return rules_; }

  // A hand's value once it holds `cards` cards: bust, or played on.
  double PlayOn(const CardCounts& unseen, int upRank, PlayerHand hand, int cards, HandKind kind, Continuation then);

 private:
  // One hand of the pair, given its second card is not of the pair.
  double SplitHandNoPair(const CardCounts& unseen, int upRank, int pairValue, Continuation then);

  BlackjackRules rules_;
  FlatMemo<DealerFinals> dealer_;
  FlatMemo<double> hit_;
};

inline int ValueOfRank(int rank) { return rank > 10 ? kTenValue : rank; }

}  // namespace zelvaro
