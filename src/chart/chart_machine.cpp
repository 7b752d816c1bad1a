/*
 * Builds a menu entry whose play callback decides, each time it runs, which strategy chart to
 * show.
 */
#include "chart/chart_machine.h"

#include "chart/strategy_chart.h"

namespace zelvaro {

Machine StrategyChartMachine(const BlackjackRules& rules, const std::optional<BasicChart>* chart) {
  return {
      .id = "chart",
      .name = "Blackjack Strategy",
      .play =
          [rules, chart](Console& con, Session& session) {
            // Classic rules, a null pointer or an empty chart all lead to the classic chart.
            if (!rules.IsClassic() && chart != nullptr && chart->has_value()) {
              ShowRulesChart(con, session, rules, **chart);
            } else {
              ShowStrategyChart(con, session);
            }
          },
      .summary = {},
      .odds = {},
  };
}

}  // namespace zelvaro
