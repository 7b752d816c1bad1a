#pragma once
// The coach's judgement at one decision: the value of every play the
// rules allow there, for the cards the player has not seen.
#include <array>
#include <optional>

#include "blackjack/blackjack_rules.h"
#include "blackjack/odds/play_odds.h"

namespace zelvaro {

enum class Play { Hit, Stand, Double, Split, Surrender };
inline constexpr int kPlays = 5;

struct Decision {
  CardCounts unseen;  // every card not seen, the hole card among them
  int upRank = 0;
  PlayerHand hand;
  HandKind kind = HandKind::Unsplit;
  int cards = 2;  // in the hand: the rules may let only two cards double
  // The first two cards of one rank, no card taken yet, a split allowed;
  // the pair's value.
  bool canSplit = false;
  int pairValue = 0;
  // The first two cards of the unsplit hand, where the rules surrender.
  bool canSurrender = false;
  // A split ace that takes one card only may not hit.
  bool canHit = true;
};

struct PlayValues {
  // Per coin bet, given that the player has a turn (the dealer has no
  // blackjack where it checks); empty for a play not allowed.
  std::array<std::optional<double>, kPlays> value;  // by Play

  const std::optional<double>& Of(Play play) const { return value[static_cast<int>(play)]; }
  // The play of highest value; hit, stand, double, split, surrender in that
  // order among equals.
  Play Best() const;
};

PlayValues ValuePlays(const BlackjackRules& rules, const Decision& decision);

}  // namespace zelvaro
