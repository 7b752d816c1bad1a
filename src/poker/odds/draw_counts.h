#pragma once
// How many five-card hands of each paying line every hold of a deal can
// draw to. Built on counts, made once, of the paying hands that contain each
// subset of up to four cards of the deck; the counts for a hold that must
// also avoid its discards follow from those by inclusion and exclusion.
//
// Cards here are numbered rank-major, 0..51: (rank - 1) * 4 + (suit code -
// 3), so that cards in ascending order have ascending ranks.
#include <array>
#include <cstdint>
#include <vector>

#include "poker/odds/hold_analysis.h"
#include "shell/types.h"

namespace zelvaro {

constexpr int RankMajorCard(const Card& card) { return (card.rank - 1) * 4 + (card.suit - kHearts); }

using LineCounts = std::array<std::int32_t, kPayLineCount>;

// By held set over the deal's cards in ascending rank-major order (bit j:
// the j-th lowest card is held): the hands of each line that drawing to that
// hold can end with.
using HoldLineCounts = std::array<LineCounts, 32>;

// The number of draws for a hold of held cards: C(47, 5 - held).
std::int32_t DrawCount(int heldCards);
// The number of cards a held set keeps.
int HeldCount(unsigned held);

class SubsetPays;

class DrawCounts {
 public:
  DrawCounts();

  // The deal's five cards, rank-major, strictly ascending, throughout.
  HoldLineCounts ForDeal(const std::array<int, 5>& ascendingCards) const;
  // The same for one hold alone.
  LineCounts DrawnTo(const std::array<int, 5>& ascendingCards, unsigned held) const;
  // The hands of each line that contain a held set, whatever else of the
  // deal they hold.
  LineCounts Containing(const std::array<int, 5>& ascendingCards, unsigned held) const;

  // What the hands that contain each subset pay in all, for one pay table.
  SubsetPays PaidBySubset(const PaysPerCoin& pays) const;

  // The line of five cards, rank-major and ascending; kPayLineCount when it
  // pays nothing.
  int LineOfHand(const std::array<int, 5>& ascendingCards) const;

 private:
  template <typename Count>
  using Table = std::vector<std::array<Count, kPayLineCount>>;

  void CountFourCardSubsets();
  template <typename Big, typename Small>
  static void CountSmallerSubsets(const Table<Big>& from, int fromSize, Table<Small>& into);

  // Lines of five ascending ranks (0..12) as a base-13 number, without and
  // with a flush; taken from the machine's own valuation.
  std::vector<std::uint8_t> plainLine_, flushLine_;
  // Paying hands containing each subset of 4, 3, 2, 1 and 0 cards, by the
  // subset's combinatorial (colex) index.
  Table<std::uint8_t> four_;
  Table<std::uint32_t> three_, two_, one_, none_;
};

// The pay-table side of DrawCounts, made in a few milliseconds: by subset of
// up to four cards, what the hands that contain it pay in all.
class SubsetPays {
 public:
  // By held set of the deal, what the hands that contain it pay in all;
  // then, with the discards excluded, what each hold's draws pay in all.
  std::array<std::int64_t, 32> Containing(const std::array<int, 5>& ascendingCards) const;
  std::array<std::int64_t, 32> DrawnTo(const std::array<int, 5>& ascendingCards) const;

 private:
  friend class DrawCounts;
  const DrawCounts* counts_ = nullptr;
  PaysPerCoin pays_{};
  std::array<std::vector<std::int64_t>, 5> bySize_;  // by subset size, then colex index
};

// Built on first use, shared by every caller for the rest of the process.
const DrawCounts& SharedDrawCounts();

}  // namespace zelvaro
