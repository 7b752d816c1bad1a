/*
 * Builds a menu entry whose play callback shows the strategy chart; its summary and odds stay
 * empty.
 */
#include "chart/chart_machine.h"

#include "chart/strategy_chart.h"

namespace zelvaro {

Machine StrategyChartMachine() {
  return {
      .id = "chart",
      .name = "Blackjack Strategy",
      .play = [](Console& con, Session& session) { ShowStrategyChart(con, session); },
      .summary = {},
      .odds = {},
  };
}

}  // namespace zelvaro
