#pragma once
// Video Blackjack played by the machine's own code on the scripted console,
// by a player who asks the advisor at every decision and makes the play it
// names. Each round is a visit of its own, and a visit starts with a fresh
// shuffle: every round is dealt off the top of a full deck.
#include <cstdint>

#include "blackjack/advice_tables.h"

namespace zelvaro::testing {

struct RoundTally {
  std::int64_t rounds = 0;
  double sum = 0;  // coins won, one coin bet a round
  double sumOfSquares = 0;
  std::int64_t doubles = 0;  // plays made on the advisor's word
  std::int64_t splits = 0;

  void Add(const RoundTally& other);
  double Mean() const { return sum / rounds; }
  double StandardError() const;
};

RoundTally PlayAdvisedRounds(const AdviceTables& advice, std::int64_t rounds, std::uint64_t seed);

}  // namespace zelvaro::testing
