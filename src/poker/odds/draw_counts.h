#pragma once
// How many five-card hands of each paying line every hold of a deal can
// draw to. Built on counts, made once, of the paying hands that contain each
// subset of up to four cards of the deck; the counts for a hold that must
// also avoid its discards follow from those by inclusion and exclusion.
//
// Cards here are numbered rank-major, 0..51: (rank - 1) * 4 + (suit code -
// 3), so that cards in ascending order have ascending ranks; the joker of
// the 53-card deck is 52, after them all.
#include <array>
#include <cstdint>
#include <vector>

#include "poker/odds/hold_analysis.h"
#include "poker/poker_game.h"
#include "shell/types.h"

namespace zelvaro {

constexpr int RankMajorCard(const Card& card) {
  return card.IsJoker() ? kDeckSize : (card.rank - 1) * 4 + (card.suit - kHearts);
}

// By line of the family's pay table.
using LineCounts = std::array<std::int32_t, kMaxPayLines>;

// By held set over the deal's cards in ascending rank-major order (bit j:
// the j-th lowest card is held): the hands of each line that drawing to that
// hold can end with.
using HoldLineCounts = std::array<LineCounts, 32>;

// The number of draws for a hold of held cards: C(deck - 5, 5 - held).
std::int32_t DrawCount(int heldCards, int deckSize = kDeckSize);
// The number of cards a held set keeps.
int HeldCount(unsigned held);

class SubsetPays;

// Weights given to subsets of the deck, to be turned into line counts in one
// pass at the end: a whole game adds each deal's best hold here instead of
// reading its lines deal by deal.
struct SubsetWeights {
  std::array<std::vector<double>, 5> bySize;  // by subset size, then colex index
  std::array<double, kMaxPayLines> hands{};   // whole hands, by their line
};

class DrawCounts {
 public:
  explicit DrawCounts(PokerFamily family);

  PokerFamily Family() const { return family_; }
  int DeckSize() const { return deckSize_; }
  std::int32_t Draws(int heldCards) const { return DrawCount(heldCards, deckSize_); }

  // The deal's five cards, rank-major, strictly ascending, throughout.
  HoldLineCounts ForDeal(const std::array<int, 5>& ascendingCards) const;
  // The same for one hold alone.
  LineCounts DrawnTo(const std::array<int, 5>& ascendingCards, unsigned held) const;
  // The hands of each line that contain a held set, whatever else of the
  // deal they hold.
  LineCounts Containing(const std::array<int, 5>& ascendingCards, unsigned held) const;

  // Adds weight times the draws of a hold, by line, to the weights.
  void AddDrawnTo(const std::array<int, 5>& ascendingCards, unsigned held, double weight,
                  SubsetWeights& into) const;
  // What the weights come to, line by line.
  std::array<double, kMaxPayLines> LinesOf(const SubsetWeights& weights) const;
  SubsetWeights NoWeights() const;

  // What the hands that contain each subset pay in all, for one pay table.
  SubsetPays PaidBySubset(const PaysPerCoin& pays) const;

  // The line of five cards, rank-major and ascending; kNoPayLine when it
  // pays nothing.
  int LineOfHand(const std::array<int, 5>& ascendingCards) const;

 private:
  template <typename Count>
  using Table = std::vector<std::array<Count, kMaxPayLines>>;

  void ValueEveryRankSet();
  void CountFourCardSubsets();
  template <typename Big, typename Small>
  void CountSmallerSubsets(const Table<Big>& from, int fromSize, Table<Small>& into) const;
  bool Suited(const std::array<int, 5>& ascendingCards) const;
  template <typename Visit>
  void ForEachSubset(int size, Visit&& visit) const;

  PokerFamily family_;
  int deckSize_;
  int lineCount_;
  // By card: its suit's bit, none for a wild card.
  std::array<std::uint8_t, kDeckSize + 1> suitBit_{};
  // Lines of five ascending rank indices (0..12, the joker 13) as a base-14
  // number, with the natural cards of more than one suit and of one.
  std::vector<std::uint8_t> plainLine_, suitedLine_;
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
const DrawCounts& SharedDrawCounts(PokerFamily family = PokerFamily::kJacks);

}  // namespace zelvaro
