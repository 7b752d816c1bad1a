#pragma once
// The poker machine in a drill: the five cards dealt are a recorded mistake
// to play again, or else a close call; the draw comes from a fair shuffle
// of the other 47 cards.
#include "cards/card.h"
#include "poker/poker_game.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

void DealDrill(Console& con, Session& session, const PokerGame& game, DealOrder& deal, int coinsBet);

}  // namespace zelvaro
