/*
 * Builds the shell's entry for blackjack from functions that play a visit, write the decision
 * summary and write the odds section. The play function holds the advice tables by reference,
 * without copying them.
 */
#include "blackjack/blackjack_machine.h"

#include "blackjack/odds/blackjack_odds_report.h"
#include "blackjack/play_blackjack.h"
#include "shell/session_summary.h"

namespace zelvaro {

Machine BlackjackMachine(const AdviceTables& advice) {
  return {
      .id = kBlackjackId,
      .name = "Video Blackjack",
      .play = [&advice](Console& con, Session& session) { PlayBlackjack(con, session, advice); },
      .summary =
          [](std::ostream& out, const MachineTally& tally, Language language) {
            WriteDecisionLine(out, tally.decisions,
                              {"best play in", "decision", "decisions", "mejor jugada en", "decision", "decisiones"},
                              language);
          },
      .odds = [](std::ostream& out) { return WriteBlackjackOddsReport(out); },
  };
}

}  // namespace zelvaro
