#pragma once
// The summary of a coached session, printed once the terminal is restored:
// per machine played, its rounds, coins bet and won and the return, and
// what the machine adds under it.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "shell/machine.h"

namespace zelvaro {

void WriteSessionSummary(std::ostream& out, const Machines& machines, const Session& session);

// The words a machine's decision line counts in: "best hold in 3 of 4
// hands; the other hold cost ...".
struct DecisionWords {
  std::string_view bestIn;  // "best hold in"
  std::string_view one, many;              // "hand", "hands"
  std::string_view otherOne, otherMany;    // "hold", "holds"
};
// The line of how the decisions compared with the best; nothing when none
// was judged.
void WriteDecisionLine(std::ostream& out, const DecisionTally& tally, const DecisionWords& words);

}  // namespace zelvaro
