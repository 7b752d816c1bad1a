#pragma once
// The strategy chart on the screen, at the poker machine with the coach:
// the longest tier of the game at the bet, the line the dealt hand uses
// marked, in pages of 20 lines; the machine's screen comes back as it was.
#include <optional>

#include "poker/odds/hold_analysis.h"
#include "poker/poker_game.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

inline constexpr int kChartLinesPerPage = 20;

// Down and Up turn the pages, any other key returns. dealt: the hand whose
// line is marked, nothing at the coins question.
void ShowPokerChart(Console& con, const Session& session, const PokerGame& game, int coinsBet,
                    const std::optional<PokerHand>& dealt);

}  // namespace zelvaro
