#pragma once
// The Blackjack Strategy chart, until any key.
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

void ShowStrategyChart(Console& con, const Session& session);

}  // namespace zelvaro
