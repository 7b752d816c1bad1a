#pragma once
// The odds report of --odds: every machine's return and the odds of its
// pays, computed now from the tables the machines pay from.
#include <ostream>

#include "shell/machine.h"

namespace zelvaro {

// Within a terminal's width: the take-aways are broken to fit.
inline constexpr std::size_t kReportWidth = 78;

// The sections of the machines that have one, in the menu's order, then
// what each says a player should take away.
void WriteOddsReport(std::ostream& out, const Machines& machines);

}  // namespace zelvaro
