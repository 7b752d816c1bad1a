#pragma once
// A video-poker game at one bet as its chart sees it, on the family's draw
// counts: the bets of 1 to 4 coins pay alike, 5 coins pays its own royal.
#include "poker/odds/chart_game.h"
#include "poker/odds/draw_counts.h"
#include "poker/odds/poker_chart.h"
#include "poker/poker_game.h"

namespace zelvaro {

class PokerChartGame final : public ChartGame {
 public:
  PokerChartGame(const PokerGame& game, int coinsBet);

  std::string Id() const override { return id_; }
  HandTraits Traits() const override { return traits_; }
  void ForEachDeal(const ChartDealVisit& visit) const override;
  std::array<double, 32> HeldValues(const std::array<int, 5>& ascendingCards) const override;
  int LineOf(const std::array<int, 5>& ascendingCards) const override;
  std::string LineName(int line, Language language) const override;

 private:
  std::string id_;
  PokerFamily family_;
  HandTraits traits_;
  const DrawCounts& draws_;
  SubsetPays paid_;
};

// The chart of a game at a bet (1 to 4 coins pay alike), built on first use
// and kept for the rest of the process.
const PokerChart& ChartOfGame(const PokerGame& game, int coinsBet);

// What a family's hands mean to its chart's words.
HandTraits TraitsOf(PokerFamily family);

// The rank-major cards of a hand in ascending order, and where each sits in
// the hand (position 0..4).
struct AscendingHand {
  std::array<int, 5> cards{};
  std::array<int, 5> position{};
};
AscendingHand Ascending(const PokerHand& hand);
// A held set of the ascending cards as the positions it discards.
DiscardMask DiscardOf(const AscendingHand& hand, unsigned held);

}  // namespace zelvaro
