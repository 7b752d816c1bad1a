#pragma once
// Close calls for drills: deals whose best hold beats every weaker hold by
// less than a tenth of a coin per coin bet, found among deals drawn at
// random from the whole deck, as the machine's shuffle draws them.
#include <array>
#include <functional>

#include "poker/odds/hold_analysis.h"

namespace zelvaro {

inline constexpr double kPokerCloseCall = 0.10;

// By how much the best hold beats the best of the weaker ones, per coin;
// holds of equal value are one choice, so a deal whose holds all tie has
// no margin to judge and gives infinity.
double BestHoldMargin(const std::array<double, kDiscardMaskCount>& values);

// `random(n)` gives 1..n, each equally likely.
using DrawOneOf = std::function<int(int)>;

// Five different cards dealt from a fresh deck (of the game's family), drawn
// again until they are a close call for the bet (of the classic machine).
PokerHand FindPokerCloseCall(int coinsBet, const DrawOneOf& random);
PokerHand FindPokerCloseCall(const PokerTable& table, int coinsBet, const DrawOneOf& random);

}  // namespace zelvaro
