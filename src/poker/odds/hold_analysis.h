#pragma once
// The exact value of every hold of a video-poker deal, and the return of the
// whole game with the best hold on every deal. Draws come uniformly from the
// 47 cards not dealt, as the machine's shuffle gives them; hands are valued
// as the machine values them.
#include <array>

#include "poker/pay_table.h"

namespace zelvaro {

// Five cards as deck numbers 1..52 in the deck's numbering (Card::FromNumber's),
// the joker 53.
using PokerHand = std::array<int, 5>;
// Bit p-1 set: the card at position p (1..5) is discarded.
using DiscardMask = unsigned;
inline constexpr int kDiscardMaskCount = 32;
// The pay per coin of each line of a family for one bet, in its order (the
// classic machine's: kPayLines order); lines past the family's pay nothing.
using PaysPerCoin = std::array<int, kMaxPayLines>;

// The classic machine's pays per coin for a bet of 1..5 coins; a table's.
PaysPerCoin PaysForBet(int coinsBet);
PaysPerCoin PaysForBet(const PokerTable& table, int coinsBet);

struct HoldValue {
  DiscardMask discard = 0;
  double expectedPerCoin = 0;
};

// Answers for any deal in microseconds. The draw tables it reads are built
// once per process, on the first construction, and shared by every analysis
// afterwards; their cost is measured by bench/poker_odds.cpp.
class HoldAnalysis {
 public:
  explicit HoldAnalysis(const PaysPerCoin& pays, PokerFamily family = PokerFamily::kJacks);
  HoldAnalysis(const PokerTable& table, int coinsBet) : HoldAnalysis(PaysForBet(table, coinsBet), table.family) {}

  // The expected pay per coin of every discard set, indexed by its mask.
  // Throws std::invalid_argument unless the hand is five different cards
  // of the family's deck.
  std::array<double, kDiscardMaskCount> Values(const PokerHand& hand) const;
  // A discard set of the highest value; of equal ones, one that discards the
  // fewest cards. Values of equal ratio compare equal: they are divisions of
  // whole numbers, and division rounds alike.
  HoldValue Best(const PokerHand& hand) const;
  // The chance that drawing to a discard set ends in each pay line of the
  // family, in its order.
  std::array<double, kMaxPayLines> LineChances(const PokerHand& hand, DiscardMask discard) const;

 private:
  PaysPerCoin pays_;
  PokerFamily family_;
};

}  // namespace zelvaro
