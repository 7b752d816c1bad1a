/*
 * Builds the menu entry for one blackjack table, binding the rules, the classic advice and an
 * optional chart into the callbacks that play it, sum up its decisions and report its odds.
 */
#include "blackjack/blackjack_machine.h"

#include "blackjack/odds/blackjack_odds_report.h"
#include "blackjack/play_blackjack.h"
#include "shell/session_summary.h"

namespace zelvaro {

Machine BlackjackMachine(const AdviceTables& advice, const BlackjackRules& rules,
                         const std::optional<BasicChart>* chart) {
  return {
      .id = rules.IsClassic() ? kBlackjackId : std::string_view(rules.TableId()),
      .name = "Video Blackjack",
      .play =
          [&advice, rules, chart](Console& con, Session& session) {
            // Looked up on entering the game, not when the entry is built, because the chart may
            // be filled in between; null stands for no chart.
            const BasicChart* made = chart != nullptr && chart->has_value() ? &**chart : nullptr;
            PlayBlackjack(con, session, advice, rules, rules.IsClassic() ? nullptr : made);
          },
      .summary =
          [](std::ostream& out, const MachineTally& tally, Language language) {
            WriteDecisionLine(out, tally.decisions,
                              {"best play in", "decision", "decisions", "mejor jugada en", "decision", "decisiones"},
                              language);
          },
      .odds = [rules](std::ostream& out) { return WriteBlackjackOddsReport(out, rules); },
  };
}

}  // namespace zelvaro
