#include "poker/odds/draw_counts.h"

#include "cards/card.h"
#include "poker/family_hands.h"

namespace zelvaro {
namespace {

constexpr int kRanks = 14, kSuits = 4, kMostCards = kDeckSize + 1;  // the joker a rank of its own
constexpr int kRankKeys = kRanks * kRanks * kRanks * kRanks * kRanks;
constexpr int kJokerIndex = kRanks - 1;

// Binomial(n, k) for n 0..53, k 0..5.
constexpr auto kBinomial = [] {
  std::array<std::array<std::int32_t, 6>, kMostCards + 1> c{};
  for (int n = 0; n <= kMostCards; ++n) {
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

// At most one suit among the natural cards.
constexpr bool OneSuit(unsigned suitBits) { return (suitBits & (suitBits - 1)) == 0; }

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
LineCounts Widen(const std::array<Count, kMaxPayLines>& counts) {
  LineCounts wide{};
  for (int line = 0; line < kMaxPayLines; ++line) wide[line] = static_cast<std::int32_t>(counts[line]);
  return wide;
}

}  // namespace

std::int32_t DrawCount(int heldCards, int deckSize) { return kBinomial[deckSize - 5][5 - heldCards]; }

DrawCounts::DrawCounts(PokerFamily family)
    : family_(family),
      deckSize_(RulesOf(family).deckSize),
      lineCount_(RulesOf(family).lineCount),
      plainLine_(kRankKeys, kNoPayLine),
      suitedLine_(kRankKeys, kNoPayLine) {
  for (int card = 0; card < deckSize_; ++card) {
    const int rank = card == kDeckSize ? kJokerRank : card / kSuits + 1;
    suitBit_[card] = IsWild(family, rank) ? 0 : static_cast<std::uint8_t>(1u << (card % kSuits));
  }
  ValueEveryRankSet();
  CountFourCardSubsets();
  CountSmallerSubsets(four_, 4, three_);
  CountSmallerSubsets(three_, 3, two_);
  CountSmallerSubsets(two_, 2, one_);
  CountSmallerSubsets(one_, 1, none_);
}

// Every ascending choice of five rank indices that a deck of the family can
// deal, valued by the family's rules with its natural cards in one suit and
// in more than one.
void DrawCounts::ValueEveryRankSet() {
  const int ranks = deckSize_ > kDeckSize ? kRanks : kRanks - 1;
  std::array<int, 5> r{};
  for (r[0] = 0; r[0] < ranks; ++r[0])
    for (r[1] = r[0]; r[1] < ranks; ++r[1])
      for (r[2] = r[1]; r[2] < ranks; ++r[2])
        for (r[3] = r[2]; r[3] < ranks; ++r[3])
          for (r[4] = r[3]; r[4] < ranks; ++r[4]) {
            if (r[0] == r[4] || (r[3] == kJokerIndex && r[4] == kJokerIndex)) continue;
            std::array<int, 5> cardRanks{};
            int key = 0;
            for (int i = 0; i < 5; ++i) {
              cardRanks[i] = r[i] == kJokerIndex ? kJokerRank : r[i] + 1;
              key = key * kRanks + r[i];
            }
            plainLine_[key] = static_cast<std::uint8_t>(LineOfRanks(family_, cardRanks, false));
            suitedLine_[key] = static_cast<std::uint8_t>(LineOfRanks(family_, cardRanks, true));
          }
}

bool DrawCounts::Suited(const std::array<int, 5>& ascendingCards) const {
  unsigned bits = 0;
  for (int card : ascendingCards) bits |= suitBit_[card];
  return OneSuit(bits);
}

int DrawCounts::LineOfHand(const std::array<int, 5>& ascendingCards) const {
  const int key = RankKey(ascendingCards);
  return Suited(ascendingCards) ? suitedLine_[key] : plainLine_[key];
}

// Calls visit(cards) for every ascending choice of size cards of the deck.
template <typename Visit>
void DrawCounts::ForEachSubset(int size, Visit&& visit) const {
  std::array<int, 5> cards{};
  for (int j = 0; j < size; ++j) cards[j] = j;
  while (true) {
    visit(cards);
    int j = size - 1;
    while (j >= 0 && cards[j] == deckSize_ - size + j) --j;
    if (j < 0) return;
    ++cards[j];
    for (int i = j + 1; i < size; ++i) cards[i] = cards[i - 1] + 1;
  }
}

// Every paying hand adds one to the counts of its five four-card subsets.
// The loops carry the ranks, the suits and the colex terms of the outer
// cards down to the innermost one.
void DrawCounts::CountFourCardSubsets() {
  const int n = deckSize_;
  four_.assign(kBinomial[n][4], {});
  const auto& k = kBinomial;
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c)
        for (int d = c + 1; d < n; ++d) {
          const int key4 = ((a / kSuits * kRanks + b / kSuits) * kRanks + c / kSuits) * kRanks + d / kSuits;
          const unsigned suits4 = suitBit_[a] | suitBit_[b] | suitBit_[c] | suitBit_[d];
          const int withoutLast = k[a][1] + k[b][2] + k[c][3] + k[d][4];
          for (int e = d + 1; e < n; ++e) {
            const int key = key4 * kRanks + e / kSuits;
            const int line = OneSuit(suits4 | suitBit_[e]) ? suitedLine_[key] : plainLine_[key];
            if (line == kNoPayLine) continue;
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
void DrawCounts::CountSmallerSubsets(const Table<Big>& from, int fromSize, Table<Small>& into) const {
  into.assign(kBinomial[deckSize_][fromSize - 1], {});
  ForEachSubset(fromSize, [&](const std::array<int, 5>& cards) {
    const auto& counts = from[ColexIndex(cards, fromSize)];
    for (int left = 0; left < fromSize; ++left) {
      std::array<int, 5> rest{};
      for (int j = 0, k = 0; j < fromSize; ++j) {
        if (j != left) rest[k++] = cards[j];
      }
      auto& sum = into[ColexIndex(rest, fromSize - 1)];
      for (int line = 0; line < lineCount_; ++line) sum[line] += counts[line];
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
      if (line != kNoPayLine) hand[line] = 1;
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
  const int lines = lineCount_;
  ExcludeDiscards(byHeld, [lines](LineCounts& hold, const LineCounts& withMore) {
    for (int line = 0; line < lines; ++line) hold[line] -= withMore[line];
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
    for (int line = 0; line < lineCount_; ++line) drawn[line] += sign * containing[line];
    if (extra == 0) break;
  }
  return drawn;
}

SubsetWeights DrawCounts::NoWeights() const {
  SubsetWeights weights;
  for (int size = 0; size < 5; ++size) weights.bySize[size].assign(kBinomial[deckSize_][size], 0.0);
  return weights;
}

void DrawCounts::AddDrawnTo(const std::array<int, 5>& ascendingCards, unsigned held, double weight,
                            SubsetWeights& into) const {
  const unsigned discards = ~held & 31u;
  for (unsigned extra = discards;; extra = (extra - 1) & discards) {
    const unsigned subset = held | extra;
    const double signed_ = kHeld[extra].count % 2 ? -weight : weight;
    if (subset == 31) {
      const int line = LineOfHand(ascendingCards);
      if (line != kNoPayLine) into.hands[line] += signed_;
    } else {
      into.bySize[kHeld[subset].count][HeldIndex(ascendingCards, subset)] += signed_;
    }
    if (extra == 0) break;
  }
}

std::array<double, kMaxPayLines> DrawCounts::LinesOf(const SubsetWeights& weights) const {
  std::array<double, kMaxPayLines> lines = weights.hands;
  const auto add = [&](const auto& table, const std::vector<double>& by) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      if (by[i] == 0) continue;
      for (int line = 0; line < lineCount_; ++line) lines[line] += by[i] * table[i][line];
    }
  };
  add(none_, weights.bySize[0]);
  add(one_, weights.bySize[1]);
  add(two_, weights.bySize[2]);
  add(three_, weights.bySize[3]);
  add(four_, weights.bySize[4]);
  return lines;
}

SubsetPays DrawCounts::PaidBySubset(const PaysPerCoin& pays) const {
  SubsetPays paid;
  paid.counts_ = this;
  paid.pays_ = pays;
  const auto sumUp = [&](const auto& table, std::vector<std::int64_t>& into) {
    into.resize(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
      std::int64_t sum = 0;
      for (int line = 0; line < lineCount_; ++line) sum += std::int64_t(table[i][line]) * pays[line];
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
  paid[31] = line == kNoPayLine ? 0 : pays_[line];
  return paid;
}

std::array<std::int64_t, 32> SubsetPays::DrawnTo(const std::array<int, 5>& ascendingCards) const {
  std::array<std::int64_t, 32> paid = Containing(ascendingCards);
  ExcludeDiscards(paid, [](std::int64_t& hold, std::int64_t withMore) { hold -= withMore; });
  return paid;
}

int HeldCount(unsigned held) { return kHeld[held].count; }

const DrawCounts& SharedDrawCounts(PokerFamily family) {
  // Each family's tables on its first use; a function-local static is built
  // once even when two threads ask at the same time.
  switch (family) {
    case PokerFamily::kJacks: {
      static const DrawCounts jacks(PokerFamily::kJacks);
      return jacks;
    }
    case PokerFamily::kBonus: {
      static const DrawCounts bonus(PokerFamily::kBonus);
      return bonus;
    }
    case PokerFamily::kDoubleDoubleBonus: {
      static const DrawCounts doubleDouble(PokerFamily::kDoubleDoubleBonus);
      return doubleDouble;
    }
    case PokerFamily::kDeuces: {
      static const DrawCounts deuces(PokerFamily::kDeuces);
      return deuces;
    }
    case PokerFamily::kJoker: break;
  }
  static const DrawCounts joker(PokerFamily::kJoker);
  return joker;
}

}  // namespace zelvaro
