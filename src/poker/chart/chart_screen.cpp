/*
 * Shows the chart over the machine's screen and turns its pages by key. ShowPokerChart saves the
 * cells and the attribute, then draws a page and waits for a key in turn until one other than Down
 * or Up ends the loop, and puts both back. DrawPage keeps nothing between calls: it clears the
 * screen and draws everything again from the page and marked line it is given, both counted from
 * 0.
 */
#include "poker/chart/chart_screen.h"

#include <cstdio>
#include <string>

#include "poker/chart/chart_coach.h"
#include "poker/odds/poker_chart_game.h"
#include "shell/report_format.h"
#include "shell/saved_cells.h"

namespace zelvaro {
namespace {

constexpr int kCoachTier = kChartTiers - 1;
// The 20 lines of a page fill rows 4 to 23, between the headings on rows 1 and 2 and the footers
// on 24 and 25; a larger page would run into the footers.
constexpr int kFirstLineRow = 4;
constexpr int kLineColumn = 5;
constexpr TextAttribute kHeadingAttribute = 0x1e;  // yellow, as the chart's split pairs
constexpr TextAttribute kLineAttribute = 0x1b;     // light cyan
constexpr TextAttribute kMarkedAttribute = 0x4f;   // the hand's line: white on red

void DrawPage(Console& con, const Session& session, const PokerGame& game, const PokerChart& chart, int coinsBet,
              int page, int marked) {
  const ChartTier& tier = chart.tiers[kCoachTier];
  const int lines = int(tier.lines.size());
  // Rounds up, so a part page counts: 45 lines give 64 / 20 = 3 pages, 40 lines give 59 / 20 = 2.
  // ShowPokerChart works it out the same way, and the two must agree for the footer to match the
  // keys.
  const int pages = (lines + kChartLinesPerPage - 1) / kChartLinesPerPage;
  con.SetAttribute(kTextAttribute);
  con.ClearScreen();
  con.SetAttribute(kHeadingAttribute);
  const std::string coins = std::to_string(coinsBet == kMaxCoins ? kMaxCoins : 1);
  con.PrintCentred(1, 40, Say(session, "STRATEGY CHART, " + game.name, "TABLA DE ESTRATEGIA, " + game.name));
  con.SetAttribute(kTextAttribute);
  con.PrintCentred(2, 40,
                   Say<std::string>(session, "Keep the first line your hand has; of two ways, the better",
                                    "Mantenga la primera linea que tenga su mano; de dos, la mejor"));
  for (int row = 0; row < kChartLinesPerPage; ++row) {
    const int line = page * kChartLinesPerPage + row;
    // The last page may be short; its other rows stay blank from the clearing above.
    if (line >= lines) break;
    char number[16];
    std::snprintf(number, sizeof number, "%2d  ", line + 1);
    // A marked line of -1 matches no line, so nothing is highlighted.
    con.SetAttribute(line == marked ? kMarkedAttribute : kLineAttribute);
    con.SetCursor(kFirstLineRow + row, kLineColumn);
    con.PrintText(number + LineText(chart, tier.lines[line], session.language));
  }
  con.SetAttribute(kTextAttribute);
  const std::string played = PercentText(tier.returnPerCoin), best = PercentText(chart.bestReturnPerCoin);
  con.PrintCentred(24, 40,
                   Say(session, "Played by this chart " + played + ", with the best hold " + best,
                       "Jugando con esta tabla " + played + ", con el mejor juego " + best));
  const std::string pageText = std::to_string(page + 1) + "/" + std::to_string(pages);
  con.PrintCentred(25, 40,
                   pages > 1 ? Say(session, "Page " + pageText + ": [Down] [Up] turn, other keys return",
                                   "Pagina " + pageText + ": [Abajo] [Arriba] pasan, otra tecla vuelve")
                             : Say<std::string>(session, "Press any key to return",
                                                "Use cualquier tecla para continuar"));
}

}  // namespace

void ShowPokerChart(Console& con, const Session& session, const PokerGame& game, int coinsBet,
                    const std::optional<PokerHand>& dealt) {
  const PokerChart& chart = ChartOfGame(game, coinsBet);
  // The place counts lines from 1, the pages from 0; without a hand -1 stands for no mark.
  const int marked = dealt ? ChartPlaceOf(session, game, *dealt, coinsBet).line - 1 : -1;
  const int lines = int(chart.tiers[kCoachTier].lines.size());
  const int pages = (lines + kChartLinesPerPage - 1) / kChartLinesPerPage;
  SavedCells machine;
  // Every row is kept before the first DrawPage, which clears the whole screen.
  for (int row = 1; row <= kRows; ++row) machine.Keep(con, row, 1, kColumns);
  const TextAttribute attribute = con.Attribute();
  // Opens on the page of the marked line: index 27 is on page 1, shown as 2. Without a mark it
  // opens on the first.
  int page = marked > 0 ? marked / kChartLinesPerPage : 0;
  for (;;) {
    DrawPage(con, session, game, chart, coinsBet, page, marked);
    const Key key = con.WaitKey();
    if (key == keys::Down && page + 1 < pages) {
      ++page;
    } else if (key == keys::Up && page > 0) {
      --page;
    } else if (key != keys::Down && key != keys::Up) {
      // Down on the last page and Up on the first do not get here; they only draw the same page
      // again.
      break;
    }
  }
  machine.GiveBack(con);
  // The attribute is not among the cells, so it is put back separately for the caller's next text.
  con.SetAttribute(attribute);
}

}  // namespace zelvaro
