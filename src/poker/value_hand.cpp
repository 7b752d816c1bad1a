#include "poker/value_hand.h"

#include <utility>

#include "poker/pay_table.h"

namespace zelvaro {
namespace {

constexpr int kNoLine = kPayLineCount;  // the hand pays nothing

// Positions 1..5 of a hand's ranks or suits; 0 is unused.
using HandValues = std::array<int, 6>;

// Positions 1..5 into ascending order: at most four passes, stopping after a
// pass without an exchange.
void BubbleSort(HandValues& values) {
  for (int pass = 1; pass <= 4; ++pass) {
    bool exchanged = false;
    for (int i = 1; i <= 5 - pass; ++i) {
      if (values[i] > values[i + 1]) {
        std::swap(values[i], values[i + 1]);
        exchanged = true;
      }
    }
    if (!exchanged) return;
  }
}

// Tests in order, best first; the first that matches is the hand's line.
// The ace is 1, so it runs low in a straight; the ace-high straight is its
// own test, and nothing wraps from the king to the two.
int LineOf(const HandValues& r, bool flush) {
  const bool run = r[2] == r[1] + 1 && r[3] == r[1] + 2 && r[4] == r[1] + 3 && r[5] == r[1] + 4;
  const bool aceHigh = r[1] == kAce && r[2] == kTen && r[3] == kJack && r[4] == kQueen && r[5] == kKing;
  if (flush && aceHigh) return kRoyalFlush;
  if (flush && run) return kStraightFlush;
  if ((r[1] == r[2] && r[2] == r[3] && r[3] == r[4]) || (r[2] == r[3] && r[3] == r[4] && r[4] == r[5])) {
    return kFourOfAKind;
  }
  if ((r[1] == r[2] && r[2] == r[3] && r[4] == r[5]) || (r[1] == r[2] && r[3] == r[4] && r[4] == r[5])) {
    return kFullHouse;
  }
  if (flush) return kFlush;
  if (run || aceHigh) return kStraight;
  if ((r[1] == r[2] && r[2] == r[3]) || (r[2] == r[3] && r[3] == r[4]) || (r[3] == r[4] && r[4] == r[5])) {
    return kThreeOfAKind;
  }
  if ((r[1] == r[2] && r[3] == r[4]) || (r[1] == r[2] && r[4] == r[5]) || (r[2] == r[3] && r[4] == r[5])) {
    return kTwoPair;
  }
  for (int i = 1; i <= 4; ++i) {
    if (r[i] == r[i + 1] && (r[i] == kAce || r[i] > kTen)) return kJacksOrBetter;
  }
  return kNoLine;
}

}  // namespace

int PayLineOf(const DealOrder& deal) {
  HandValues suits{}, ranks{};
  for (int p = 1; p <= 5; ++p) {
    suits[p] = deal.card[p].suit;
    ranks[p] = deal.card[p].rank;
  }
  BubbleSort(suits);
  BubbleSort(ranks);
  const bool flush = suits[1] == suits[5];
  return LineOf(ranks, flush);
}

int ValueHand(const DealOrder& deal, int coinsBet) {
  const int line = PayLineOf(deal);
  return line == kNoLine ? 0 : PayPerCoin(line, coinsBet);
}

}  // namespace zelvaro
