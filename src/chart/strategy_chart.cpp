// The Blackjack Strategy chart: fixed text, one row per player hand, the
// dealer's up-card 2 to 10 and A across.
#include "chart/strategy_chart.h"

#include <string_view>

#include "chart/chart_rows.h"

namespace zelvaro {
namespace {

// How one play is shown: its colour in the grid, and the screen row and texts of its legend line.
struct Letter {
  char letter;
  TextAttribute attribute;
  int legendRow;
  std::string_view english;
  std::string_view spanish;
};

// Hit light red, stand light cyan, double down light green, split yellow.
constexpr Letter kLetters[] = {
    {'H', 0x1c, 3, "         H = HIT", "          H = PEGAR"},
    {'S', 0x1b, 9, "         S = STAND", "          S = PARAR"},
    {'D', 0x1a, 6, "         D = DOUBLE DOWN", "          D = DOBLE JUDADA"},
    {'P', 0x1e, 12, "         P = SPLIT PAIR", "          P = PAR DIVIDIO"},
};

// A letter that is not in the table gets the colour of a hit.
const Letter& LetterOf(char c) {
  for (const Letter& l : kLetters) {
    if (l.letter == c) return l;
  }
  return kLetters[0];
}

void DrawChartRow(Console& con, const Session& session, int row, const ChartRow& chart) {
  con.SetAttribute(kTextAttribute);
  con.SetCursor(row, chart.labelColumn);
  con.PrintText(chart.label);
  // Pads so that the first letter lands in column 17, under the heading's 2: a label of 6
  // characters from column 4 gets 7 blanks. Column plus length must not pass 17, because the
  // subtraction is unsigned and would wrap to a huge count.
  con.PrintText(std::string(17 - chart.labelColumn - chart.label.size(), ' '));
  for (std::size_t i = 0; i < chart.letters.size(); ++i) {
    con.SetAttribute(LetterOf(chart.letters[i]).attribute);
    con.PrintText(std::string(1, chart.letters[i]));
    // Letters stand 4 columns apart, as in the heading, so the tenth is in column 53.
    if (i + 1 < chart.letters.size()) con.PrintText("   ");
  }
  // A legend line continues from the cursor after the last letter, so it must be printed last; its
  // own leading blanks make the gap.
  for (const Letter& l : kLetters) {
    if (l.legendRow != row) continue;
    con.SetAttribute(l.attribute);
    con.PrintText(Say(session, l.english, l.spanish));
  }
}

}  // namespace

void ShowStrategyChart(Console& con, const Session& session) {
  con.SetAttribute(kTextAttribute);
  con.ClearScreen();
  con.SetCursor(1, 5);
  con.PrintText(Say<std::string_view>(session, "YOUR                   DEALER'S UP-CARD",
                                      " LA                    DEALER'S UP-CARD"));
  con.SetCursor(2, 5);
  con.PrintText(Say<std::string_view>(session, "HAND        2   3   4   5   6   7   8   9  10   A",
                                      "MANO        2   3   4   5   6   7   8   9  10   A"));
  // The 21 chart rows end on row 23, clear of the prompt on row 25. Legend rows are screen rows,
  // so they stay put when chart rows are reordered.
  int row = 3;
  for (const ChartRow& chart : kChartRows) DrawChartRow(con, session, row++, chart);
  con.SetAttribute(kTextAttribute);
  con.PrintCentred(25, 40, Say<std::string_view>(session, "Press any key to return",
                                                 "Use cualquier tecla para continuar"));
  con.WaitAnyKey();
}

}  // namespace zelvaro
