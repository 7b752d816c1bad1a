/*
 * Works out what each of the 32 ways to play a poker hand pays on average. Sort checks the hand
 * and puts it in ascending order, remembering where each card sat. Values and LineChances take
 * line counts from the shared draw tables and divide them by the number of draws, and Best chooses
 * among the results of Values. Held sets are masks over the sorted cards, discard sets masks over
 * the player's positions, so both readers translate between the two.
 */
#include "poker/odds/hold_analysis.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "cards/card.h"
#include "poker/odds/draw_counts.h"
#include "odds/tie_rule.h"

namespace zelvaro {
namespace {

// The hand in ascending rank-major order, and where each of those cards sits
// in the player's hand.
struct SortedHand {
  std::array<int, 5> cards{};
  std::array<int, 5> position{};
};

SortedHand Sort(const PokerHand& hand, int deckSize) {
  SortedHand sorted;
  std::array<bool, kJokerNumber + 1> seen{};
  for (int p = 0; p < 5; ++p) {
    const int n = hand[p];
    // The range is tested first, so that seen is never indexed outside its bounds.
    if (n < 1 || n > deckSize || seen[n]) throw std::invalid_argument("a poker hand is five different cards of the deck");
    seen[n] = true;
    sorted.position[p] = p;
  }
  const auto rankMajor = [&](int p) { return RankMajorCard(Card::FromNumber(hand[p])); };
  std::sort(sorted.position.begin(), sorted.position.end(), [&](int a, int b) { return rankMajor(a) < rankMajor(b); });
  for (int j = 0; j < 5; ++j) sorted.cards[j] = rankMajor(sorted.position[j]);
  return sorted;
}

}  // namespace

PaysPerCoin PaysForBet(int coinsBet) {
  PaysPerCoin pays{};
  for (int line = 0; line < kPayLineCount; ++line) pays[line] = PayPerCoin(line, coinsBet);
  return pays;
}

PaysPerCoin PaysForBet(const PokerTable& table, int coinsBet) {
  // Lines not filled stay 0 and add nothing when Values sums over kMaxPayLines.
  PaysPerCoin pays{};
  for (int line = 0; line < table.LineCount(); ++line) pays[line] = table.PayPerCoin(line, coinsBet);
  return pays;
}

HoldAnalysis::HoldAnalysis(const PaysPerCoin& pays, PokerFamily family) : pays_(pays), family_(family) {
  // The result is dropped; the call is here so that the first Values need not wait for the tables.
  SharedDrawCounts(family);
}

std::array<double, kDiscardMaskCount> HoldAnalysis::Values(const PokerHand& hand) const {
  const DrawCounts& draws = SharedDrawCounts(family_);
  const SortedHand sorted = Sort(hand, draws.DeckSize());
  const HoldLineCounts counts = draws.ForDeal(sorted.cards);
  std::array<double, kDiscardMaskCount> values{};
  for (unsigned held = 0; held < 32; ++held) {
    DiscardMask discard = 0;
    for (int j = 0; j < 5; ++j) {
      // If the lowest card is third in the player's hand, position[0] is 2, and held 30 becomes
      // discard 4. Positions all differ, so the 32 held sets fill all 32 entries.
      if (!(held & (1u << j))) discard |= 1u << sorted.position[j];
    }
    double paid = 0;
    for (int line = 0; line < kMaxPayLines; ++line) paid += double(counts[held][line]) * pays_[line];
    values[discard] = paid / draws.Draws(HeldCount(held));
  }
  return values;
}

std::array<double, kMaxPayLines> HoldAnalysis::LineChances(const PokerHand& hand, DiscardMask discard) const {
  const DrawCounts& draws = SharedDrawCounts(family_);
  const SortedHand sorted = Sort(hand, draws.DeckSize());
  unsigned held = 0;
  for (int j = 0; j < 5; ++j) {
    if (!(discard & (1u << sorted.position[j]))) held |= 1u << j;
  }
  const LineCounts counts = draws.DrawnTo(sorted.cards, held);
  std::array<double, kMaxPayLines> chances{};
  for (int line = 0; line < kMaxPayLines; ++line) chances[line] = double(counts[line]) / draws.Draws(HeldCount(held));
  return chances;
}

HoldValue HoldAnalysis::Best(const PokerHand& hand) const {
  const auto values = Values(hand);
  HoldValue best{0, values[0]};
  for (DiscardMask discard = 1; discard < kDiscardMaskCount; ++discard) {
    // A lead within a tie is no gain. If discards 3 and 4 tie, 4 replaces 3, as it throws one card
    // instead of two; with equally many cards the lower mask stays.
    const bool tie = SameValue(values[discard], best.expectedPerCoin);
    if ((!tie && values[discard] > best.expectedPerCoin) ||
        (tie && std::popcount(discard) < std::popcount(best.discard))) {
      best = {discard, values[discard]};
    }
  }
  return best;
}

}  // namespace zelvaro
