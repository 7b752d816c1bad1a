#pragma once
// The Blackjack Strategy chart as the shell shows it: a menu entry only.
#include <optional>

#include "blackjack/blackjack_rules.h"
#include "blackjack/odds/basic_chart.h"
#include "shell/machine.h"

namespace zelvaro {

// The classic chart, or for other rules their chart (made at start-up, read
// when the entry is chosen; it must outlive the entry).
Machine StrategyChartMachine(const BlackjackRules& rules = ClassicRules(),
                             const std::optional<BasicChart>* chart = nullptr);

}  // namespace zelvaro
