#pragma once
// The four entries of the main menu. Each owns the screen until the player
// leaves it.
#include "blackjack/advice_tables.h"
#include "keno/keno_pay_table.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

struct GameTables {
  KenoPayTable keno;
  AdviceTables advice;
};

void PlayPoker(Console& con, Session& session);
void PlayKeno(Console& con, Session& session, const KenoPayTable& pays);
void PlayBlackjack(Console& con, Session& session, const AdviceTables& advice);
void ShowStrategyChart(Console& con, const Session& session);

}  // namespace zelvaro
