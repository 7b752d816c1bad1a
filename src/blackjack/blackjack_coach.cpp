/*
 * Compares the play a player asks for with the best one for the cards still unseen, counts the
 * outcome and writes a notice when there is something to tell. CoachPlay leads: the table's state
 * becomes a Decision, ValuePlays puts values on it, and the PlayJudgement made from them goes to
 * the tallies, the record and the notice. Two optional plays in the game state link one key to the
 * next: a warning sets warnedPlay, ClearCoachNotice moves it to confirmablePlay, and the next
 * CoachPlay uses it up. Without that clearing in between, a repeated key is warned about again.
 */
#include "blackjack/blackjack_coach.h"

#include "blackjack/chart_cell.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "blackjack/blackjack_machine.h"
#include "blackjack/blackjack_table.h"
#include "blackjack/card_count.h"
#include "blackjack/show_advice.h"
#include "blackjack/split_and_double.h"
#include "blackjack/split_hands.h"
#include "record/record_keeper.h"
#include "shell/report_format.h"
#include "odds/tie_rule.h"

namespace zelvaro {
namespace {

constexpr int kNoticeRow = 5;
constexpr int kNoticeColumn = 50;

Play PlayOfCode(char code) {
  switch (code) {
    case 'H': return Play::Hit;
    case 'D': return Play::Double;
    case 'P': return Play::Split;
    case 'R': return Play::Surrender;
    default: return Play::Stand;
  }
}

char AdviceCode(Play play) {
  switch (play) {
    case Play::Hit: return 'H';
    case Play::Stand: return 'S';
    case Play::Double: return 'D';
    case Play::Split: return 'P';
    case Play::Surrender: return 'R';
  }
  return 'S';
}

// Three decimals with a sign: "+0.154", "-0.291".
std::string ValueText(double value) {
  // The sign is chosen after rounding, so a value such as -0.0004 shows as +0.000 and not as a
  // negative zero.
  std::string digits = DecimalText(std::fabs(value), 3);
  return (value < 0 && digits != "0.000" ? "-" : "+") + digits;
}

// The analysis counts an ace as 1 and keeps softness apart: ace and six, total 17 with a soft ace,
// become {7, true}.
PlayerHand HandOf(const HandTotal& hand) {
  // An ace counted 1 can never count 11 again: such a hand is hard.
  return hand.softAces > 0 ? PlayerHand{hand.total - 10, true} : PlayerHand{hand.total, false};
}

// The notice's lines from the notice place down, over cells kept to be
// given back. The texts are plain ASCII in both languages: a cell a byte.
void ShowNotice(BlackjackGame& g, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int row = kNoticeRow + static_cast<int>(i);
    // The cells must be kept before the text is written over them, or GiveBack would restore the
    // notice itself.
    g.coachCells.Keep(g.con, row, kNoticeColumn, static_cast<int>(lines[i].size()));
    WriteTableText(g.con, row, kNoticeColumn, lines[i]);
  }
}

}  // namespace

CardCounts UnseenCards(const BlackjackGame& g) {
  CardCounts unseen = CardCounts::FullShoe(g.rules.decks);
  // Positions count from 1 and nextCard is still to be dealt, so the loop stops before it.
  for (int p = 1; p < g.nextCard && p <= g.shoe.Size(); ++p) unseen.Remove(ValueOfRank(g.shoe.card[p].rank));
  // The loop took the hole card out with the other dealt cards; the player has not seen it, so its
  // value goes back in.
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
  d.cards = static_cast<int>(r.hand.size());
  // After a split, the classic machine allows no further one; other tables ask CanResplit.
  d.canSplit = r.handInPlay == 0 ? CanSplit(r) : !g.rules.IsClassic() && CanResplit(g);
  if (r.handInPlay != 0 && !g.rules.IsClassic()) {
    // Under rules without hsa, a split hand that starts with an ace stands on its one card, so
    // hitting must not be valued for it.
    d.canHit = !(r.hand.front().rank == 1 && !g.rules.hitSplitAces);
  }
  d.canSurrender = r.handInPlay == 0 && r.hand.size() == 2;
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

std::string AgainText(const Session& s) { return Say<std::string>(s, "again: yours", "otra vez: suya"); }

// Judged by value, not by comparing the plays: when two plays tie, either one counts as right.
bool PlayJudgement::TakenIsBest() const { return !WorseThan(takenValue, bestValue); }

PlayJudgement JudgePlay(const BlackjackGame& g, Play play) {
  PlayJudgement j;
  j.decision = CurrentDecision(g);
  j.values = ValuePlays(g.rules, j.decision);
  j.best = j.values.Best();
  j.taken = play;
  j.bestValue = *j.values.Of(j.best);
  // A play that was given no value takes the best one's, so its cost comes out as 0.
  j.takenValue = j.values.Of(play).value_or(j.bestValue);
  return j;
}

void CountPlay(BlackjackGame& g, const PlayJudgement& j) {
  DecisionTally& tally = g.session.coach.TallyOf(g.rules.TableId()).decisions;
  ++tally.judged;
  const bool right = j.TakenIsBest();
  // The session's tally is kept even when there is no record to write to.
  if (RecordKeeper* record = RecordOf(g.session)) {
    record->DrillDecision(right);
    record->NoteChartLine(std::string(g.rules.TableId()), ChartCellOf(j.decision), right);
    if (!right) {
      // Values are per coin, so the bet scales the cost: best -0.154, taken -0.291 and 5 coins bet
      // make 0.685 coins.
      record->NoteMistake(BlackjackMistakeOf(g, j.taken, j.best, (j.bestValue - j.takenValue) * g.round.coinsBet));
    }
  }
  if (right) {
    ++tally.best;
  } else {
    tally.Err(j.bestValue - j.takenValue, g.round.coinsBet, g.session.coach.warnAbove);
  }
}

// With counting practice: where the best play for the cards left is not
// the chart's, the line that says so with the true count; counted apart.
std::optional<std::string> IndexPlayLine(BlackjackGame& g, const PlayJudgement& j) {
  if (!g.session.coach.count) return std::nullopt;
  const char chart = AdvisedCode(g);
  // Nothing to say when the chart already names the best play, or when the chart's play has no
  // value at this decision.
  if (chart == AdviceCode(j.best) || !j.values.Of(PlayOfCode(chart))) return std::nullopt;
  // The same decision goes under two further tables, one for all index plays of these rules and
  // one for this particular departure from the chart. Only judged and best are raised there; the
  // cost stays with the table's own tally.
  for (const std::string& table : {IndexTableId(g.rules), DeviationTableId(g.rules, j.decision, chart, AdviceCode(j.best))}) {
    DecisionTally& tally = g.session.coach.TallyOf(table).decisions;
    ++tally.judged;
    if (j.TakenIsBest()) ++tally.best;
  }
  return Say<std::string>(g.session, "Index play, true ", "Jugada de indice, real ") +
         TrueCountText(RunningCount(g, false), DecksLeft(g));
}

bool CoachPlay(BlackjackGame& g, Play play) {
  if (!g.session.coach.on) return true;
  // Read and then cleared at once, so a confirmation serves a single call, and only for the same
  // play.
  const bool confirmed = g.confirmablePlay == play;
  g.confirmablePlay.reset();
  const PlayJudgement j = JudgePlay(g, play);
  if (j.TakenIsBest()) {
    CountPlay(g, j);
    if (const std::optional<std::string> index = IndexPlayLine(g, j)) {
      ShowNotice(g, {BestPlayText(g.session, j.best, j.bestValue), *index});
    }
    return true;
  }
  const std::string best = BestPlayText(g.session, j.best, j.bestValue);
  const std::string yours = YourPlayText(g.session, play, j.takenValue);
  // Returning before CountPlay keeps the held-back play out of the figures; the decision is
  // counted when a play is really made, whichever it is.
  if (g.session.coach.warn && !confirmed && g.session.coach.Major(j.bestValue - j.takenValue)) {
    ShowNotice(g, {best, yours, AgainText(g.session)});
    g.warnedPlay = play;
    return false;
  }
  CountPlay(g, j);
  const std::optional<std::string> index = IndexPlayLine(g, j);
  // A play made after its warning has been noticed already.
  if (!confirmed) {
    std::vector<std::string> lines{best, yours};
    if (index) lines.push_back(*index);
    ShowNotice(g, lines);
  }
  return true;
}

std::vector<std::string> PlayValueLines(const Session& s, const PlayValues& values) {
  std::vector<Play> plays;
  for (Play p : {Play::Hit, Play::Stand, Play::Double, Play::Split, Play::Surrender}) {
    if (values.Of(p)) plays.push_back(p);
  }
  // Stable: equal values keep the order Best prefers among them.
  std::stable_sort(plays.begin(), plays.end(), [&](Play a, Play b) { return *values.Of(a) > *values.Of(b); });
  // Words are padded to the longest one shown so the values line up: beside a six-letter word,
  // "Hit" gets three spaces and then the separating one.
  std::size_t width = 0;
  for (Play p : plays) width = std::max(width, AdviceWord(s, AdviceCode(p)).size());
  std::vector<std::string> lines;
  for (Play p : plays) {
    std::string word(AdviceWord(s, AdviceCode(p)));
    word.resize(width, ' ');
    lines.push_back(word + " " + ValueText(*values.Of(p)));
  }
  return lines;
}

void ShowPlayValues(BlackjackGame& g) {
  if (!g.session.coach.on) return;
  ShowNotice(g, PlayValueLines(g.session, ValuePlays(g.rules, CurrentDecision(g))));
}

Mistake BlackjackMistakeOf(const BlackjackGame& g, Play taken, Play best, double cost) {
  const BlackjackRound& r = g.round;
  BlackjackMistake b;
  // Must run before the play's card is dealt, since the hand is recorded as it stands now.
  for (const Card& card : r.hand) b.player.push_back(card.Number());
  b.upCard = r.upCard.Number();
  // Every card shown since the shuffle but the hand's and the up-card.
  for (int p = 1; p < g.nextCard && p <= g.shoe.Size(); ++p) {
    const int card = g.shoe.card[p].Number();
    const bool inPlay = card == b.upCard || card == r.holeCard.Number() ||
                        std::find(b.player.begin(), b.player.end(), card) != b.player.end();
    if (!inPlay) b.seen.push_back(card);
  }
  b.coins = r.coinsBet;
  b.taken = AdviceCode(taken);
  b.best = AdviceCode(best);
  b.splitHand = r.handInPlay != 0;
  Mistake m;
  m.machine = RecordedMachine::Blackjack;
  // Classic mistakes carry no table id; the drill likewise asks for them with an empty one.
  if (!g.rules.IsClassic()) m.table = g.rules.TableId();
  m.blackjack = std::move(b);
  m.cost = cost;
  return m;
}

void ClearCoachNotice(BlackjackGame& g) {
  g.coachCells.GiveBack(g.con);
  // Copy first, then reset. At the following key warnedPlay is empty, so this same copy also
  // withdraws a confirmation that was not used.
  g.confirmablePlay = g.warnedPlay;
  g.warnedPlay.reset();
}

void ClearCoachNoticeUnder(BlackjackGame& g, int row, int column) {
  constexpr int kCardRows = 7, kCardColumns = 9;
  // Even a partial overlap takes the whole notice down, and a pending warning moves on just as it
  // does at a key.
  if (g.coachCells.Covers(row, column, kCardRows, kCardColumns)) ClearCoachNotice(g);
}

}  // namespace zelvaro
