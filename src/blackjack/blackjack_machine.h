#pragma once
// Video Blackjack as the shell shows it: its menu entry, its summary lines
// and its section of the odds report.
#include <string_view>

#include "blackjack/advice_tables.h"
#include "shell/machine.h"

namespace zelvaro {

inline constexpr std::string_view kBlackjackId = "blackjack";

// Played with the given advisor's tables, which must outlive the entry.
Machine BlackjackMachine(const AdviceTables& advice);

}  // namespace zelvaro
