#include "keno/pick_spots.h"

#include <string>

#include "keno/keno_coach.h"
#include "keno/keno_screen.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

// The first key is echoed at column 40 and the typed rest from column 41;
// four columns are blanked after the entry, so the rest holds three at most.
constexpr int kEntryColumn = 40;
constexpr int kEntryWidth = 4;

// The number that the first key begins, or 0 when the entry grows too long
// and is dropped. The first key cannot be taken back: an entry out of range
// asks only for the rest of the number again. A lone "0" leaves the game.
Visit EnterSpotNumber(Console& con, const Key& first, int& number) {
  for (;;) {
    con.SetCursor(20, kEntryColumn + 1);
    std::string entry = first.Text() + con.ReadLine(kEntryWidth - 1);
    con.SetAttribute(kTextAttribute);
    con.Blank(20, kEntryColumn, kEntryWidth);
    if (entry == "0") return Visit::Leaves;
    number = 0;
    if (entry.size() > 2) return Visit::GoesOn;
    int value = ValueOf(entry);
    if (value >= 1 && value <= kBoardSize) {
      number = value;
      return Visit::GoesOn;
    }
  }
}

}  // namespace

Visit PickSpots(Console& con, const Session& session, KenoSpots& spots) {
  spots.count = 0;
  ShowPrompt(con, 18, Say<std::string>(session, "PICK YOUR SPOTS (1-10)", "ESCOJA SU LUGAR (1-10)"));
  con.ShowCursor(false);
  Key answered;  // the key that answered a warning, acted on here
  while (spots.count < kMaxSpots) {
    Key first = answered.empty() ? UpperCase(con.WaitKey()) : answered;
    answered = Key();
    if (first == '*') {
      const auto answer = WarnOfRepeatedSpots(con, session, spots);
      if (!answer || *answer == keys::Enter) break;
      answered = *answer;
      continue;
    }
    if (first == keys::Esc) return Visit::Leaves;
    // Printed like the rest of the entry: Enter moves the cursor and leaves
    // no glyph; the entry starts at its own column anyway.
    con.SetAttribute(kTextAttribute);
    con.SetCursor(20, kEntryColumn);
    con.PrintText(first.Text());
    int number = 0;
    if (EnterSpotNumber(con, first, number) == Visit::Leaves) return Visit::Leaves;
    if (number == 0) continue;
    spots.spot[spots.count++] = number;
    MarkNumber(con, number, kPickedAttribute, MarkUse::Picking);
    con.SetAttribute(kTextAttribute);
  }
  BlankPromptRow(con);
  ClearKenoMessages(con);
  return Visit::GoesOn;
}

Visit AskKeepSpots(Console& con, const Session& session, KenoSpots& spots) {
  ShowPrompt(con, 20, Say<std::string>(session, "     Keep same spots ? ", "Mantener el mismo lugar?"));
  Key key = UpperCase(con.WaitKey());
  BlankPromptRow(con);
  if (key == keys::Esc) return Visit::Leaves;
  if (key == 'N') {
    ClearPayRows(con);
    ShowKenoHelp(con, session);
    return PickSpots(con, session, spots);
  }
  for (int i = 0; i < spots.count; ++i) MarkNumber(con, spots.spot[i], kPickedAttribute, MarkUse::Kept);
  return Visit::GoesOn;
}

}  // namespace zelvaro
