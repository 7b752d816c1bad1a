#include "blackjack/blackjack_coach.h"

#include <algorithm>
#include <cmath>

#include "blackjack/blackjack_table.h"
#include "blackjack/show_advice.h"
#include "blackjack/split_and_double.h"
#include "shell/report_format.h"
#include "blackjack/blackjack_machine.h"

namespace zelvaro {
namespace {

constexpr int kNoticeRow = 5;
constexpr int kNoticeColumn = 50;
// Values closer than this are the same value, computed two ways.
constexpr double kSameValue = 1e-9;

char AdviceCode(Play play) {
  switch (play) {
    case Play::Hit: return 'H';
    case Play::Stand: return 'S';
    case Play::Double: return 'D';
    case Play::Split: return 'P';
  }
  return 'S';
}

// Three decimals with a sign: "+0.154", "-0.291".
std::string ValueText(double value) {
  std::string digits = DecimalText(std::fabs(value), 3);
  return (value < 0 && digits != "0.000" ? "-" : "+") + digits;
}

PlayerHand HandOf(const HandTotal& hand) {
  // An ace counted 1 can never count 11 again: such a hand is hard.
  return hand.softAces > 0 ? PlayerHand{hand.total - 10, true} : PlayerHand{hand.total, false};
}

void ShowNotice(BlackjackGame& g, const std::string& best, const std::string& yours) {
  WriteTableText(g.con, kNoticeRow, kNoticeColumn, best);
  WriteTableText(g.con, kNoticeRow + 1, kNoticeColumn, yours);
  // The texts are plain ASCII in both languages: one cell a byte.
  g.coachNotice = {static_cast<int>(best.size()), static_cast<int>(yours.size())};
}

}  // namespace

CardCounts UnseenCards(const BlackjackGame& g) {
  CardCounts unseen = CardCounts::FullDeck();
  for (int p = 1; p < g.nextCard && p <= kDeckSize; ++p) unseen.Remove(ValueOfRank(g.shoe.card[p].rank));
  unseen.Add(ValueOfRank(g.round.holeCard.rank));
  return unseen;
}

Decision CurrentDecision(const BlackjackGame& g) {
  const BlackjackRound& r = g.round;
  Decision d;
  d.unseen = UnseenCards(g);
  d.upRank = r.upCard.rank;
  d.hand = HandOf(r.player);
  d.kind = r.handInPlay == 0 ? HandKind::Unsplit : HandKind::Split;
  d.canSplit = r.handInPlay == 0 && CanSplit(r);
  d.pairValue = ValueOfRank(r.firstCard.rank);
  return d;
}

std::string BestPlayText(const Session& s, Play play, double value) {
  return std::string(Say<std::string_view>(s, "Best: ", "Mejor: ")) + std::string(AdviceWord(s, AdviceCode(play))) +
         " " + ValueText(value);
}

std::string YourPlayText(const Session& s, Play play, double value) {
  return std::string(Say<std::string_view>(s, "Yours: ", "Suya: ")) + std::string(AdviceWord(s, AdviceCode(play))) +
         " " + ValueText(value);
}

void CoachPlay(BlackjackGame& g, Play play) {
  if (!g.session.coach.on) return;
  const PlayValues values = ValuePlays(g.advice, CurrentDecision(g));
  const Play best = values.Best();
  const double yours = values.Of(play).value_or(*values.Of(best));
  const double top = *values.Of(best);
  DecisionTally& tally = g.session.coach.TallyOf(kBlackjackId).decisions;
  ++tally.judged;
  if (yours >= top - kSameValue) {
    ++tally.best;
    return;
  }
  tally.coinsCost += (top - yours) * g.round.coinsBet;
  ShowNotice(g, BestPlayText(g.session, best, top), YourPlayText(g.session, play, yours));
}

void ClearCoachNotice(BlackjackGame& g) {
  if (g.coachNotice[0] == 0) return;
  g.con.SetAttribute(kBlankAttribute);
  g.con.Blank(kNoticeRow, kNoticeColumn, g.coachNotice[0]);
  g.con.Blank(kNoticeRow + 1, kNoticeColumn, g.coachNotice[1]);
  g.coachNotice = {0, 0};
}

void ClearCoachNoticeUnder(BlackjackGame& g, int row, int column) {
  constexpr int kCardRows = 7, kCardColumns = 9;
  const int width = std::max(g.coachNotice[0], g.coachNotice[1]);
  const bool rows = row <= kNoticeRow + 1 && row + kCardRows > kNoticeRow;
  const bool columns = column < kNoticeColumn + width && column + kCardColumns > kNoticeColumn;
  if (width > 0 && rows && columns) ClearCoachNotice(g);
}

}  // namespace zelvaro
