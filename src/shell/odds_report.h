#pragma once
// The odds report of --odds: every machine's return and the odds of its
// pays, computed now from the tables the machines pay from.
#include <ostream>

#include "shell/machine.h"

namespace zelvaro {

// The sections of the machines that have one, in the menu's order.
void WriteOddsReport(std::ostream& out, const Machines& machines);

}  // namespace zelvaro
