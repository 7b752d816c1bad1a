#pragma once
// The settlement of a keno round: the bet and the win, once, after the
// reveal.
#include "keno/keno_pay_table.h"
#include "keno/keno_state.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

// Takes the bet, adds the win in full and shows the balance.
void SettleKeno(Console& con, Session& session, const KenoPayTable& pays, KenoVisit& visit);

}  // namespace zelvaro
