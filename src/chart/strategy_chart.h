#pragma once
// The Blackjack Strategy chart, until any key.
#include "blackjack/blackjack_rules.h"
#include "blackjack/odds/basic_chart.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

void ShowStrategyChart(Console& con, const Session& session);

// The chart made for a table's rules, until any key.
void ShowRulesChart(Console& con, const Session& session, const BlackjackRules& rules, const BasicChart& chart);

}  // namespace zelvaro
