#pragma once
// The coach at the blackjack table (--coach): a play worse than the best one
// for the cards left is answered, in the notice place, with the best play
// and the player's, each with its value per coin, until the next key.
#include "blackjack/odds/best_play.h"
#include "blackjack/blackjack_state.h"

namespace zelvaro {

// Every card not seen since the shoe was shuffled; the hole card is unseen.
CardCounts UnseenCards(const BlackjackGame& game);

// The decision the hand in play stands at.
Decision CurrentDecision(const BlackjackGame& game);

// Judges the play about to be made, before its card is dealt: counts it for
// the session summary and, when it falls short of the best, shows the
// notice. Nothing at all without the coach.
void CoachPlay(BlackjackGame& game, Play play);

// The notice's two texts, by the session's language: "Best: Stand -0.154"
// over "Yours: Hit -0.291".
std::string BestPlayText(const Session& session, Play play, double value);
std::string YourPlayText(const Session& session, Play play, double value);

// The key after a notice takes it down, as the no-pair notice is taken down.
void ClearCoachNotice(BlackjackGame& game);
// A dealer's card about to be drawn over the notice takes it down first.
void ClearCoachNoticeUnder(BlackjackGame& game, int row, int column);

}  // namespace zelvaro
