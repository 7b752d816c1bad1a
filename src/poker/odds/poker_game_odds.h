#pragma once
// The return of the whole video-poker game with the best hold on every deal.
#include <array>

#include "poker/odds/hold_analysis.h"

namespace zelvaro {

// The whole game under best play, exact over all 2,598,960 deals. Where holds
// tie, the one that keeps the most cards is played, as HoldAnalysis::Best does.
struct PokerGameOdds {
  double returnPerCoin = 0;  // 1.0 = 100 %
  // The chance that a round ends with each paying hand, in kPayLines order.
  std::array<double, kPayLineCount> lineProbability{};
};

PokerGameOdds AnalysePokerGame(const PaysPerCoin& pays);

}  // namespace zelvaro
