/*
 * Packs keno for the shell as two callbacks, one that plays a visit and one that writes the odds
 * with a table loaded at that moment.
 */
#include "keno/keno_machine.h"

#include "keno/odds/keno_odds_report.h"
#include "keno/play_keno.h"

namespace zelvaro {

Machine KenoMachine(const KenoPayTable& pays) {
  return {
      .id = kKenoId,
      .name = "Video Keno",
      .play = [&pays](Console& con, Session& session) { PlayKeno(con, session, pays); },
      .summary = {},
      .odds = [](std::ostream& out) { return WriteKenoOddsReport(out, LoadKenoPayTable()); },
  };
}

}  // namespace zelvaro
