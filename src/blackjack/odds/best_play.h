#pragma once
// The coach's judgement at one decision: the value of every play the
// machine allows there, for the cards the player has not seen.
#include <array>
#include <optional>

#include "blackjack/advice_tables.h"
#include "blackjack/odds/play_odds.h"

namespace zelvaro {

enum class Play { Hit, Stand, Double, Split };

struct Decision {
  CardCounts unseen;  // every card not seen, the hole card among them
  int upRank = 0;
  PlayerHand hand;
  HandKind kind = HandKind::Unsplit;  // double down only in the unsplit hand
  // The first two cards of one rank, no card taken yet; the pair's value.
  bool canSplit = false;
  int pairValue = 0;
};

struct PlayValues {
  // Per coin bet, given that the player has a turn (the dealer has no
  // blackjack); empty for a play not allowed.
  std::array<std::optional<double>, 4> value;  // by Play

  const std::optional<double>& Of(Play play) const { return value[static_cast<int>(play)]; }
  // The play of highest value; hit, stand, double, split in that order
  // among equals.
  Play Best() const;
};

PlayValues ValuePlays(const AdviceTables& advice, const Decision& decision);

}  // namespace zelvaro
