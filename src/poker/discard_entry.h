#pragma once
// The player marks the cards to throw away by their positions, may cancel
// the marks, and completes the hand; the marked positions then take cards
// from the stock in the order of the presses.
#include <optional>
#include <vector>

#include "cards/card.h"
#include "poker/odds/hold_analysis.h"
#include "poker/poker_game.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

// The three instruction lines in the message area.
void ShowDiscardInstructions(Console& con, const Session& session);

// The tries of --lesson at one hand: the first is the one the coach judges.
struct HoldLesson {
  int wrongTries = 0;
  std::optional<DiscardMask> firstTry;
};

// Runs the entry over the dealt hand in positions 1..5 with the stock in
// 6..10. When it completes, the hand holds its replacements, drawn; on Esc
// the player leaves, the message area cleared and nothing valued. With the
// coach, the space bar marks the best hold for the coins bet; with the
// lesson, a weaker hold is not drawn (its tries kept in lesson, if given).
Visit DiscardEntry(Console& con, const Session& session, const PokerGame& game, DealOrder& deal, int coinsBet,
                   HoldLesson* lesson = nullptr);

// Backs over every discarded position in the order of the presses, then the
// new faces in the same order.
void DrawReplacements(Console& con, const Session& session, const PokerGame& game, const DealOrder& deal,
                      const std::vector<int>& discardList);

}  // namespace zelvaro
