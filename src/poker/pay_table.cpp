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

}  // namespace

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
