#pragma once
// The player's spots: picked anew, or kept from the last round.
#include "keno/keno_state.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

// Fills the spots anew: numbers typed and ended by Enter, "*" to stop before
// ten. Esc, or an entry of a lone "0", leaves the game.
Visit PickSpots(Console& con, const Session& session, KenoSpots& spots);

// From the second round on: "N" picks new spots, Esc leaves, any other key
// keeps the spots and marks them again.
Visit AskKeepSpots(Console& con, const Session& session, KenoSpots& spots);

}  // namespace zelvaro
