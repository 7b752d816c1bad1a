#pragma once
// The program: the machines and their tables on the shell's menu. The one
// place that knows every machine.
#include <functional>
#include <optional>
#include <ostream>

#include "blackjack/advice_tables.h"
#include "blackjack/blackjack_rules.h"
#include "blackjack/odds/basic_chart.h"
#include "keno/keno_pay_table.h"
#include "poker/poker_game.h"
#include "shell/command_line.h"
#include "shell/machine.h"

namespace zelvaro {

// The tables the machines are played with.
struct GameTables {
  KenoPayTable keno;
  AdviceTables advice;
  PokerGame poker = ClassicGame();  // the session's Video Poker game
  BlackjackRules blackjackRules = ClassicRules();  // as --rules chose them
  std::optional<BasicChart> blackjackChart;         // theirs, unless classic
};

// What start-up loads: the keno pay table, then the advisor's tables; the
// poker game is the one given; the chart of the blackjack rules unless they
// are classic.
GameTables LoadGameTables(const PokerGame& poker = ClassicGame(), const BlackjackRules& rules = ClassicRules());

// Every machine, in the menu's order (poker, keno, blackjack, the chart),
// playing with the given tables, which must outlive them.
Machines RegisteredMachines(const GameTables& tables);

// What the command line asks that needs no terminal (help, the odds...);
// the exit status, or nothing when the game is to be played.
std::optional<int> AnswerCommandLine(const CommandLine& command, std::ostream& out, std::ostream& err);

// The whole game as the command line asks, on a platform's ports: the
// menu until the player leaves, then `restore` gives the platform back,
// then the coach's summary goes to the stream `out` gives, made only then.
// The exit status. With a record, the coach keeps it, and the summary shows
// the lifetime figures (or, in a drill, the situations played right).
int PlayZelvaro(const CommandLine& command, Ports ports, const std::function<void()>& restore,
                const std::function<std::ostream&()>& out, RecordKeeper* record = nullptr);

// The whole program on the given platform; the exit status. The session
// (its coach switched on or not) outlives the run for the summary.
int RunZelvaro(Ports ports, Session& session, const PokerGame& poker = ClassicGame(),
               const BlackjackRules& rules = ClassicRules());
// The same on a console and session of the caller's, which may watch them.
int RunZelvaro(Console& con, Session& session, const PokerGame& poker = ClassicGame(),
               const BlackjackRules& rules = ClassicRules());

}  // namespace zelvaro
