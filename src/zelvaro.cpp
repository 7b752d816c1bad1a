/*
 * Joins the machines to their tables and runs them on the menu, or has them answer the command
 * line without a terminal. PlayZelvaro prepares a session, runs the menu through both RunZelvaro
 * overloads and then writes the coach's summary from that same session.
 */
#include "zelvaro.h"

#include "blackjack/blackjack_machine.h"
#include "chart/chart_machine.h"
#include "keno/keno_machine.h"
#include "poker/poker_machine.h"
#include "record/record_report.h"
#include "shell/session_summary.h"

namespace zelvaro {

GameTables LoadGameTables() {
  GameTables tables;
  tables.keno = LoadKenoPayTable();
  tables.advice = LoadAdviceTables();
  return tables;
}

Machines RegisteredMachines(const GameTables& tables) {
  return {PokerMachine(), KenoMachine(tables.keno), BlackjackMachine(tables.advice), StrategyChartMachine()};
}

std::optional<int> AnswerCommandLine(const CommandLine& command, std::ostream& out, std::ostream& err) {
  if (command.action == CommandAction::Play) return std::nullopt;
  const GameTables unloaded;  // the odds sections load what they need
  return AnswerWithoutTerminal(command, RegisteredMachines(unloaded), out, err);
}

int RunZelvaro(Console& con, Session& session) {
  GameTables tables;
  // The machines are built on the tables while these are still empty; the callback later fills the
  // same object in place, so it must stay where it is until RunMenu returns.
  return RunMenu(con, session, [&tables] { tables = LoadGameTables(); }, MenuOf(RegisteredMachines(tables)));
}

int RunZelvaro(Ports ports, Session& session) {
  Console con(ports);
  return RunZelvaro(con, session);
}

int PlayZelvaro(const CommandLine& command, Ports ports, const std::function<void()>& restore,
                const std::function<std::ostream&()>& out, RecordKeeper* record) {
  Session session;
  session.coach.on = command.coach;
  session.coach.warn = command.warn;
  session.coach.drill = command.drill;
  // Only a coached session gets the record; without the coach it is left untouched.
  if (record != nullptr && command.coach) {
    record->SetDrill(command.drill);
    session.coach.record = record;
  }
  const int status = RunZelvaro(ports, session);
  // Called whatever the status, so a game that ends with an error status gives the platform back
  // too.
  restore();
  if (status == 0 && session.coach.on) {
    const GameTables unloaded;  // the summary plays nothing
    std::ostream& summary = out();
    WriteSessionSummary(summary, RegisteredMachines(unloaded), session);
    if (session.coach.record != nullptr) WriteRecordSummary(summary, *session.coach.record, session);
  }
  return status;
}

}  // namespace zelvaro
