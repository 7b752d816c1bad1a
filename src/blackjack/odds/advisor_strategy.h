#pragma once
// The classic machine's advisor as a strategy: its two-card table for the
// first two cards, its total table (hit or stand) for every hand after.
#include "blackjack/advice_tables.h"
#include "blackjack/odds/play_odds.h"
#include "blackjack/show_advice.h"

namespace zelvaro {

class AdvisorStrategy final : public HandStrategy {
 public:
  explicit AdvisorStrategy(const AdviceTables& advice) : advice_(advice) {}
  char FirstPlay(int firstRank, int secondRank, int upRank) const override {
    return TwoCardAdvice(advice_, firstRank, secondRank, upRank);
  }
  char PlayOf(PlayerHand hand, int, HandKind, bool, int upRank) const override {
    return TotalAdvice(advice_, hand.Total(), upRank);
  }
  bool Resplits(int, int) const override { return false; }

 private:
  const AdviceTables& advice_;
};

}  // namespace zelvaro
