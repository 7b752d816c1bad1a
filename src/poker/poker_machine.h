#pragma once
// Video Poker as the shell shows it: its menu entry, its summary lines and
// its section of the odds report.
#include <string_view>

#include "poker/poker_game.h"
#include "shell/machine.h"

namespace zelvaro {

inline constexpr std::string_view kPokerId = "poker";

// The machine dealing a game; the classic one unless the command line chose
// another.
Machine PokerMachine(const PokerGame& game = ClassicGame());

}  // namespace zelvaro
