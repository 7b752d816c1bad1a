// The game in the browser: the page's screen, keys, tones and storage. When
// the game ends the page stays: any key starts it again.
#include <sstream>
#include <string>

#include <emscripten/emscripten.h>

#include "shell/random15.h"
#include "shell/session_summary.h"
#include "platform/web/page_bridge.h"
#include "platform/web/page_clock.h"
#include "platform/web/page_display.h"
#include "platform/web/page_keys.h"
#include "platform/web/storage_files.h"
#include "zelvaro.h"

namespace zelvaro {
namespace {

// What the page shows once the game has ended: the news in both languages
// and, for a coached session, its summary.
void ShowEnded(Ports ports, const Session& session, bool summary) {
  Console con(ports);
  con.SetAttribute(kPlainAttribute);
  con.SetBorder(0);
  con.ClearScreen();
  con.ShowCursor(false);
  con.PrintClipped(2, 3, "The game has ended. Press any key to start it again.");
  con.PrintClipped(3, 3, "El juego ha terminado. Pulse una tecla para empezar de nuevo.");
  if (summary) {
    const GameTables unloaded;  // the summary plays nothing
    std::ostringstream text;
    WriteSessionSummary(text, RegisteredMachines(unloaded), session);
    std::istringstream lines(text.str());
    int row = 5;
    for (std::string line; row <= kRows && std::getline(lines, line); ++row) con.PrintClipped(row, 3, line);
  }
  con.WaitAnyKey();
}

}  // namespace
}  // namespace zelvaro

extern "C" {
// The odds report as text, for the page's odds panel; computed at the first
// call, kept for the next ones.
EMSCRIPTEN_KEEPALIVE const char* zv_odds_report() {
  static const std::string report = [] {
    zelvaro::CommandLine odds;
    odds.action = zelvaro::CommandAction::Odds;
    std::ostringstream out, err;
    zelvaro::AnswerCommandLine(odds, out, err);
    return out.str() + err.str();
  }();
  return report.c_str();
}
}

int main() {
  using namespace zelvaro;
  Session* playing = nullptr;
  PageDisplay display(playing);
  PageKeys keys(playing);
  PageClock clock;
  StorageFiles files;
  const TimeOfDay start = clock.Now();
  Random15 random(static_cast<std::uint32_t>(start.seconds * 100 + start.hundredths));
  const Ports ports{keys, display, clock, random, files};
  for (;;) {
    Session session;
    session.coach.on = zv_coach_on() != 0;
    playing = &session;
    const int status = RunZelvaro(ports, session);
    ShowEnded(ports, session, status == 0 && session.coach.on);
  }
}
