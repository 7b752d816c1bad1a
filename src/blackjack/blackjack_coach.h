#pragma once
// The coach at the blackjack table (--coach): a play worse than the best one
// for the cards left is answered, in the notice place, with the best play
// and the player's, each with its value per coin, until the next key.
#include <string>
#include <vector>

#include "blackjack/blackjack_state.h"
#include "blackjack/odds/best_play.h"
#include "record/record.h"

namespace zelvaro {

// Every card not seen since the shoe was shuffled; the hole card is unseen.
CardCounts UnseenCards(const BlackjackGame& game);

// The decision the hand in play stands at.
Decision CurrentDecision(const BlackjackGame& game);

// One decision judged: the value of every play allowed, the best play and
// the one taken.
struct PlayJudgement {
  Decision decision;
  PlayValues values;
  Play best = Play::Stand;
  Play taken = Play::Stand;
  double bestValue = 0;
  double takenValue = 0;
  bool TakenIsBest() const;
};

// The judgement of a play at the decision the hand in play stands at.
PlayJudgement JudgePlay(const BlackjackGame& game, Play play);

// Counts a decision made for the session summary: every judged decision
// passes here once, when its play is made.
void CountPlay(BlackjackGame& game, const PlayJudgement& judgement);

// Judges the play about to be made, before its card is dealt, and tells
// whether to make it. A play short of the best is counted and noticed; with
// the warning it is noticed first and made only when its key comes again
// next. Nothing at all without the coach: every play is made.
bool CoachPlay(BlackjackGame& game, Play play);

// The values of the plays allowed, best first, beside the notice place
// until the next key ("?" at a play). Nothing without the coach.
void ShowPlayValues(BlackjackGame& game);
// The lines of that list, by the session's language: "Hit    -0.025".
std::vector<std::string> PlayValueLines(const Session& session, const PlayValues& values);

// The notice's two texts, by the session's language: "Best: Stand -0.154"
// over "Yours: Hit -0.291".
std::string BestPlayText(const Session& session, Play play, double value);
std::string YourPlayText(const Session& session, Play play, double value);
// The warning's third line: "again: yours".
std::string AgainText(const Session& session);

// The play about to be made, worse than the best, as the record keeps it;
// cost in expected coins.
Mistake BlackjackMistakeOf(const BlackjackGame& game, Play taken, Play best, double cost);

// The key after a notice takes it down, giving back what it covered; a
// play the warning held back can be confirmed by this key alone.
void ClearCoachNotice(BlackjackGame& game);
// A dealer's card about to be drawn over the notice takes it down first.
void ClearCoachNoticeUnder(BlackjackGame& game, int row, int column);

}  // namespace zelvaro
