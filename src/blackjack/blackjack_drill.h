#pragma once
// The blackjack table in a drill: the shoe is arranged so that the round
// deals a recorded mistake again (the cards seen before it taken out first)
// or else a start in the chart cell played right least often, or else a
// close call. The hole card is drawn from the cards that give the dealer no
// blackjack, since the decision exists only then; everything after comes
// from a fair shuffle of the cards left.
#include "blackjack/blackjack_state.h"

namespace zelvaro {

void ArrangeDrillShoe(BlackjackGame& game);

}  // namespace zelvaro
