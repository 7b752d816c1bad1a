#pragma once
// Rounds dealt by a table's rules and played by its chart, each off a full
// shoe, counted by hand rather than through the analysis: the check of the
// chart's computed return.
#include <cstdint>

#include "blackjack/blackjack_rules.h"
#include "blackjack/odds/basic_chart.h"

namespace zelvaro::testing {

struct RulesTally {
  std::int64_t rounds = 0;
  double sum = 0, squares = 0;  // of each round's result per coin bet

  void Add(const RulesTally& other) {
    rounds += other.rounds;
    sum += other.sum;
    squares += other.squares;
  }
  double Mean() const { return sum / static_cast<double>(rounds); }
  double StandardError() const;
};

RulesTally PlayChartRounds(const BlackjackRules& rules, const BasicChart& chart, std::int64_t rounds,
                           std::uint64_t seed);

}  // namespace zelvaro::testing
