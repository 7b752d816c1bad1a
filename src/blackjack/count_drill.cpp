/*
 * Deals most of a shuffled shoe one card at a time onto the same spot, adds up the Hi-Lo count on
 * the way, then asks for it and times the whole. It reads the shoe by position and leaves nextCard
 * and the round's hands alone. The pace is held by PlayCountDrills and passed by reference, so a
 * speed the player sets carries over to the next drill. Esc during the deal leaves before anything
 * is tallied; Esc at the result leaves after.
 */
#include "blackjack/count_drill.h"

#include <algorithm>
#include <cstdio>

#include "blackjack/blackjack_table.h"
#include "blackjack/card_count.h"
#include "blackjack/deal_card.h"
#include "record/record_keeper.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

constexpr int kCardRow = 9, kCardColumn = 36;
constexpr int kStatusRow = 17, kAnswerRow = 19;
constexpr int kSlice = 50;  // ms between looks at the keyboard
constexpr int kFastest = 100, kSlowest = 3000;

// The result is in hundredths of a second, of which a day has 8640000.
int SecondsOf(TimeOfDay t) { return t.seconds * 100 + t.hundredths; }

void ShowStatus(BlackjackGame& g, int shown, int dealt, int pace) {
  char line[64];
  std::snprintf(line, sizeof line, "%d / %d   %.2f s", shown, dealt, pace / 1000.0);
  g.con.SetAttribute(kBlankAttribute);
  g.con.Blank(kStatusRow, 1, 80);
  g.con.SetAttribute(kTextAttribute);
  g.con.PrintCentred(kStatusRow, 40, line);
}

// The pace's wait, the keys that change it taken meanwhile; false on Esc.
bool WaitPace(BlackjackGame& g, int& pace) {
  // The pace is read again at each slice, so a key changes the wait already running. Waits round
  // up to whole slices: a pace of 640 takes 13 slices, 650 ms.
  for (int waited = 0; waited < pace; waited += kSlice) {
    g.con.Delay(kSlice);
    while (g.con.KeyWaiting()) {
      const Key key = g.con.ReadKey();
      if (key == keys::Esc) return false;
      // Each press changes the pace by a fixed ratio, 1000 to 800 and back to 1000, within the two
      // limits.
      if (key == '+') pace = std::max(kFastest, pace * 4 / 5);
      if (key == '-') pace = std::min(kSlowest, pace * 5 / 4);
    }
  }
  return true;
}

// One drill; false when the player stops it with Esc.
bool PlayCountDrill(BlackjackGame& g, int& pace) {
  Console& con = g.con;
  const Session& s = g.session;
  con.SetAttribute(kTextAttribute);
  con.ClearScreen();
  DrawBlackjackTable(con, s);
  con.PrintCentred(1, 40, Say<std::string_view>(s, "COUNT DRILL", "PRACTICA DE CUENTA"));
  con.PrintCentred(21, 40, Say<std::string_view>(s, "[+] faster   [-] slower   [Esc] stop",
                                                 "[+] mas rapido   [-] mas lento   [Esc] parar"));
  ShuffleShoe(con, g.shoe);
  // A whole shoe always counts nought: one to ten cards stay in it.
  const int dealt = g.shoe.Size() - con.Random(10);
  const TimeOfDay start = con.Now();
  int running = 0;
  for (int p = 1; p <= dealt; ++p) {
    DrawCard(con, g.shoe.card[p], kCardRow, kCardColumn);
    running += HiLo(g.shoe.card[p].rank);
    ShowStatus(g, p, dealt, pace);
    if (!WaitPace(g, pace)) return false;
  }
  con.SetAttribute(kBlankAttribute);
  con.Blank(21, 1, 80);
  const std::string question = Say<std::string>(s, "Running count ? ", "Cuenta ? ");
  WriteTableText(con, kAnswerRow, 28, question);
  con.ShowCursor(true);
  con.SetCursor(kAnswerRow, 28 + static_cast<int>(question.size()));
  const std::string answer = con.ReadLine(4);
  con.ShowCursor(false);
  // Adding a day before the remainder carries a drill over midnight: from 8639000 to 500 gives
  // 1500, or 15 seconds. The time taken to type the answer is included.
  const double seconds = ((SecondsOf(con.Now()) - SecondsOf(start) + 8640000) % 8640000) / 100.0;
  const bool right = !answer.empty() && ValueOf(answer) == running;
  MachineTally& tally = g.session.coach.TallyOf(kCountDrillTableId);
  ++tally.decisions.judged;
  if (right) ++tally.decisions.best;
  tally.decisions.coinsCost += seconds;
  tally.coinsBet += dealt;  // the cards, for the seconds a deck
  // Scaled to a full deck so that drills of different lengths compare: 60 seconds for 48 cards is
  // noted as 65.
  if (RecordKeeper* record = RecordOf(g.session)) record->NoteCountDrill(seconds * kDeckSize / dealt);
  RecordRound(g.session);
  char result[80];
  std::snprintf(result, sizeof result, "%s %+d   %.0f s", right ? Say<const char*>(s, "RIGHT", "BIEN") : "NO", running,
                seconds);
  WriteTableText(con, kAnswerRow + 1, 28, result);
  WriteTableText(con, 22, 28, Say<std::string_view>(s, "Any key: again  [Esc] quit", "Otra: cualquier tecla  [Esc] salir"));
  return con.WaitKey() != keys::Esc;
}

}  // namespace

void PlayCountDrills(BlackjackGame& g) {
  int pace = 1000;
  while (PlayCountDrill(g, pace)) {
  }
}

}  // namespace zelvaro
