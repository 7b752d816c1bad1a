#pragma once
// Video Blackjack: a visit from the menu, round after round, until the
// player leaves.
#include "blackjack/advice_tables.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

void PlayBlackjack(Console& con, Session& session, const AdviceTables& advice);

}  // namespace zelvaro
