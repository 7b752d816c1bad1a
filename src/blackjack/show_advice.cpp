#include "blackjack/show_advice.h"

#include <algorithm>

#include "blackjack/blackjack_table.h"
#include "blackjack/split_hands.h"

namespace zelvaro {
namespace {
int Rank(int rank) { return std::clamp(rank, 1, 13); }
}  // namespace

char TwoCardAdvice(const AdviceTables& t, int firstRank, int secondRank, int upRank) {
  return t.twoCard[Rank(firstRank)][Rank(secondRank)][Rank(upRank)];
}

char TotalAdvice(const AdviceTables& t, int total, int upRank) {
  return t.total[std::clamp(total, 2, 21)][Rank(upRank)];
}

std::string_view AdviceWord(const Session& s, char code) {
  switch (code) {
    case 'H': return Say<std::string_view>(s, "Hit", "Pegar");
    case 'S': return Say<std::string_view>(s, "Stand", "Parar");
    case 'D': return Say<std::string_view>(s, "Double Down", "Doble Judada");
    case 'P': return Say<std::string_view>(s, "Split Pair", "Par Dividio");
    case 'R': return Say<std::string_view>(s, "Surrender", "Rendirse");
    default: return {};
  }
}

// The chart made for the rules: the pair's row where a split is allowed,
// the total's row otherwise, with what the rules allow there.
char ChartAdvice(const BlackjackGame& g) {
  const BlackjackRound& r = g.round;
  const ChartStrategy strategy(*g.chart, g.rules);
  const PlayerHand hand = r.player.softAces > 0 ? PlayerHand{r.player.total - 10, true} : PlayerHand{r.player.total, false};
  const int cards = static_cast<int>(r.hand.size());
  if (r.handInPlay == 0 && cards == 2) return strategy.FirstPlay(r.firstCard.rank, r.secondCard.rank, r.upCard.rank);
  if (CanResplit(g) && strategy.Resplits(ValueOfRank(r.hand[0].rank), r.upCard.rank)) return 'P';
  const HandKind kind = r.handInPlay == 0 ? HandKind::Unsplit : HandKind::Split;
  const bool mayDouble = g.rules.MayDouble(r.player.total, cards, kind == HandKind::Split);
  return strategy.PlayOf(hand, cards, kind, mayDouble, r.upCard.rank);
}

char AdvisedCode(const BlackjackGame& g) {
  const BlackjackRound& r = g.round;
  if (g.chart != nullptr) return ChartAdvice(g);
  // Two cards as dealt use their own table; a hand that has taken a card,
  // and every split hand, go by the total.
  return r.handInPlay == 0 && !r.hitTaken ? TwoCardAdvice(g.advice, r.firstCard.rank, r.secondCard.rank, r.upCard.rank)
                                          : TotalAdvice(g.advice, r.player.total, r.upCard.rank);
}

void ShowAdvice(BlackjackGame& g) {
  const char code = AdvisedCode(g);
  WriteTableText(g.con, 5, 50, AdviceWord(g.session, code));
  g.con.WaitAnyKey();
  g.con.SetAttribute(kBlankAttribute);
  g.con.Blank(5, 50, 15);
}

}  // namespace zelvaro
