#include "zelvaro.h"

#include "blackjack/play_blackjack.h"
#include "chart/strategy_chart.h"
#include "keno/play_keno.h"
#include "poker/play_poker.h"

namespace zelvaro {

GameTables LoadGameTables() {
  GameTables tables;
  tables.keno = LoadKenoPayTable();
  tables.advice = LoadAdviceTables();
  return tables;
}

MenuEntries Machines(const GameTables& tables) {
  return {
      [](Console& con, Session& session) { PlayPoker(con, session); },
      [&tables](Console& con, Session& session) { PlayKeno(con, session, tables.keno); },
      [&tables](Console& con, Session& session) { PlayBlackjack(con, session, tables.advice); },
      [](Console& con, Session& session) { ShowStrategyChart(con, session); },
  };
}

int RunZelvaro(Console& con, Session& session) {
  GameTables tables;
  return RunMenu(con, session, [&tables] { tables = LoadGameTables(); }, Machines(tables));
}

int RunZelvaro(Ports ports, Session& session) {
  Console con(ports);
  return RunZelvaro(con, session);
}

}  // namespace zelvaro
