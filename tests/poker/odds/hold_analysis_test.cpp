#include "poker/odds/hold_analysis.h"
#include "poker/odds/poker_game_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <numeric>
#include <random>
#include <vector>

#include "cards/card.h"
#include "poker/odds/distinct_deals.h"
#include "poker/odds/hold_ranking.h"
#include "poker/value_hand.h"
#include "support/deck_numbers.h"

namespace zelvaro {
namespace {

// Unoptimised or sanitized builds skip the brute force over every draw and
// check a sample of the distinct deals: there the test's own loops, not the
// analysis (optimised in every build), would take the time.
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr bool kSlowBuild = true;
#else
constexpr bool kSlowBuild = false;
#endif

using namespace testing::deck;

// The common full-pay table of this game with an 800-per-coin royal flush.
constexpr PaysPerCoin kNineSixEight{800, 50, 25, 9, 6, 4, 3, 2, 1};

// Every five-card hand of the deck in one fixed order of nested loops, and
// the machine's line for each: what a draw can end with.
const std::vector<std::uint8_t>& LinesOfEveryHand() {
  static const std::vector<std::uint8_t> lines = [] {
    std::vector<std::uint8_t> all;
    all.reserve(2598960);
    DealOrder deal;
    std::array<int, 5> c{};
    for (c[0] = 1; c[0] <= 48; ++c[0])
      for (c[1] = c[0] + 1; c[1] <= 49; ++c[1])
        for (c[2] = c[1] + 1; c[2] <= 50; ++c[2])
          for (c[3] = c[2] + 1; c[3] <= 51; ++c[3])
            for (c[4] = c[3] + 1; c[4] <= 52; ++c[4]) {
              for (int p = 1; p <= 5; ++p) deal.card[p] = Card::FromNumber(c[p - 1]);
              all.push_back(static_cast<std::uint8_t>(PayLineOf(deal)));
            }
    return all;
  }();
  return lines;
}

// Brute force: every final hand of the deck belongs to exactly one hold of
// the deal, the one that keeps the dealt cards it contains (and it is a draw
// of that hold). Counted per held set and line, nothing paid included.
using Tally = std::array<std::array<long, kPayLineCount + 1>, 32>;

Tally TallyEveryDraw(const PokerHand& hand) {
  std::array<unsigned, 53> heldBit{};
  for (int p = 0; p < 5; ++p) heldBit[hand[p]] = 1u << p;
  const auto& lines = LinesOfEveryHand();
  Tally tally{};
  std::size_t next = 0;
  for (int a = 1; a <= 48; ++a)
    for (int b = a + 1; b <= 49; ++b)
      for (int c = b + 1; c <= 50; ++c)
        for (int d = c + 1; d <= 51; ++d) {
          const unsigned held = heldBit[a] | heldBit[b] | heldBit[c] | heldBit[d];
          for (int e = d + 1; e <= 52; ++e) ++tally[held | heldBit[e]][lines[next++]];
        }
  return tally;
}

// The expected pay per coin of each discard set, from the tally.
std::array<double, 32> ValuesFromTally(const Tally& tally, const PaysPerCoin& pays) {
  std::array<double, 32> values{};
  for (unsigned held = 0; held < 32; ++held) {
    long paid = 0, draws = 0;
    for (int line = 0; line <= kPayLineCount; ++line) {
      draws += tally[held][line];
      if (line < kPayLineCount) paid += tally[held][line] * pays[line];
    }
    values[~held & 31u] = double(paid) / double(draws);
  }
  return values;
}

std::vector<PokerHand> RandomDeals(int count) {
  std::mt19937 random(20261223);
  std::vector<PokerHand> deals;
  std::array<int, 52> deck{};
  std::iota(deck.begin(), deck.end(), 1);
  for (int i = 0; i < count; ++i) {
    std::shuffle(deck.begin(), deck.end(), random);
    deals.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
  }
  return deals;
}

TEST(PaysForBet, FollowsTheMachinesTable) {
  EXPECT_EQ(PaysForBet(1), (PaysPerCoin{250, 50, 25, 9, 6, 4, 3, 2, 1}));
  EXPECT_EQ(PaysForBet(4), PaysForBet(1));
  EXPECT_EQ(PaysForBet(5), (PaysPerCoin{600, 50, 25, 9, 6, 4, 3, 2, 1}));
}

TEST(HoldAnalysis, EveryHoldMatchesBruteForceOverAllDraws) {
  // The other tests run the analysis itself under the sanitizers.
  if (kSlowBuild) GTEST_SKIP() << "brute force over every draw runs in optimised builds only";
  // Chosen deals around the machine's rules, then random ones.
  std::vector<PokerHand> deals = {
      {S(1), S(13), S(12), S(11), S(10)},  // royal flush dealt
      {H(2), S(13), S(12), S(11), S(1)},   // four to a royal and a pair-free king high
      {C(12), C(1), C(13), C(11), C(4)},   // four to a royal inside a made flush
      {D(3), D(1), D(5), D(2), D(4)},      // ace-low straight flush dealt
      {H(11), D(12), C(13), S(1), H(2)},   // no straight wraps from king to two
      {H(1), D(2), C(3), S(4), H(9)},      // four to an ace-low straight
      {H(9), D(9), C(9), S(9), H(10)},     // four of a kind
      {H(10), D(10), C(4), S(7), H(8)},    // a pair that pays nothing
  };
  const auto random = RandomDeals(300);
  deals.insert(deals.end(), random.begin(), random.end());

  const PaysPerCoin tables[] = {PaysForBet(1), PaysForBet(5), kNineSixEight};
  for (const PokerHand& hand : deals) {
    const Tally tally = TallyEveryDraw(hand);
    for (const PaysPerCoin& pays : tables) {
      const HoldAnalysis analysis(pays);
      const auto expected = ValuesFromTally(tally, pays);
      const auto values = analysis.Values(hand);
      for (unsigned discard = 0; discard < 32; ++discard) {
        ASSERT_NEAR(values[discard], expected[discard], 1e-12 * (1 + expected[discard]))
            << "discard mask " << discard << ", royal flush " << pays[kRoyalFlush] << ", cards " << hand[0] << ' '
            << hand[1] << ' ' << hand[2] << ' ' << hand[3] << ' ' << hand[4];
      }
      const HoldValue best = analysis.Best(hand);
      EXPECT_DOUBLE_EQ(best.expectedPerCoin, *std::max_element(expected.begin(), expected.end()));
      EXPECT_DOUBLE_EQ(expected[best.discard], best.expectedPerCoin);
    }
  }
}

// What a hold pays over all its draws and how many draws it has, exact.
struct Exact {
  long paid = 0;
  long draws = 0;
};

std::array<Exact, 32> ExactFromTally(const Tally& tally, const PaysPerCoin& pays) {
  std::array<Exact, 32> exact{};
  for (unsigned held = 0; held < 32; ++held) {
    Exact& e = exact[~held & 31u];
    for (int line = 0; line <= kPayLineCount; ++line) {
      e.draws += tally[held][line];
      if (line < kPayLineCount) e.paid += tally[held][line] * pays[line];
    }
  }
  return exact;
}

// -1, 0, 1 as a is worth less than, as much as or more than b, in whole numbers.
int Compare(const Exact& a, const Exact& b) {
  const long left = a.paid * b.draws, right = b.paid * a.draws;
  return left < right ? -1 : left > right ? 1 : 0;
}

TEST(HoldRanking, RanksEveryHoldAsBruteForceDoesWithExactTies) {
  if (kSlowBuild) GTEST_SKIP() << "brute force over every draw runs in optimised builds only";
  struct Case {
    const char* name;
    PokerHand hand;
    int coinsBet;
    bool tieInTopFive;  // the deal is chosen to show one
  };
  std::vector<Case> cases = {
      {"four to a flush ties three to a royal at 5 coins", {H(10), D(1), H(2), H(11), H(12)}, 5, true},
      {"but not at 1 coin", {H(10), D(1), H(2), H(11), H(12)}, 1, false},
      {"a pair's kickers tie", {H(11), D(11), C(3), S(7), H(9)}, 1, true},
      {"two pair: either pair alone", {H(2), D(2), C(9), S(9), H(5)}, 5, true},
      {"three of a kind's kickers", {H(4), D(4), C(4), S(9), H(12)}, 1, true},
  };
  for (const PokerHand& hand : RandomDeals(20)) cases.push_back({"random", hand, 5, false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PaysPerCoin pays = PaysForBet(c.coinsBet);
    const auto exact = ExactFromTally(TallyEveryDraw(c.hand), pays);
    const auto ranked = RankHolds(HoldAnalysis(pays).Values(c.hand));
    ASSERT_EQ(ranked.size(), 32u);
    EXPECT_EQ(ranked.front().discard, HoldAnalysis(pays).Best(c.hand).discard);
    bool topTie = false;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
      const Exact& mine = exact[ranked[i].discard];
      int above = 0, equal = 0;
      for (unsigned other = 0; other < 32; ++other) {
        if (other == ranked[i].discard) continue;
        const int order = Compare(exact[other], mine);
        above += order > 0;
        equal += order == 0;
      }
      EXPECT_EQ(ranked[i].rank, above + 1) << "place " << i;
      EXPECT_EQ(ranked[i].tied, equal > 0) << "place " << i;
      if (i > 0) {
        EXPECT_GE(Compare(exact[ranked[i - 1].discard], mine), 0) << "place " << i;
      }
      EXPECT_DOUBLE_EQ(ranked[i].expectedPerCoin, double(mine.paid) / double(mine.draws));
      if (i < 5) topTie = topTie || ranked[i].tied;
    }
    if (c.tieInTopFive) {
      EXPECT_TRUE(topTie);
    }
  }
}

TEST(HoldAnalysis, KnownBestHolds) {
  struct Case {
    const char* name;
    PokerHand hand;
    int coinsBet;
    DiscardMask discard;
    double perCoin;
  };
  const Case cases[] = {
      {"a dealt royal flush stands, 5 coins", {S(1), S(13), S(12), S(11), S(10)}, 5, 0, 600},
      {"a dealt royal flush stands, 1 coin", {S(1), S(13), S(12), S(11), S(10)}, 1, 0, 250},
      // Royal 1, other clubs 7 flushes, three tens straights, twelve pairs
      // of jacks or better among the 47 cards left.
      {"four to a royal beats a made flush", {C(12), C(1), C(13), C(11), C(4)}, 1, 1u << 4,
       (250 + 7 * 6 + 3 * 4 + 12) / 47.0},
      {"a dealt full house stands", {H(3), D(3), C(3), S(8), H(8)}, 2, 0, 9},
      // Ties: the hold that discards fewest.
      {"four of a kind stands rather than draw to the same pay", {H(2), S(1), H(1), D(1), C(1)}, 1, 0, 25},
      // Nine hearts flush, six jacks and queens pair: 60/47 both ways.
      {"at 5 coins four to a flush ties three to a royal flush", {H(10), D(1), H(2), H(11), H(12)}, 5, 1u << 1,
       60 / 47.0},
  };
  for (const Case& c : cases) {
    const HoldValue best = HoldAnalysis(PaysForBet(c.coinsBet)).Best(c.hand);
    EXPECT_EQ(best.discard, c.discard) << c.name;
    EXPECT_NEAR(best.expectedPerCoin, c.perCoin, 1e-12) << c.name;
  }
}

TEST(HoldAnalysis, RefusesWhatIsNotFiveDifferentCards) {
  const HoldAnalysis analysis(PaysForBet(1));
  for (const PokerHand& bad : {PokerHand{1, 2, 3, 4, 4}, PokerHand{0, 2, 3, 4, 5}, PokerHand{1, 2, 3, 4, 53}}) {
    EXPECT_THROW(analysis.Values(bad), std::invalid_argument);
  }
}

TEST(HoldAnalysis, OneDealTakesWellUnderAMillisecond) {
  const HoldAnalysis analysis(PaysForBet(5));  // tables built here, outside the clock
  const auto deals = RandomDeals(2000);
  double sink = 0;
  const std::clock_t start = std::clock();
  for (const PokerHand& hand : deals) sink += analysis.Best(hand).expectedPerCoin;
  const double msPerDeal = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC / double(deals.size());
  EXPECT_GT(sink, 0);
  EXPECT_LT(msPerDeal, 1.0);
}

TEST(DistinctDeals, StandForEveryDealOnce) {
  // Each kind of deal weighs as many deals as renaming its suits gives, and
  // no two kinds are renamings of each other (each kind known by the least of
  // its renamings). Slow builds check every seventh kind.
  long kinds = 0, deals = 0;
  std::vector<std::array<int, 5>> leastOfEachKind;
  ForEachDistinctDeal([&](const std::array<int, 5>& cards, int weight) {
    deals += weight;
    if (kinds++ % (kSlowBuild ? 7 : 1) != 0) return;
    std::array<std::array<int, 5>, 24> renamed{};
    std::array<int, 4> rename{0, 1, 2, 3};
    for (auto& other : renamed) {
      for (int j = 0; j < 5; ++j) other[j] = cards[j] / 4 * 4 + rename[cards[j] % 4];
      std::sort(other.begin(), other.end());
      std::next_permutation(rename.begin(), rename.end());
    }
    std::sort(renamed.begin(), renamed.end());
    EXPECT_EQ(weight, std::unique(renamed.begin(), renamed.end()) - renamed.begin());
    leastOfEachKind.push_back(renamed[0]);
  });
  EXPECT_EQ(kinds, 134459);
  std::sort(leastOfEachKind.begin(), leastOfEachKind.end());
  EXPECT_EQ(std::adjacent_find(leastOfEachKind.begin(), leastOfEachKind.end()), leastOfEachKind.end());
  EXPECT_EQ(deals, 2598960);
}

TEST(AnalysePokerGame, PublishedReturnOfTheFullPayTable) {
  const PokerGameOdds odds = AnalysePokerGame(kNineSixEight);
  EXPECT_NEAR(odds.returnPerCoin * 100, 99.5439, 0.00005);
  // The published cycle of the royal flush with this table.
  EXPECT_NEAR(1 / odds.lineProbability[kRoyalFlush], 40391, 1);
}

TEST(AnalysePokerGame, ReturnIsWhatTheEndingHandsPay) {
  for (int coins : {1, 5}) {
    const PaysPerCoin pays = PaysForBet(coins);
    const PokerGameOdds odds = AnalysePokerGame(pays);
    double paid = 0, paying = 0;
    for (int line = 0; line < kPayLineCount; ++line) {
      EXPECT_GT(odds.lineProbability[line], 0) << line;
      paid += odds.lineProbability[line] * pays[line];
      paying += odds.lineProbability[line];
    }
    EXPECT_NEAR(paid, odds.returnPerCoin, 1e-12) << coins;
    EXPECT_LT(paying, 1) << coins;
    EXPECT_GT(odds.returnPerCoin, 0.95) << coins;
    EXPECT_LT(odds.returnPerCoin, 1.0) << coins;
  }
}

}  // namespace
}  // namespace zelvaro
