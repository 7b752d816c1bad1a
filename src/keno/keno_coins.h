#pragma once
// The coins question that opens every keno round.
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

// 1..5, or leaves the game on Esc.
int AskKenoCoins(Console& con, Session& session);

}  // namespace zelvaro
