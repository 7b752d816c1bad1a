#pragma once
// The Blackjack Strategy chart as the shell shows it: a menu entry only.
#include "shell/machine.h"

namespace zelvaro {

Machine StrategyChartMachine();

}  // namespace zelvaro
