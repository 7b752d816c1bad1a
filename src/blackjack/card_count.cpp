/*
 * Recounts the Hi-Lo count from the shoe itself each time, from position 1 up to nextCard, so no
 * stored count has to be reset at a shuffle. AskRunningCount compares the player's answer with
 * that count, tallies it, and shows the true count worked out from DecksLeft. The table id
 * functions build the names under which counting results are tallied.
 */
#include "blackjack/card_count.h"

#include <cmath>
#include <cstdio>

#include "blackjack/blackjack_table.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

constexpr int kQuestionRow = 5, kQuestionColumn = 50;
constexpr int kCountLength = 4;  // "-123"

}  // namespace

// Rank 1 and ranks 10 to 13 fall through to -1. A full deck has 20 cards on each side, so it sums
// to nought.
int HiLo(int rank) {
  if (rank >= 2 && rank <= 6) return 1;
  if (rank >= 7 && rank <= 9) return 0;
  return -1;
}

int RunningCount(const BlackjackGame& g, bool holeShown) {
  int count = 0;
  for (int p = 1; p < g.nextCard && p <= g.shoe.Size(); ++p) count += HiLo(g.shoe.card[p].rank);
  // The loop has already added the hole card, so it is taken out again while face down. Before the
  // round's first card is dealt there is none among the cards added.
  if (!holeShown && g.nextCard > g.round.firstPosition) count -= HiLo(g.round.holeCard.rank);
  return count;
}

double DecksLeft(const BlackjackGame& g) {
  const int left = g.shoe.Size() - (g.nextCard - 1);
  // With 39 of 52 cards left, 1.5 halves round to 2, which is one deck. The floor of one half
  // keeps the true count from dividing by nought.
  const double halves = std::round(2.0 * left / kDeckSize);
  return std::max(halves, 1.0) / 2;
}

std::string TrueCountText(int running, double decksLeft) {
  char text[16];
  std::snprintf(text, sizeof text, "%+.1f", running / decksLeft);
  return text;
}

void AskRunningCount(BlackjackGame& g) {
  Console& con = g.con;
  const Session& s = g.session;
  if (!s.coach.on || !s.coach.count || g.nextCard <= 1) return;
  if (!s.coach.warn && con.Random(5) != 1) return;
  const std::string question = Say<std::string>(s, "Running count ? ", "Cuenta ? ");
  WriteTableText(con, kQuestionRow, kQuestionColumn, question);
  con.ShowCursor(true);
  con.SetCursor(kQuestionRow, kQuestionColumn + static_cast<int>(question.size()));
  const std::string answer = con.ReadLine(kCountLength);
  con.ShowCursor(false);
  const int running = RunningCount(g, true);
  // An empty answer is wrong even when the count is nought.
  const bool right = !answer.empty() && ValueOf(answer) == running;
  MachineTally& tally = g.session.coach.TallyOf(kCountTableId);
  ++tally.decisions.judged;
  if (right) ++tally.decisions.best;
  con.SetAttribute(kBlankAttribute);
  con.Blank(kQuestionRow, kQuestionColumn, 31);
  const std::string verdict = std::string(right ? Say<std::string_view>(s, "RIGHT", "BIEN") : Say<std::string_view>(s, "NO", "NO")) +
                              " " + (running > 0 ? "+" : "") + std::to_string(running) +
                              Say<std::string>(s, "  TRUE ", "  REAL ") + TrueCountText(running, DecksLeft(g));
  // Kept after the question is blanked and before the verdict is written, so neither text is among
  // the kept cells.
  g.coachCells.Keep(con, kQuestionRow, kQuestionColumn, static_cast<int>(verdict.size()));
  WriteTableText(con, kQuestionRow, kQuestionColumn, verdict);
}

std::string IndexTableId(const BlackjackRules& rules) {
  const std::string& table = rules.TableId();
  const std::size_t colon = table.find(':');
  return colon == std::string::npos ? "count-index" : "count-index" + table.substr(colon);
}

std::string DeviationTableId(const BlackjackRules& rules, const Decision& d, char chart, char best) {
  const auto card = [](int value) { return value == kAceValue ? std::string("a") : std::to_string(value); };
  // The pair test comes first: 8,8 is filed as p8 and not h16, two aces as pa and not s12.
  const std::string row = d.canSplit        ? "p" + card(d.pairValue)
                          : d.hand.Soft()   ? "s" + std::to_string(d.hand.Total())
                                            : "h" + std::to_string(d.hand.Total());
  const auto lower = [](char play) { return std::string(1, static_cast<char>(play - 'A' + 'a')); };
  const std::string index = IndexTableId(rules);
  const std::size_t colon = index.find(':');
  return "count-index." + row + "." + card(ValueOfRank(d.upRank)) + "." + lower(chart) + "." + lower(best) +
         (colon == std::string::npos ? "" : index.substr(colon));
}

}  // namespace zelvaro
