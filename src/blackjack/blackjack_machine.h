#pragma once
// Video Blackjack as the shell shows it: its menu entry, its summary lines
// and its section of the odds report.
#include <string_view>

#include <optional>

#include "blackjack/advice_tables.h"
#include "blackjack/blackjack_rules.h"
#include "blackjack/odds/basic_chart.h"
#include "shell/machine.h"

namespace zelvaro {

inline constexpr std::string_view kBlackjackId = "blackjack";

// Played by the rules, with the classic advisor's tables or, for other
// rules, their chart (made at start-up, read when the game is entered);
// the tables and the chart must outlive the entry.
Machine BlackjackMachine(const AdviceTables& advice, const BlackjackRules& rules = ClassicRules(),
                         const std::optional<BasicChart>* chart = nullptr);

}  // namespace zelvaro
