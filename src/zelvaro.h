#pragma once
// The program: the machines and their tables on the shell's menu. The one
// place that knows every machine.
#include "blackjack/advice_tables.h"
#include "keno/keno_pay_table.h"
#include "shell/main_menu.h"

namespace zelvaro {

// The tables the machines are played with.
struct GameTables {
  KenoPayTable keno;
  AdviceTables advice;
};

// What start-up loads: the keno pay table, then the advisor's tables.
GameTables LoadGameTables();

// The four entries on the menu, playing with the given tables, which must
// outlive them: poker, keno, blackjack, the chart.
MenuEntries Machines(const GameTables& tables);

// The whole program on the given platform; the exit status. The session
// (its coach switched on or not) outlives the run for the summary.
int RunZelvaro(Ports ports, Session& session);
// The same on a console and session of the caller's, which may watch them.
int RunZelvaro(Console& con, Session& session);

}  // namespace zelvaro
