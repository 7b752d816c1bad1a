#include "keno/pick_spots.h"

#include <string>
#include <string_view>

#include "keno/keno_screen.h"
#include "shell/cp437.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

const Key kEscKey(1, kEsc);

// The first key is echoed at column 40 and the typed rest from column 41;
// four columns are blanked after the entry, so the rest holds three at most.
constexpr int kEntryColumn = 40;
constexpr int kEntryWidth = 4;

void WritePrompt(Console& con, int column, const std::string& text) {
  con.SetAttribute(0x1f);
  con.SetCursor(20, column);
  con.PrintText(text);
}

}  // namespace

int AskKenoCoins(Console& con, Session& session) {
  WritePrompt(con, 23, Cp437(Say<std::string>(session, "  How many coins (1-5) ?", "¿Cuantas monedos? (1-5)")));
  int coins = 0;
  while (coins == 0) {
    con.DiscardWaitingKeys();
    Key key = UpperCase(con.WaitKey());
    if (key == kEscKey) LeaveKeno(con, session);
    int value = ValueOf(key);
    if (value >= 1 && value <= 5) coins = value;
  }
  con.SetAttribute(0x11);
  con.Blank(20, 25, 25);
  con.SetAttribute(0x1f);
  con.SetCursor(17, 67);
  con.PrintNumber(coins);
  return coins;
}

void PickSpots(Console& con, Session& session, KenoSpots& spots) {
  spots.count = 0;
  WritePrompt(con, 18, Say<std::string>(session, "PICK YOUR SPOTS (1-10)", "ESCOJA SU LUGAR (1-10)"));
  con.ShowCursor(false);
  for (;;) {
    Key first = UpperCase(con.WaitKey());
    if (first == "*") {
      BlankPromptRow(con);
      break;
    }
    if (first == kEscKey) LeaveKeno(con, session);
    // Shown as a glyph, like the rest of the entry: a control key must not
    // move the cursor.
    con.SetAttribute(0x1f);
    con.PrintClipped(20, kEntryColumn, first);
    // The first key cannot be taken back: an entry out of range asks only
    // for the rest of the number again.
    bool startAgain = false;
    int number = 0;
    while (!startAgain && number == 0) {
      con.SetCursor(20, kEntryColumn + 1);
      std::string entry = first + con.ReadLine(kEntryWidth - 1);
      con.SetAttribute(0x1f);
      con.Blank(20, kEntryColumn, kEntryWidth);
      if (entry == "0") LeaveKeno(con, session);
      if (entry.size() > 2) {
        startAgain = true;
      } else if (int value = ValueOf(entry); value >= 1 && value <= kBoardSize) {
        number = value;
      }
    }
    if (startAgain) continue;
    spots.spot[spots.count++] = number;
    MarkNumber(con, number, 0x24, MarkUse::Picking);
    con.SetAttribute(0x1f);
    if (spots.count == kMaxSpots) {
      BlankPromptRow(con);
      break;
    }
  }
  ClearKenoMessages(con);
}

void AskKeepSpots(Console& con, Session& session, KenoSpots& spots) {
  WritePrompt(con, 20, Say<std::string>(session, "     Keep same spots ? ", "Mantener el mismo lugar?"));
  Key key = UpperCase(con.WaitKey());
  BlankPromptRow(con);
  if (key == kEscKey) LeaveKeno(con, session);
  if (key == "N") {
    ClearPayRows(con);
    ShowKenoHelp(con, session);
    PickSpots(con, session, spots);
    return;
  }
  for (int i = 0; i < spots.count; ++i) MarkNumber(con, spots.spot[i], 0x24, MarkUse::Kept);
}

}  // namespace zelvaro
