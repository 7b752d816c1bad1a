#pragma once
// Video Poker as the shell shows it: its menu entry, its summary lines and
// its section of the odds report.
#include <string>
#include <string_view>

#include "poker/poker_game.h"
#include "shell/machine.h"

namespace zelvaro {

inline constexpr std::string_view kPokerId = "poker";

// The table the coach and the record keep a game's figures and mistakes
// under: "poker" for the classic machine, "poker:ID" for another game; a
// table of the player's own is its FAMILY:PAYS with '.' for ':' and ',',
// and '_' for '/', as table ids take ("poker:jacks.250_4000.50.25.7.5.4.3.2.1").
std::string PokerTableId(const PokerGame& game);

// The machine dealing a game; the classic one unless the command line chose
// another.
Machine PokerMachine(const PokerGame& game = ClassicGame());

}  // namespace zelvaro
