#pragma once
// The summary of a coached session, printed once the terminal is restored:
// per machine played, its rounds, coins bet and won and the return.
#include <ostream>

#include "shell/coach.h"

namespace zelvaro {

void WriteSessionSummary(std::ostream& out, const CoachTally& tally);

}  // namespace zelvaro
