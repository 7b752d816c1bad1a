// The game in the browser: the page's screen, keys, tones and storage. When
// the game ends the page stays: any key starts it again.
#include <optional>
#include <sstream>
#include <string>

#include <emscripten/emscripten.h>

#include "blackjack/blackjack_rules.h"
#include "poker/poker_game.h"
#include "record/record_format.h"
#include "record/record_keeper.h"
#include "record/record_report.h"
#include "record/record_store.h"
#include "shell/random15.h"
#include "shell/session_summary.h"
#include "platform/web/page_bridge.h"
#include "platform/web/page_clock.h"
#include "platform/web/page_display.h"
#include "platform/web/page_keys.h"
#include "platform/web/page_options.h"
#include "platform/web/storage_files.h"
#include "zelvaro.h"

namespace zelvaro {
namespace {

// What runs now, for the page's panels: the session and its record.
struct Running {
  Session* session = nullptr;
  RecordKeeper* record = nullptr;
};
Running running;

std::string DateText(bool stamp) {
  char text[32] = {};
  zv_date_text(text, sizeof text, stamp ? 1 : 0);
  return text;
}

std::string PageOptionWords() {
  std::string words(64, '\0');
  for (;;) {
    const int length = zv_options(words.data(), static_cast<int>(words.size()));
    if (static_cast<std::size_t>(length) < words.size()) {
      words.resize(static_cast<std::size_t>(length));
      return words;
    }
    words.resize(static_cast<std::size_t>(length) + 1);
  }
}

// The coached session's summary, with what the record adds; nothing
// without the coach.
std::string SessionSummaryText(const Session& session, const RecordKeeper* record) {
  if (!session.coach.on) return {};
  const GameTables unloaded;  // the summary plays nothing
  std::ostringstream text;
  WriteSessionSummary(text, RegisteredMachines(unloaded), session);
  if (record != nullptr) WriteRecordSummary(text, *record, session);
  return text.str();
}

// What the page shows once the game has ended: the news in both languages
// and, for a coached session, its summary.
void ShowEnded(Ports ports, const Session& session, const RecordKeeper& record, bool summary) {
  Console con(ports);
  con.SetAttribute(kPlainAttribute);
  con.SetBorder(0);
  con.ClearScreen();
  con.ShowCursor(false);
  con.PrintClipped(2, 3, "The game has ended. Press any key to start it again.");
  con.PrintClipped(3, 3, "El juego ha terminado. Pulse una tecla para empezar de nuevo.");
  std::istringstream lines(summary ? SessionSummaryText(session, &record) : std::string());
  int row = 5;
  for (std::string line; row <= kRows && std::getline(lines, line); ++row) con.PrintClipped(row, 3, line);
  con.WaitAnyKey();
}

}  // namespace
}  // namespace zelvaro

extern "C" {
// The odds report as text, for the page's odds panel, with the sections of
// the game and rules the settings choose; kept for the next call that
// chooses the same.
EMSCRIPTEN_KEEPALIVE const char* zv_odds_report() {
  static std::optional<std::string> chosen;
  static std::string report;
  zelvaro::CommandLine odds = zelvaro::PageCommandLine(zelvaro::PageOptionWords());
  if (chosen == odds.game + '\n' + odds.rules) return report.c_str();
  chosen = odds.game + '\n' + odds.rules;
  odds.action = zelvaro::CommandAction::Odds;
  std::ostringstream out, err;
  zelvaro::AnswerCommandLine(odds, out, err);
  report = out.str() + err.str();
  return report.c_str();
}

// What --record prints, from the record in the page's storage.
EMSCRIPTEN_KEEPALIVE const char* zv_record_report() {
  static std::string report;
  zelvaro::StorageFiles files;
  zelvaro::Record record;
  if (auto text = files.Read(std::string(zelvaro::kRecordName))) {
    auto parsed = zelvaro::ParseRecord(*text);
    if (!parsed) return report = "The record in the page's storage is damaged or not a record.\n", report.c_str();
    record = std::move(*parsed);
  }
  std::ostringstream out;
  zelvaro::WriteRecordReport(out, record);
  report = out.str();
  return report.c_str();
}

// What --games lists, for the page's choice of Video Poker game.
EMSCRIPTEN_KEEPALIVE const char* zv_games_listing() {
  static const std::string listing = zelvaro::GamesListing();
  return listing.c_str();
}

// What --rules list shows, for the page's choice of blackjack rules.
EMSCRIPTEN_KEEPALIVE const char* zv_rules_listing() {
  static const std::string listing = zelvaro::RulesListText();
  return listing.c_str();
}

// The running session's summary as the end of the game would show it; empty
// while no round has been played with the coach.
EMSCRIPTEN_KEEPALIVE const char* zv_session_summary() {
  static std::string summary;
  const zelvaro::Running& now = zelvaro::running;
  const bool played = now.session != nullptr && !now.session->coach.tallies.empty();
  summary = played ? zelvaro::SessionSummaryText(*now.session, now.record) : std::string();
  return summary.c_str();
}
}

int main() {
  using namespace zelvaro;
  Session* playing = nullptr;
  PageDisplay display(playing);
  StorageFiles files;
  CommandLine options;
  int optionsSeen = -1;
  // The page's settings, read again whenever they have changed.
  auto takeUp = [&](bool atStart) {
    if (playing == nullptr) return;
    if (const int changed = zv_options_changed(); changed != optionsSeen) {
      optionsSeen = changed;
      options = PageCommandLine(PageOptionWords());
    }
    TakeUpOptions(options, *playing, running.record, atStart || display.AtMenu());
  };
  PageKeys keys([&] { takeUp(false); });
  PageClock clock;
  const TimeOfDay start = clock.Now();
  Random15 random(static_cast<std::uint32_t>(start.seconds * 100 + start.hundredths));
  const Ports ports{keys, display, clock, random, files};
  for (;;) {
    Session session;
    // Kept in the page's storage as the terminal keeps it in its file; read
    // anew for each game, as each run of the terminal's reads it.
    RecordKeeper record(files, DateText(false), DateText(true), "the page's storage");
    running = Running{&session, &record};
    playing = &session;
    optionsSeen = -1;
    takeUp(true);
    // The Video Poker game and the blackjack rules are the run's, as the
    // command line's are: a new choice is played from the next start.
    std::string error;
    const std::optional<PokerGame> game =
        options.game.empty() ? ClassicGame() : ReadPokerGame(options.game, error);
    const std::optional<BlackjackRules> rules = options.rules.empty() ? ClassicRules() : ParseRules(options.rules).rules;
    const int status = RunZelvaro(ports, session, game.value_or(ClassicGame()), rules.value_or(ClassicRules()));
    ShowEnded(ports, session, record, status == 0);
  }
}
