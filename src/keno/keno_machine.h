#pragma once
// Video Keno as the shell shows it: its menu entry, its summary line and its
// section of the odds report.
#include <string_view>

#include "keno/keno_pay_table.h"
#include "shell/machine.h"

namespace zelvaro {

inline constexpr std::string_view kKenoId = "keno";

// Played with the given pay table, which must outlive the entry; the odds
// report loads its own.
Machine KenoMachine(const KenoPayTable& pays);

}  // namespace zelvaro
