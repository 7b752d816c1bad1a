#pragma once
// Video Blackjack: a visit from the menu, round after round, until the
// player leaves.
#include "blackjack/advice_tables.h"
#include "blackjack/blackjack_rules.h"
#include "blackjack/odds/basic_chart.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

// By the rules; `chart` is their basic strategy, none for the classic rules.
void PlayBlackjack(Console& con, Session& session, const AdviceTables& advice,
                   const BlackjackRules& rules = ClassicRules(), const BasicChart* chart = nullptr);

}  // namespace zelvaro
