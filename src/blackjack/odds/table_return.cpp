#include "blackjack/odds/table_return.h"

#include <algorithm>

#include "blackjack/odds/play_odds.h"
#include "blackjack/show_advice.h"

namespace zelvaro {
namespace {

struct Deal {
  int first, second, up;  // ranks
  CardCounts unseen;      // the full deck without these three
  double chance;
};

struct DealValues {
  double advisor;
  double best;
  char advice;
};

DealValues ValueDeal(PlayOdds& odds, const AdviceTables& advice, const Deal& d) {
  const PlayerHand hand = PlayerHand::Of(ValueOfRank(d.first)).With(ValueOfRank(d.second));
  // Only two cards of one rank are a pair: a ten and a king are not.
  const bool pair = d.first == d.second;
  const double stand = odds.Stand(d.unseen, d.up, hand);
  const double doubled = odds.Double(d.unseen, d.up, hand);
  const char code = TwoCardAdvice(advice, d.first, d.second, d.up);
  double advised = stand;  // also a split the machine would refuse: the table holds none
  if (code == 'H') advised = odds.Hit(d.unseen, d.up, hand, HandKind::Unsplit, Continuation::Advisor);
  if (code == 'D') advised = doubled;
  if (code == 'P' && pair) advised = odds.Split(d.unseen, d.up, ValueOfRank(d.first), Continuation::Advisor);
  double best = std::max({stand, doubled, odds.Hit(d.unseen, d.up, hand, HandKind::Unsplit, Continuation::Best)});
  if (pair) best = std::max(best, odds.Split(d.unseen, d.up, ValueOfRank(d.first), Continuation::Best));
  return {advised, best, code};
}

}  // namespace

TableReturn ComputeTableReturn(const AdviceTables& advice) {
  PlayOdds odds(advice);
  TableReturn r;
  // The player's two cards and the up-card by rank, four of each in the deck;
  // the hole card is one of the cards left.
  for (int up = 1; up <= 13; ++up) {
    for (int first = 1; first <= 13; ++first) {
      for (int second = 1; second <= 13; ++second) {
        const int sameAsSecond = (second == first);
        const int sameAsUp = (up == first) + (up == second);
        Deal d{first, second, up, CardCounts::FullDeck(), 4.0 / 52 * (4 - sameAsSecond) / 51 * (4 - sameAsUp) / 50};
        d.unseen.Remove(ValueOfRank(first));
        d.unseen.Remove(ValueOfRank(second));
        d.unseen.Remove(ValueOfRank(up));
        const double turn = NoBlackjackChance(d.unseen, ValueOfRank(up));
        r.dealerBlackjacks += d.chance * (1 - turn);
        if (PlayerHand::Of(ValueOfRank(first)).With(ValueOfRank(second)).Total() == 21) {
          // Against the dealer's blackjack a push; otherwise won at even money.
          r.playerBlackjacks += d.chance * turn;
          r.advisor += d.chance * turn;
          r.best += d.chance * turn;
          continue;
        }
        const DealValues v = ValueDeal(odds, advice, d);
        r.advisor += d.chance * (v.advisor - (1 - turn));
        r.best += d.chance * (v.best - (1 - turn));
        if (v.advice == 'D') r.doubles += d.chance * turn;
        if (v.advice == 'P' && first == second) r.splits += d.chance * turn;
      }
    }
  }
  return r;
}

}  // namespace zelvaro
