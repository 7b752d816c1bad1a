// The chart made for a table's rules: hard totals on the left, soft totals
// and pairs on the right, the dealer's up-card 2 to 10 and A across.
#include <string>
#include <string_view>

#include "chart/strategy_chart.h"

namespace zelvaro {
namespace {

constexpr int kLeftLabel = 1, kRightLabel = 42;
constexpr int kCellWidth = 3;  // "Dh" and a blank

// The up-cards in the chart's order: 2 .. 10, then the ace.
constexpr int kUpValues[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};

// Hit light red, stand light cyan, double light green, split yellow,
// surrender light magenta.
TextAttribute CellAttribute(ChartCell cell) {
  switch (cell) {
    case ChartCell::H: return 0x1c;
    case ChartCell::S: return 0x1b;
    case ChartCell::Dh:
    case ChartCell::Ds: return 0x1a;
    case ChartCell::P: return 0x1e;
    default: return 0x1d;
  }
}

void PrintAt(Console& con, int row, int column, std::string_view text) {
  con.SetCursor(row, column);
  con.PrintText(text);
}

void DrawHeading(Console& con, int row, int column, std::string_view heading) {
  con.SetAttribute(kTextAttribute);
  std::string line(heading);
  line.resize(6, ' ');
  line += "2  3  4  5  6  7  8  9  10 A";
  PrintAt(con, row, column, line);
}

template <typename Cells>
void DrawRow(Console& con, int row, int column, std::string label, const Cells& cells) {
  con.SetAttribute(kTextAttribute);
  label.resize(6, ' ');
  PrintAt(con, row, column, label);
  for (int up : kUpValues) {
    con.SetAttribute(CellAttribute(cells[up]));
    std::string text(CellText(cells[up]));
    text.resize(kCellWidth, ' ');
    con.PrintText(text);
  }
}

std::string PairLabel(int value) {
  const std::string card = value == 1 ? "A" : value == 10 ? "10" : std::to_string(value);
  return " " + card + "," + card;
}

}  // namespace

void ShowRulesChart(Console& con, const Session& s, const BlackjackRules& rules, const BasicChart& chart) {
  con.SetAttribute(kTextAttribute);
  con.ClearScreen();
  PrintAt(con, 1, 1, Say<std::string_view>(s, "BASIC STRATEGY", "ESTRATEGIA BASICA"));
  con.PrintClipped(1, 20, RulesLine(rules, s.language == kSpanish));
  DrawHeading(con, 2, kLeftLabel, Say<std::string_view>(s, "HARD", "DURA"));
  for (int t = 4; t <= 21; ++t) DrawRow(con, t - 1, kLeftLabel, " " + std::to_string(t), chart.hard[t]);
  DrawHeading(con, 2, kRightLabel, Say<std::string_view>(s, "SOFT", "BLANDA"));
  for (int t = 12; t <= 21; ++t) DrawRow(con, t - 9, kRightLabel, " " + std::to_string(t), chart.soft[t]);
  DrawHeading(con, 13, kRightLabel, Say<std::string_view>(s, "PAIRS", "PARES"));
  for (int v = 1; v <= 10; ++v) DrawRow(con, 13 + v, kRightLabel, PairLabel(v), chart.pair[v]);
  con.SetAttribute(kTextAttribute);
  // The legend under the hard totals, clear of the pairs.
  PrintAt(con, 22, 1, Say<std::string_view>(s, "H hit   S stand   P split", "H pegar   S parar   P dividir"));
  PrintAt(con, 23, 1, Say<std::string_view>(s, "Dh/Ds double, else hit/stand", "Dh/Ds doblar, si no pegar/parar"));
  PrintAt(con, 24, 1, Say<std::string_view>(s, "Rh/Rs/Rp surrender, else H/S/P", "Rh/Rs/Rp rendirse, si no H/S/P"));
  con.PrintCentred(25, 40, Say<std::string_view>(s, "Press any key to return", "Use cualquier tecla para continuar"));
  con.WaitAnyKey();
}

}  // namespace zelvaro
