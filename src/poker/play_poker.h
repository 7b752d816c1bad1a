#pragma once
// Video Poker: a visit from the menu, round after round, until the player
// leaves.
#include "poker/poker_game.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

void PlayPoker(Console& con, Session& session, const PokerGame& game);
// The classic machine.
void PlayPoker(Console& con, Session& session);

}  // namespace zelvaro
