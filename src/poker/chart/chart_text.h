#pragma once
// `zelvaro --chart`: a game's strategy chart as text on standard output,
// within 78 columns: its lines, then what each tier returns played by it
// against the best hold, and what it costs per 100 coins bet.
#include <ostream>

#include "poker/poker_game.h"

namespace zelvaro {

// tier: 1 (the shortest) to 3. The exit status.
int WriteChartText(std::ostream& out, const PokerGame& game, int tier);

}  // namespace zelvaro
