#include "poker/pay_table.h"

#include <string>

#include "poker/poker_screen.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

struct Place {
  int row;
  int column;
};

// English: three rows of three lines; Spanish, with its longer labels: two
// columns, the ninth line alone on the last row.
constexpr std::array<Place, kPayLineCount> kEnglishPlaces{{
    {19, 5}, {19, 30}, {19, 55}, {21, 5}, {21, 30}, {21, 55}, {23, 5}, {23, 30}, {23, 55},
}};
constexpr std::array<Place, kPayLineCount> kSpanishPlaces{{
    {19, 5}, {19, 45}, {20, 5}, {20, 45}, {21, 5}, {21, 45}, {22, 5}, {22, 45}, {23, 5},
}};

std::string ValueText(int coins) {
  std::string text = NumberText(coins);
  return std::string(text.size() < 5 ? 5 - text.size() : 0, ' ') + text;
}

// Any other game: a label of at most 16 characters, "= " and the value,
// three to a row; three rows or fewer leave a blank row between rows, as the
// classic box does.
constexpr int kLabelWidth = 16;
constexpr std::array<int, 3> kGameColumns{5, 30, 55};

std::string GameLabel(const Session& session, const PayLineName& name) {
  std::string label(Say(session, name.english, name.spanish));
  label.resize(kLabelWidth, ' ');
  return label + "= ";
}

}  // namespace

void ShowPayTable(Console& con, const Session& session, const PokerGame& game, int coinsBet) {
  if (game.table == kPokerPresets[0].table) {
    ShowPayTable(con, session, coinsBet);
    return;
  }
  const FamilyRules& rules = RulesOf(game.table.family);
  const int rows = (rules.lineCount + 2) / 3;
  const int step = rows <= 3 ? 2 : 1;
  con.SetAttribute(kBoxAttribute);
  for (int line = 0; line < rules.lineCount; ++line) {
    con.SetCursor(19 + line / 3 * step, kGameColumns[line % 3]);
    con.PrintText(GameLabel(session, rules.lines[line]));
    con.PrintText(ValueText(game.table.PayPerCoin(line, coinsBet) * coinsBet));
  }
}

void ShowPayTable(Console& con, const Session& session, int coinsBet) {
  con.SetAttribute(kBoxAttribute);
  const auto& places = Say(session, kEnglishPlaces, kSpanishPlaces);
  for (int line = 0; line < kPayLineCount; ++line) {
    con.SetCursor(places[line].row, places[line].column);
    con.PrintText(Say(session, kPayLines[line].english, kPayLines[line].spanish));
    con.PrintText(ValueText(PayPerCoin(line, coinsBet) * coinsBet));
  }
}

}  // namespace zelvaro
