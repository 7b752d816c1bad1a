#pragma once
// The coins question that opens every keno round.
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

// 1..5 into coinsBet; Esc leaves the game.
Visit AskKenoCoins(Console& con, const Session& session, int& coinsBet);

}  // namespace zelvaro
