/*
 * Values each play allowed at one decision through a PlayOdds built for that call, then picks the
 * highest.
 */
#include "blackjack/odds/best_play.h"

namespace zelvaro {

Play PlayValues::Best() const {
  int best = -1;
  for (int p = 0; p < kPlays; ++p) {
    if (value[p] && (best < 0 || *value[p] > *value[best])) best = p;
  }
  return static_cast<Play>(best);
}

PlayValues ValuePlays(const BlackjackRules& rules, const Decision& d) {
  PlayOdds odds(rules);
  const double turn = odds.TurnChance(d.unseen, ValueOfRank(d.upRank));
  PlayValues v;
  // PlayOdds values are joint with the player getting a turn. With 15 tens among 49 unseen cards,
  // an ace up and a checking dealer, turn is 34/49, so surrender's joint -0.347 becomes -0.5.
  auto set = [&](Play p, double joint) { v.value[static_cast<int>(p)] = joint / turn; };
  if (d.canHit) set(Play::Hit, odds.Hit(d.unseen, d.upRank, d.hand, d.kind, Continuation::Best()));
  set(Play::Stand, odds.Stand(d.unseen, d.upRank, d.hand));
  // A hand that may take no further card cannot double either.
  if (d.canHit && rules.MayDouble(d.hand.Total(), d.cards, d.kind == HandKind::Split)) {
    set(Play::Double, odds.Double(d.unseen, d.upRank, d.hand));
  }
  if (d.canSplit) set(Play::Split, odds.Split(d.unseen, d.upRank, d.pairValue, Continuation::Best()));
  if (d.canSurrender && rules.lateSurrender) set(Play::Surrender, odds.Surrender(d.unseen, d.upRank));
  return v;
}

}  // namespace zelvaro
