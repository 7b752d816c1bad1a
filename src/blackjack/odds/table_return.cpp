#include "blackjack/odds/table_return.h"

#include <algorithm>

#include "blackjack/odds/advisor_strategy.h"

namespace zelvaro {
namespace {

struct Deal {
  int first, second, up;  // ranks
  CardCounts unseen;      // the full shoe without these three
  double chance;
};

struct DealValues {
  double advised;
  double best;
  char advice;
};

DealValues ValueDeal(PlayOdds& odds, const HandStrategy& strategy, const Deal& d) {
  const BlackjackRules& rules = odds.Rules();
  const PlayerHand hand = PlayerHand::Of(ValueOfRank(d.first)).With(ValueOfRank(d.second));
  // Only two cards of one rank are a pair: a ten and a king are not.
  const bool pair = d.first == d.second;
  const bool mayDouble = rules.MayDouble(hand.Total(), 2, false);
  const double stand = odds.Stand(d.unseen, d.up, hand);
  const char code = strategy.FirstPlay(d.first, d.second, d.up);
  const Continuation then = Continuation::Of(strategy);
  double advised = stand;  // also a play the rules refuse: the machine stands then
  if (code == 'H') advised = odds.Hit(d.unseen, d.up, hand, HandKind::Unsplit, then);
  if (code == 'D' && mayDouble) advised = odds.Double(d.unseen, d.up, hand);
  if (code == 'P' && pair) advised = odds.Split(d.unseen, d.up, ValueOfRank(d.first), then);
  if (code == 'R' && rules.lateSurrender) advised = odds.Surrender(d.unseen, d.up);
  double best = std::max(stand, odds.Hit(d.unseen, d.up, hand, HandKind::Unsplit, Continuation::Best()));
  if (mayDouble) best = std::max(best, odds.Double(d.unseen, d.up, hand));
  if (pair) best = std::max(best, odds.Split(d.unseen, d.up, ValueOfRank(d.first), Continuation::Best()));
  if (rules.lateSurrender) best = std::max(best, odds.Surrender(d.unseen, d.up));
  return {advised, best, code};
}

}  // namespace

TableReturn ComputeTableReturn(const BlackjackRules& rules, const HandStrategy& strategy) {
  PlayOdds odds(rules);
  return ComputeTableReturn(odds, strategy);
}

TableReturn ComputeTableReturn(PlayOdds& odds, const HandStrategy& strategy) {
  const BlackjackRules& rules = odds.Rules();
  TableReturn r;
  const int perRank = 4 * rules.decks;
  const double cards = rules.ShoeCards();
  const double pays = rules.BlackjackPayout();
  // The player's two cards and the up-card by rank; the hole card is one of
  // the cards left.
  for (int up = 1; up <= 13; ++up) {
    for (int first = 1; first <= 13; ++first) {
      for (int second = 1; second <= 13; ++second) {
        const int sameAsSecond = (second == first);
        const int sameAsUp = (up == first) + (up == second);
        Deal d{first, second, up, CardCounts::FullShoe(rules.decks),
               perRank / cards * (perRank - sameAsSecond) / (cards - 1) * (perRank - sameAsUp) / (cards - 2)};
        d.unseen.Remove(ValueOfRank(first));
        d.unseen.Remove(ValueOfRank(second));
        d.unseen.Remove(ValueOfRank(up));
        const double noBlackjack = NoBlackjackChance(d.unseen, ValueOfRank(up));
        r.dealerBlackjacks += d.chance * (1 - noBlackjack);
        if (PlayerHand::Of(ValueOfRank(first)).With(ValueOfRank(second)).Total() == 21) {
          // Against the dealer's blackjack a push; otherwise paid by the rules.
          r.playerBlackjacks += d.chance * noBlackjack;
          r.advisor += d.chance * noBlackjack * pays;
          r.best += d.chance * noBlackjack * pays;
          continue;
        }
        const DealValues v = ValueDeal(odds, strategy, d);
        // Where the dealer checks, a blackjack ends the round before any play.
        const double checked = rules.dealerPeeks ? 1 - noBlackjack : 0;
        r.advisor += d.chance * (v.advised - checked);
        r.best += d.chance * (v.best - checked);
        const double turn = d.chance * odds.TurnChance(d.unseen, ValueOfRank(up));
        if (v.advice == 'D') r.doubles += turn;
        if (v.advice == 'P' && first == second) r.splits += turn;
        if (v.advice == 'R' && rules.lateSurrender) r.surrenders += turn;
      }
    }
  }
  return r;
}

TableReturn ComputeTableReturn(const AdviceTables& advice) {
  return ComputeTableReturn(ClassicRules(), AdvisorStrategy(advice));
}

}  // namespace zelvaro
