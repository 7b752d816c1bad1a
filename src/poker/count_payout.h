#pragma once
// The win counted into the credits one coin at a time, each coin shown and
// sounded.
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

// Adds payMultiplier times coinsBet coins to the credits, one at a time.
// Nothing shows or sounds when it is 0.
void CountPayout(Console& con, Session& session, int payMultiplier, int coinsBet);

}  // namespace zelvaro
