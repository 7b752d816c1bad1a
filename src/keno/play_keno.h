#pragma once
// Video Keno: a visit from the menu, round after round, until the player
// leaves.
#include "keno/keno_pay_table.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

void PlayKeno(Console& con, Session& session, const KenoPayTable& pays);

}  // namespace zelvaro
