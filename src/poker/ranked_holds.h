#pragma once
// The coach's ranked list at the poker machine ("?" at the discard entry):
// the five best holds of the dealt hand, shown where the pay table stands.
#include <string>
#include <vector>

#include "poker/odds/hold_analysis.h"
#include "shell/console.h"
#include "shell/saved_cells.h"
#include "shell/session.h"

namespace zelvaro {

inline constexpr int kRankedHoldsShown = 5;

struct RankedHoldLine {
  std::string text;
  bool yours = false;  // the hold of the player's marks
};

// The lines of the list, by the session's language, in code-page-437 text:
// a heading, then the five best holds ("  1= keep K♥ Q♥ J♥ ... 1.5365"), and
// the player's own marks as a sixth line when they are not among them. "="
// follows the rank of a hold that another one ties exactly.
std::vector<RankedHoldLine> RankedHoldLines(const Session& session, const PokerTable& table, const PokerHand& dealt,
                                            DiscardMask marked, int coinsBet);

// Shows the list on rows 18 to 24, keeping every cell it covers in saved.
void ShowRankedHolds(Console& con, const Session& session, const PokerTable& table, const PokerHand& dealt,
                     DiscardMask marked, int coinsBet, SavedCells& saved);

}  // namespace zelvaro
