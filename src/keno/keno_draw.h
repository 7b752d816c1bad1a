#pragma once
// The draw of 20 numbers out of 80 and its reveal on the board with the hit
// count.
#include "keno/keno_state.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

// Twenty different numbers, 1..80, every one equally likely; the generator
// is reseeded from the clock at every draw.
KenoDraw DrawBalls(Console& con);

// Marks the drawn numbers one by one, hits yellow on brown and the rest
// yellow on magenta, counts the hits, then shows the hit message and
// "Play again ?".
void RevealDraw(Console& con, const Session& session, KenoVisit& visit);

}  // namespace zelvaro
