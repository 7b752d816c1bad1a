/*
 * Values the plays allowed at one decision and picks the highest; a single PlayOdds serves them
 * all, so dealer odds found for one play are reused by the next.
 */
#include "blackjack/odds/best_play.h"

namespace zelvaro {

Play PlayValues::Best() const {
  int best = -1;
  for (int p = 0; p < 4; ++p) {
    if (value[p] && (best < 0 || *value[p] > *value[best])) best = p;
  }
  // Not -1 for values from ValuePlays, which sets hit and stand at every decision.
  return static_cast<Play>(best);
}

PlayValues ValuePlays(const AdviceTables& advice, const Decision& d) {
  PlayOdds odds(advice);
  const double turn = NoBlackjackChance(d.unseen, ValueOfRank(d.upRank));
  PlayValues v;
  // With a turn chance of 0.75, a joint value of 0.3 becomes 0.4.
  auto set = [&](Play p, double joint) { v.value[static_cast<int>(p)] = joint / turn; };
  set(Play::Hit, odds.Hit(d.unseen, d.upRank, d.hand, d.kind, Continuation::Best));
  set(Play::Stand, odds.Stand(d.unseen, d.upRank, d.hand));
  if (d.kind == HandKind::Unsplit) set(Play::Double, odds.Double(d.unseen, d.upRank, d.hand));
  if (d.canSplit) set(Play::Split, odds.Split(d.unseen, d.upRank, d.pairValue, Continuation::Best));
  return v;
}

}  // namespace zelvaro
