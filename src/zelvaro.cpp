#include "zelvaro.h"

#include "blackjack/blackjack_machine.h"
#include "chart/chart_machine.h"
#include "keno/keno_machine.h"
#include "poker/analyze_hand.h"
#include "poker/chart/chart_text.h"
#include "poker/poker_machine.h"
#include "record/record_report.h"
#include "shell/session_summary.h"

namespace zelvaro {

GameTables LoadGameTables(const PokerGame& poker) {
  GameTables tables;
  tables.keno = LoadKenoPayTable();
  tables.advice = LoadAdviceTables();
  tables.poker = poker;
  return tables;
}

Machines RegisteredMachines(const GameTables& tables) {
  return {PokerMachine(tables.poker), KenoMachine(tables.keno), BlackjackMachine(tables.advice),
          StrategyChartMachine()};
}

namespace {

// --game's game; the classic one when none is given.
std::optional<PokerGame> ChosenGame(const CommandLine& command, std::string& error) {
  if (command.game.empty()) return ClassicGame();
  return ReadPokerGame(command.game, error);
}

}  // namespace

std::optional<int> AnswerCommandLine(const CommandLine& command, std::ostream& out, std::ostream& err) {
  GameTables unloaded;  // the odds sections load what they need
  if (command.action < CommandAction::Version) {
    std::string error;
    const std::optional<PokerGame> game = ChosenGame(command, error);
    if (!game) {
      err << "zelvaro: --game: " << Printable(error) << '\n';
      return 2;
    }
    unloaded.poker = *game;
  }
  switch (command.action) {
    case CommandAction::Play:
    case CommandAction::Record:
      return std::nullopt;
    case CommandAction::Games:
      out << GamesListing();
      out.flush();
      return out ? 0 : 1;
    case CommandAction::Analyze:
      return AnswerHandAnalysis(command.analyze, unloaded.poker, command.coins, out, err);
    case CommandAction::Chart:
      return WriteChartText(out, unloaded.poker, command.tier);
    default:
      return AnswerWithoutTerminal(command, RegisteredMachines(unloaded), out, err);
  }
}

int RunZelvaro(Console& con, Session& session, const PokerGame& poker) {
  GameTables tables;
  tables.poker = poker;
  return RunMenu(con, session, [&tables, poker] { tables = LoadGameTables(poker); },
                 MenuOf(RegisteredMachines(tables)));
}

int RunZelvaro(Ports ports, Session& session, const PokerGame& poker) {
  Console con(ports);
  return RunZelvaro(con, session, poker);
}

int PlayZelvaro(const CommandLine& command, Ports ports, const std::function<void()>& restore,
                const std::function<std::ostream&()>& out, RecordKeeper* record) {
  Session session;
  session.coach.on = command.coach;
  session.coach.warn = command.warn;
  session.coach.warnAbove = command.warnAbove;
  session.coach.lesson = command.lesson;
  session.coach.drill = command.drill;
  if (record != nullptr && command.coach) {
    record->SetDrill(command.drill);
    session.coach.record = record;
  }
  std::string unread;  // read before the terminal was touched
  const PokerGame poker = ChosenGame(command, unread).value_or(ClassicGame());
  const int status = RunZelvaro(ports, session, poker);
  restore();
  if (status == 0 && session.coach.on) {
    GameTables unloaded;  // the summary plays nothing
    unloaded.poker = poker;
    std::ostream& summary = out();
    WriteSessionSummary(summary, RegisteredMachines(unloaded), session);
    if (session.coach.record != nullptr) WriteRecordSummary(summary, *session.coach.record, session);
  }
  return status;
}

}  // namespace zelvaro
