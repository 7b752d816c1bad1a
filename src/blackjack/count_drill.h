#pragma once
// The count drill (--count-drill): the shoe's decks dealt card by card at a
// pace the player sets, then the running count asked, timed.
#include "blackjack/blackjack_state.h"

namespace zelvaro {

// Drills until Esc after a drill's result.
void PlayCountDrills(BlackjackGame& game);

// Where the drills are kept: judged and right, the cards dealt in the
// tally's coins bet and the seconds taken in its cost.
inline constexpr std::string_view kCountDrillTableId = "count-drill";

}  // namespace zelvaro
