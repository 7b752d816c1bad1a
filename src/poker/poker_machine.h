#pragma once
// Video Poker as the shell shows it: its menu entry, its summary lines and
// its section of the odds report.
#include <string_view>

#include "shell/machine.h"

namespace zelvaro {

inline constexpr std::string_view kPokerId = "poker";

Machine PokerMachine();

}  // namespace zelvaro
