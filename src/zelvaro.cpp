/*
 * Joins the machines, their tables and the command line to the shell's menu. AnswerCommandLine
 * comes first: it checks the options and either answers with an exit status or returns nothing,
 * which leaves the run to the caller. PlayZelvaro then sets up the session, runs the menu through
 * RunZelvaro, gives the terminal back and writes the coach's summary. A GameTables object stands
 * behind every list of machines and has to live as long as the list is used.
 */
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

GameTables LoadGameTables(const PokerGame& poker, const BlackjackRules& rules) {
  GameTables tables;
  tables.keno = LoadKenoPayTable();
  tables.advice = LoadAdviceTables();
  tables.poker = poker;
  tables.blackjackRules = rules;
  // Classic rules leave the chart empty; the blackjack and chart machines are handed a pointer to
  // the optional itself, so they can tell the two cases apart.
  if (!rules.IsClassic()) tables.blackjackChart = MakeBasicChart(rules);
  return tables;
}

Machines RegisteredMachines(const GameTables& tables) {
  return {PokerMachine(tables.poker), KenoMachine(tables.keno),
          BlackjackMachine(tables.advice, tables.blackjackRules, &tables.blackjackChart),
          StrategyChartMachine(tables.blackjackRules, &tables.blackjackChart)};
}

namespace {

// --game's game; the classic one when none is given.
std::optional<PokerGame> ChosenGame(const CommandLine& command, std::string& error) {
  if (command.game.empty()) return ClassicGame();
  return ReadPokerGame(command.game, error);
}

// The rules --rules names; classic when none are given.
RulesParse ChosenRules(const CommandLine& command) {
  // An empty error goes with the classic rules; callers test the rules member to see whether
  // parsing succeeded.
  if (command.rules.empty()) return {ClassicRules(), {}};
  return ParseRules(command.rules);
}

}  // namespace

std::optional<int> AnswerCommandLine(const CommandLine& command, std::ostream& out, std::ostream& err) {
  GameTables unloaded;  // the odds sections load what they need
  // This relies on the order of the enumerators: an action declared before Version has its game
  // and rules checked here, one from Version on skips the check and keeps the classic defaults.
  if (command.action < CommandAction::Version) {
    // Answered before the game is read, so a bad --game does not stop the list.
    if (command.rules == "list") {
      out << RulesListText();
      out.flush();
      // The flush makes a failed write show in the stream's state: status 1 means the output was
      // not written, 2 an option that could not be read.
      return out ? 0 : 1;
    }
    std::string error;
    const std::optional<PokerGame> game = ChosenGame(command, error);
    if (!game) {
      err << "zelvaro: --game: " << Printable(error) << '\n';
      return 2;
    }
    unloaded.poker = *game;
    const RulesParse rules = ChosenRules(command);
    if (!rules.rules) {
      err << "zelvaro: " << Printable(rules.error) << '\n';
      return 2;
    }
    unloaded.blackjackRules = *rules.rules;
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

int RunZelvaro(Console& con, Session& session, const PokerGame& poker, const BlackjackRules& rules) {
  GameTables tables;
  tables.poker = poker;
  tables.blackjackRules = rules;
  // The machines are built before RunMenu can call the loader, and they point into tables. The
  // loader therefore assigns to that same object, which keeps its address, instead of making a new
  // one. The poker game and rules are set above so that the machines find them from the start.
  return RunMenu(con, session, [&tables, poker, rules] { tables = LoadGameTables(poker, rules); },
                 MenuOf(RegisteredMachines(tables)));
}

int RunZelvaro(Ports ports, Session& session, const PokerGame& poker, const BlackjackRules& rules) {
  Console con(ports);
  return RunZelvaro(con, session, poker, rules);
}

int PlayZelvaro(const CommandLine& command, Ports ports, const std::function<void()>& restore,
                const std::function<std::ostream&()>& out, RecordKeeper* record) {
  Session session;
  session.coach.on = command.coach;
  session.coach.warn = command.warn;
  session.coach.warnAbove = command.warnAbove;
  session.coach.lesson = command.lesson;
  session.coach.drill = command.drill;
  session.coach.count = command.count;
  session.coach.countDrill = command.countDrill;
  // Without the coach the record stays detached, even when the caller passes one; the summary
  // below tests the session's pointer, not the parameter.
  if (record != nullptr && command.coach) {
    record->SetDrill(command.drill);
    session.coach.record = record;
  }
  std::string unread;  // read before the terminal was touched
  // The options are parsed a second time here. Should that fail, the classic game or rules step in
  // and the error text is dropped.
  const PokerGame poker = ChosenGame(command, unread).value_or(ClassicGame());
  const BlackjackRules rules = ChosenRules(command).rules.value_or(ClassicRules());
  const int status = RunZelvaro(ports, session, poker, rules);
  // The terminal must be back before out is called, since the summary is ordinary text for the
  // restored screen.
  restore();
  if (status == 0 && session.coach.on) {
    GameTables unloaded;  // the summary plays nothing
    unloaded.poker = poker;
    unloaded.blackjackRules = rules;  // its tally is kept under the rules' table
    std::ostream& summary = out();
    WriteSessionSummary(summary, RegisteredMachines(unloaded), session);
    if (session.coach.record != nullptr) WriteRecordSummary(summary, *session.coach.record, session);
  }
  return status;
}

}  // namespace zelvaro
