#pragma once
// Basic strategy for a table's rules: for each row (hard total, soft total,
// pair) against each up-card, the play whose value, averaged over the row's
// two-card hands with their chances off a full shoe (given no dealer
// blackjack where the dealer checks), is highest; and what to do where that
// play is not allowed.
#include <array>
#include <string_view>

#include "blackjack/blackjack_rules.h"
#include "blackjack/odds/play_odds.h"

namespace zelvaro {

// As published charts write them: Dh double (else hit), Ds double (else
// stand), Rh, Rs, Rp surrender (else hit, stand, split).
enum class ChartCell : unsigned char { H, S, Dh, Ds, P, Rh, Rs, Rp };

std::string_view CellText(ChartCell cell);

struct BasicChart {
  // By up-card value [1] ace .. [10] ten; [0] unused.
  std::array<std::array<ChartCell, 11>, 22> hard{};  // totals 4..21
  std::array<std::array<ChartCell, 11>, 22> soft{};  // totals 12..21
  std::array<std::array<ChartCell, 11>, 11> pair{};  // by the pair's value

  // The row a hand is read by: its total, hard or soft.
  ChartCell TotalCell(PlayerHand hand, int upValue) const;
};

BasicChart MakeBasicChart(const BlackjackRules& rules);
// The same with the values kept in `odds` (of the same rules) for more.
BasicChart MakeBasicChart(PlayOdds& odds);

// The chart as a strategy for the round and its hands.
class ChartStrategy final : public HandStrategy {
 public:
  ChartStrategy(const BasicChart& chart, const BlackjackRules& rules) : chart_(chart), rules_(rules) {}
  char FirstPlay(int firstRank, int secondRank, int upRank) const override;
  char PlayOf(PlayerHand hand, int cards, HandKind kind, bool mayDouble, int upRank) const override;
  bool Resplits(int pairValue, int upRank) const override;

  // The play for a cell where the rules allow double down, surrender and
  // split as given: 'H', 'S', 'D', 'P' or 'R'.
  static char Resolve(ChartCell cell, bool mayDouble, bool maySurrender, bool maySplit);

 private:
  const BasicChart& chart_;
  BlackjackRules rules_;
};

}  // namespace zelvaro
