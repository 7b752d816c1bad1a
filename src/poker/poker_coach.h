#pragma once
// The coach at the poker machine: the best hold of the dealt hand on the
// space bar, and after the draw what a weaker hold cost.
#include <string>

#include "cards/card.h"
#include "poker/odds/hold_analysis.h"
#include "record/record.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

// The five cards of positions 1..5.
PokerHand HandOf(const DealOrder& deal);
// The positions whose card the draw replaced.
DiscardMask DiscardedPositions(const PokerHand& dealt, const DealOrder& deal);

// The best hold, per coin of the bet. The draw tables behind it are built
// on the first call (see HoldAnalysis), so a game without the coach never
// builds them.
HoldValue BestHold(const PokerTable& table, const PokerHand& hand, int coinsBet);

// Builds the draw tables behind the analysis as the player enters the
// machine, so that no answer of the coach waits for them. Nothing without
// the coach.
void PrepareCoach(const Session& session, const PokerTable& table);

// The positions of a mask, "2 4"; empty for none.
std::string PositionsText(DiscardMask discard);

// The cards a hold keeps, in the order of their positions, as code-page-437
// text ("K\3 Q\3 10\4"); "none" or "ninguna" when it keeps none.
std::string KeptCardsText(const Session& session, const PokerHand& hand, DiscardMask discard);

// The three lines of the best play, in place of the discard instructions.
void ShowBestPlay(Console& con, const Session& session, const HoldValue& best);

// After the draw, when the dealt hand is gone from the screen, the cards the
// best hold keeps: "Best: keep J\3 J\4, 1.5365; yours 1.0000", "keep
// nothing", "keep all five". Within the message area's 50 columns.
std::string HoldVerdictText(const Session& session, const PokerHand& dealt, const HoldValue& best, double yours);

// After the pay-out count: counts the hold for the summary and, when it was
// worse than the best one, shows the verdict on the middle row of the
// message area. Nothing without the coach.
void JudgeHold(Console& con, Session& session, const PokerGame& game, const PokerHand& dealt, DiscardMask discard,
               int coinsBet);

// A weaker hold as the record keeps it; cost in expected coins. The table
// is the game's (PokerTableId), named only when it is not the classic one.
Mistake PokerMistakeOf(const PokerHand& dealt, int coinsBet, DiscardMask taken, DiscardMask best, double cost,
                       const std::string& table = {});

// Blanks the verdict's row before the machine writes its own messages there
// (the store offer when the player leaves). Nothing without the coach.
void ClearHoldVerdict(Console& con, const Session& session);

}  // namespace zelvaro
