#pragma once
// The return of the whole video-poker game with the best hold on every deal.
#include <array>

#include "poker/odds/hold_analysis.h"

namespace zelvaro {

// The whole game under best play, exact over all 2,598,960 deals (2,869,685
// with the joker). Where holds
// tie, the one that keeps the most cards is played, as HoldAnalysis::Best does.
struct PokerGameOdds {
  double returnPerCoin = 0;  // 1.0 = 100 %
  // The chance that a round ends with each paying hand, in the family's order.
  std::array<double, kMaxPayLines> lineProbability{};
};

PokerGameOdds AnalysePokerGame(const PaysPerCoin& pays, PokerFamily family = PokerFamily::kJacks);
inline PokerGameOdds AnalysePokerGame(const PokerTable& table, int coinsBet) {
  return AnalysePokerGame(PaysForBet(table, coinsBet), table.family);
}

}  // namespace zelvaro
