#include "poker/odds/draw_counts.h"

#include "cards/card.h"
#include "poker/value_hand.h"

namespace zelvaro {
namespace {

constexpr int kRanks = 13, kSuits = 4, kCards = 52;
constexpr int kRankKeys = kRanks * kRanks * kRanks * kRanks * kRanks;

// Binomial(n, k) for n 0..52, k 0..5.
constexpr auto kBinomial = [] {
  std::array<std::array<std::int32_t, 6>, kCards + 1> c{};
  for (int n = 0; n <= kCards; ++n) {
    c[n][0] = 1;
    for (int k = 1; k <= 5 && k <= n; ++k) c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
  }
  return c;
}();

// The colex index of ascending cards among all subsets of their size.
int ColexIndex(const std::array<int, 5>& ascending, int size) {
  int index = 0;
  for (int j = 0; j < size; ++j) index += kBinomial[ascending[j]][j + 1];
  return index;
}

int RankKey(const std::array<int, 5>& ascending) {
  int key = 0;
  for (int card : ascending) key = key * kRanks + card / kSuits;
  return key;
}

bool IsFlush(const std::array<int, 5>& cards) {
  for (int card : cards) {
    if (card % kSuits != cards[0] % kSuits) return false;
  }
  return true;
}

// The machine's line for five ranks (1..13) in the given suit codes, valued
// in a deal order of which only those are read.
int MachineLine(DealOrder& deal, const std::array<int, 5>& ranks, const std::array<int, 5>& suitCodes) {
  for (int p = 1; p <= 5; ++p) deal.card[p] = Card{ranks[p - 1], suitCodes[p - 1]};
  return PayLineOf(deal);
}

// Calls visit(cards) for every ascending choice of size cards of 0..51.
template <typename Visit>
void ForEachSubset(int size, Visit&& visit) {
  std::array<int, 5> cards{};
  for (int j = 0; j < size; ++j) cards[j] = j;
  while (true) {
    visit(cards);
    int j = size - 1;
    while (j >= 0 && cards[j] == kCards - size + j) --j;
    if (j < 0) return;
    ++cards[j];
    for (int i = j + 1; i < size; ++i) cards[i] = cards[i - 1] + 1;
  }
}

// The cards of a held set, in ascending order, by the set's mask over the
// deal's ascending cards.
struct HeldPositions {
  int count = 0;
  std::array<int, 5> position{};
};
constexpr auto kHeld = [] {
  std::array<HeldPositions, 32> held{};
  for (unsigned mask = 0; mask < 32; ++mask) {
    for (int j = 0; j < 5; ++j) {
      if (mask & (1u << j)) held[mask].position[held[mask].count++] = j;
    }
  }
  return held;
}();

// The colex index of a held set of the deal's ascending cards.
int HeldIndex(const std::array<int, 5>& ascendingCards, unsigned held) {
  int index = 0;
  for (int j = 0; j < kHeld[held].count; ++j) index += kBinomial[ascendingCards[kHeld[held].position[j]]][j + 1];
  return index;
}

// From what the hands containing each held set hold, what the hands that
// contain it and none of its discards hold: one discard at a time, a hold's
// hands less those of the hold with that card kept too, which by then
// exclude the discards already taken.
template <typename Value, typename Subtract>
void ExcludeDiscards(std::array<Value, 32>& byHeld, Subtract subtract) {
  for (unsigned bit = 1; bit < 32; bit <<= 1) {
    for (unsigned held = 0; held < 32; ++held) {
      if (!(held & bit)) subtract(byHeld[held], byHeld[held | bit]);
    }
  }
}

template <typename Count>
LineCounts Widen(const std::array<Count, kPayLineCount>& counts) {
  LineCounts wide{};
  for (int line = 0; line < kPayLineCount; ++line) wide[line] = static_cast<std::int32_t>(counts[line]);
  return wide;
}

}  // namespace

std::int32_t DrawCount(int heldCards) { return kBinomial[kCards - 5][5 - heldCards]; }

DrawCounts::DrawCounts() : plainLine_(kRankKeys, kPayLineCount), flushLine_(kRankKeys, kPayLineCount) {
  // Every ascending choice of five ranks with no rank five times; a flush
  // only where all five differ.
  DealOrder scratch;
  std::array<int, 5> r{};
  for (r[0] = 0; r[0] < kRanks; ++r[0])
    for (r[1] = r[0]; r[1] < kRanks; ++r[1])
      for (r[2] = r[1]; r[2] < kRanks; ++r[2])
        for (r[3] = r[2]; r[3] < kRanks; ++r[3])
          for (r[4] = r[3]; r[4] < kRanks; ++r[4]) {
            if (r[0] == r[4]) continue;
            std::array<int, 5> ranks{}, suits{};
            bool allDiffer = true;
            for (int i = 0; i < 5; ++i) {
              ranks[i] = r[i] + 1;
              int copiesBefore = 0;
              for (int j = 0; j < i; ++j) copiesBefore += r[j] == r[i];
              allDiffer = allDiffer && copiesBefore == 0;
              suits[i] = kHearts + copiesBefore;
            }
            int key = 0;
            for (int rank : r) key = key * kRanks + rank;
            if (allDiffer) {
              flushLine_[key] = static_cast<std::uint8_t>(MachineLine(scratch, ranks, suits));
              suits[4] = kDiamonds;
            }
            plainLine_[key] = static_cast<std::uint8_t>(MachineLine(scratch, ranks, suits));
          }
  CountFourCardSubsets();
  CountSmallerSubsets(four_, 4, three_);
  CountSmallerSubsets(three_, 3, two_);
  CountSmallerSubsets(two_, 2, one_);
  CountSmallerSubsets(one_, 1, none_);
}

int DrawCounts::LineOfHand(const std::array<int, 5>& ascendingCards) const {
  const int key = RankKey(ascendingCards);
  return IsFlush(ascendingCards) ? flushLine_[key] : plainLine_[key];
}

// Every paying hand adds one to the counts of its five four-card subsets.
// The loops carry the ranks, the suit and the colex terms of the outer cards
// down to the innermost one.
void DrawCounts::CountFourCardSubsets() {
  four_.assign(kBinomial[kCards][4], {});
  const auto& k = kBinomial;
  for (int a = 0; a < kCards; ++a)
    for (int b = a + 1; b < kCards; ++b)
      for (int c = b + 1; c < kCards; ++c)
        for (int d = c + 1; d < kCards; ++d) {
          const int key4 = ((a / kSuits * kRanks + b / kSuits) * kRanks + c / kSuits) * kRanks + d / kSuits;
          const int suit = a % kSuits;
          const bool suited4 = b % kSuits == suit && c % kSuits == suit && d % kSuits == suit;
          const int withoutLast = k[a][1] + k[b][2] + k[c][3] + k[d][4];
          for (int e = d + 1; e < kCards; ++e) {
            const int key = key4 * kRanks + e / kSuits;
            const int line = suited4 && e % kSuits == suit ? flushLine_[key] : plainLine_[key];
            if (line == kPayLineCount) continue;
            const int last = k[e][4];
            ++four_[withoutLast][line];
            ++four_[k[a][1] + k[b][2] + k[c][3] + last][line];
            ++four_[k[a][1] + k[b][2] + k[d][3] + last][line];
            ++four_[k[a][1] + k[c][2] + k[d][3] + last][line];
            ++four_[k[b][1] + k[c][2] + k[d][3] + last][line];
          }
        }
}

// A hand holding a subset of size - 1 cards holds 6 - size subsets of size
// cards that contain it: add each bigger subset's counts to its smaller ones
// and divide by that.
template <typename Big, typename Small>
void DrawCounts::CountSmallerSubsets(const Table<Big>& from, int fromSize, Table<Small>& into) {
  into.assign(kBinomial[kCards][fromSize - 1], {});
  ForEachSubset(fromSize, [&](const std::array<int, 5>& cards) {
    const auto& counts = from[ColexIndex(cards, fromSize)];
    for (int left = 0; left < fromSize; ++left) {
      std::array<int, 5> rest{};
      for (int j = 0, k = 0; j < fromSize; ++j) {
        if (j != left) rest[k++] = cards[j];
      }
      auto& sum = into[ColexIndex(rest, fromSize - 1)];
      for (int line = 0; line < kPayLineCount; ++line) sum[line] += counts[line];
    }
  });
  for (auto& counts : into) {
    for (auto& count : counts) count /= static_cast<Small>(6 - fromSize);
  }
}

LineCounts DrawCounts::Containing(const std::array<int, 5>& ascendingCards, unsigned held) const {
  const int index = HeldIndex(ascendingCards, held);
  switch (kHeld[held].count) {
    case 5: {
      LineCounts hand{};
      const int line = LineOfHand(ascendingCards);
      if (line != kPayLineCount) hand[line] = 1;
      return hand;
    }
    case 4: return Widen(four_[index]);
    case 3: return Widen(three_[index]);
    case 2: return Widen(two_[index]);
    case 1: return Widen(one_[index]);
    default: return Widen(none_[index]);
  }
}

HoldLineCounts DrawCounts::ForDeal(const std::array<int, 5>& ascendingCards) const {
  HoldLineCounts byHeld{};
  for (unsigned held = 0; held < 32; ++held) byHeld[held] = Containing(ascendingCards, held);
  ExcludeDiscards(byHeld, [](LineCounts& hold, const LineCounts& withMore) {
    for (int line = 0; line < kPayLineCount; ++line) hold[line] -= withMore[line];
  });
  return byHeld;
}

LineCounts DrawCounts::DrawnTo(const std::array<int, 5>& ascendingCards, unsigned held) const {
  LineCounts drawn{};
  const unsigned discards = ~held & 31u;
  // Every set of the discards, added to the hold, with the sign of its size.
  for (unsigned extra = discards;; extra = (extra - 1) & discards) {
    const LineCounts containing = Containing(ascendingCards, held | extra);
    const int sign = kHeld[extra].count % 2 ? -1 : 1;
    for (int line = 0; line < kPayLineCount; ++line) drawn[line] += sign * containing[line];
    if (extra == 0) break;
  }
  return drawn;
}

SubsetPays DrawCounts::PaidBySubset(const PaysPerCoin& pays) const {
  SubsetPays paid;
  paid.counts_ = this;
  paid.pays_ = pays;
  const auto sumUp = [&](const auto& table, std::vector<std::int64_t>& into) {
    into.resize(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
      std::int64_t sum = 0;
      for (int line = 0; line < kPayLineCount; ++line) sum += std::int64_t(table[i][line]) * pays[line];
      into[i] = sum;
    }
  };
  sumUp(none_, paid.bySize_[0]);
  sumUp(one_, paid.bySize_[1]);
  sumUp(two_, paid.bySize_[2]);
  sumUp(three_, paid.bySize_[3]);
  sumUp(four_, paid.bySize_[4]);
  return paid;
}

std::array<std::int64_t, 32> SubsetPays::Containing(const std::array<int, 5>& ascendingCards) const {
  std::array<std::int64_t, 32> paid{};
  for (unsigned held = 0; held < 31; ++held) paid[held] = bySize_[kHeld[held].count][HeldIndex(ascendingCards, held)];
  const int line = counts_->LineOfHand(ascendingCards);
  paid[31] = line == kPayLineCount ? 0 : pays_[line];
  return paid;
}

std::array<std::int64_t, 32> SubsetPays::DrawnTo(const std::array<int, 5>& ascendingCards) const {
  std::array<std::int64_t, 32> paid = Containing(ascendingCards);
  ExcludeDiscards(paid, [](std::int64_t& hold, std::int64_t withMore) { hold -= withMore; });
  return paid;
}

int HeldCount(unsigned held) { return kHeld[held].count; }

const DrawCounts& SharedDrawCounts() {
  static const DrawCounts counts;
  return counts;
}

}  // namespace zelvaro
