// Every game's mathematics against the outside checks: the published
// returns, and brute force over every draw of single deals valued by the
// family's own hand rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "cards/card.h"
#include "poker/family_hands.h"
#include "poker/odds/distinct_deals.h"
#include "poker/odds/hold_analysis.h"
#include "poker/odds/poker_game_odds.h"
#include "poker/poker_game.h"

namespace zelvaro {
namespace {

#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
constexpr bool kSlowBuild = true;
#else
constexpr bool kSlowBuild = false;
#endif

const PokerTable& Preset(std::string_view id) {
  for (const PokerPreset& preset : kPokerPresets) {
    if (preset.id == id) return preset.table;
  }
  throw std::invalid_argument(std::string(id));
}

TEST(PokerGames, EveryPresetReturnsItsPublishedFigure) {
  const struct {
    std::string_view id;
    double percent;
  } published[] = {
      {"jacks-9-6", 99.5439},         {"jacks-8-5", 97.2984},   {"bonus-8-5", 99.1660},
      {"double-bonus-10-7", 100.1725}, {"double-double-bonus-9-6", 98.9808},
      {"deuces-wild", 100.7620},       {"joker-poker", 100.6463},
  };
  for (const auto& game : published) {
    const PokerGameOdds odds = AnalysePokerGame(Preset(game.id), kMaxCoins);
    EXPECT_NEAR(odds.returnPerCoin * 100, game.percent, 0.00005) << game.id;
    double paid = 0;
    for (int line = 0; line < kMaxPayLines; ++line) paid += odds.lineProbability[line] * Preset(game.id).PayPerCoin(line, kMaxCoins);
    EXPECT_NEAR(paid, odds.returnPerCoin, 1e-12) << game.id << ": the return is what the ending hands pay";
  }
}

TEST(PokerGames, ClassicIsTheMachinesAnalysis) {
  for (int coins : {1, 5}) {
    const PokerGameOdds game = AnalysePokerGame(Preset("classic"), coins);
    const PokerGameOdds machine = AnalysePokerGame(PaysForBet(coins));
    EXPECT_EQ(game.returnPerCoin, machine.returnPerCoin);
    EXPECT_EQ(game.lineProbability, machine.lineProbability);
  }
}

std::int64_t Choose(int n, int k) {
  std::int64_t c = 1;
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

// A card of the family's deck by its deck number (53: the joker).
Card CardOf(int n) { return n == kJokerNumber ? Card{kJokerRank, 0} : Card::FromNumber(n); }

// Every five-card hand of the family's deck, in one fixed order of nested
// loops, with its line by the family's rules.
std::vector<std::uint8_t> LinesOfEveryHand(PokerFamily family) {
  const int deck = RulesOf(family).deckSize;
  std::vector<std::uint8_t> lines;
  std::array<int, 5> c{};
  for (c[0] = 1; c[0] <= deck - 4; ++c[0])
    for (c[1] = c[0] + 1; c[1] <= deck - 3; ++c[1])
      for (c[2] = c[1] + 1; c[2] <= deck - 2; ++c[2])
        for (c[3] = c[2] + 1; c[3] <= deck - 1; ++c[3])
          for (c[4] = c[3] + 1; c[4] <= deck; ++c[4]) {
            lines.push_back(static_cast<std::uint8_t>(LineOfCards(
                family, {CardOf(c[0]), CardOf(c[1]), CardOf(c[2]), CardOf(c[3]), CardOf(c[4])})));
          }
  return lines;
}

// Each final hand of the deck belongs to the one hold that keeps the dealt
// cards it contains: what every hold pays in all and how many draws it has.
struct Exact {
  std::int64_t paid = 0;
  std::int64_t draws = 0;
};
std::array<Exact, 32> EveryDraw(const std::vector<std::uint8_t>& lines, int deck, const PokerHand& hand,
                                const PaysPerCoin& pays) {
  std::array<unsigned, kJokerNumber + 1> dealtBit{};
  for (int p = 0; p < 5; ++p) dealtBit[hand[p]] = 1u << p;
  std::array<Exact, 32> byDiscard{};
  std::size_t next = 0;
  std::array<int, 5> c{};
  for (c[0] = 1; c[0] <= deck - 4; ++c[0])
    for (c[1] = c[0] + 1; c[1] <= deck - 3; ++c[1])
      for (c[2] = c[1] + 1; c[2] <= deck - 2; ++c[2])
        for (c[3] = c[2] + 1; c[3] <= deck - 1; ++c[3]) {
          const unsigned held4 = dealtBit[c[0]] | dealtBit[c[1]] | dealtBit[c[2]] | dealtBit[c[3]];
          for (c[4] = c[3] + 1; c[4] <= deck; ++c[4]) {
            const int line = lines[next++];
            // A draw of the hold that keeps exactly the dealt cards it holds.
            Exact& hold = byDiscard[~(held4 | dealtBit[c[4]]) & 31u];
            hold.paid += line == kNoPayLine ? 0 : pays[line];
            ++hold.draws;
          }
        }
  return byDiscard;
}

TEST(PokerGames, EveryHoldMatchesBruteForceOverAllDrawsInEveryFamily) {
  if (kSlowBuild) GTEST_SKIP() << "brute force over every draw runs in optimised builds only";
  const struct {
    std::string_view game;
    std::vector<PokerHand> deals;  // chosen around the family's rules; random ones follow
  } families[] = {
      {"jacks-8-5", {{1, 10, 11, 12, 13}, {1, 15, 29, 43, 5}}},
      {"double-bonus-10-7", {{1, 14, 27, 40, 5}, {2, 15, 28, 9, 10}}},
      {"double-double-bonus-9-6", {{1, 14, 27, 40, 2}, {3, 16, 29, 1, 12}, {4, 17, 30, 43, 9}}},
      {"deuces-wild", {{2, 15, 28, 41, 7}, {2, 10, 11, 12, 13}, {2, 15, 20, 33, 46}, {2, 4, 5, 6, 8}}},
      {"joker-poker", {{53, 10, 11, 12, 13}, {53, 1, 14, 27, 40}, {53, 13, 20, 35, 48}, {1, 10, 11, 12, 13}}},
  };
  std::mt19937 random(20270104);
  for (const auto& family : families) {
    const PokerTable& table = Preset(family.game);
    const int deck = RulesOf(table.family).deckSize;
    const std::vector<std::uint8_t> lines = LinesOfEveryHand(table.family);
    std::vector<PokerHand> deals = family.deals;
    std::vector<int> numbers(deck);
    std::iota(numbers.begin(), numbers.end(), 1);
    for (int i = 0; i < 12; ++i) {
      std::shuffle(numbers.begin(), numbers.end(), random);
      deals.push_back({numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]});
    }
    for (int coins : {1, 5}) {
      const HoldAnalysis analysis(table, coins);
      const PaysPerCoin pays = PaysForBet(table, coins);
      for (const PokerHand& hand : deals) {
        const auto exact = EveryDraw(lines, deck, hand, pays);
        const auto values = analysis.Values(hand);
        for (unsigned discard = 0; discard < 32; ++discard) {
          ASSERT_EQ(exact[discard].draws, Choose(deck - 5, std::popcount(discard)));
          const double expected = double(exact[discard].paid) / double(exact[discard].draws);
          ASSERT_NEAR(values[discard], expected, 1e-12 * (1 + expected))
              << family.game << " at " << coins << " coins, discard " << discard << ", cards " << hand[0] << ' '
              << hand[1] << ' ' << hand[2] << ' ' << hand[3] << ' ' << hand[4];
        }
      }
    }
  }
}

TEST(PokerGames, DealsWithTheJokerStandForEachOnce) {
  // Four cards of the 52 and the joker: each kind weighs the renamings of
  // its suits, and all weigh every such deal.
  long kinds = 0, deals = 0;
  ForEachDistinctDealWithJoker([&](const std::array<int, 5>& cards, int weight) {
    ++kinds;
    deals += weight;
    EXPECT_EQ(cards[4], 52);
    EXPECT_TRUE(std::is_sorted(cards.begin(), cards.end()));
  });
  EXPECT_EQ(deals, 270725);
  EXPECT_EQ(kinds, 16432);
}

TEST(PokerGames, TheJokerIsACardOfJokerPokerAlone) {
  const HoldAnalysis jacks(Preset("jacks-9-6"), 5);
  EXPECT_THROW(jacks.Values({53, 1, 2, 3, 4}), std::invalid_argument);
  const HoldAnalysis joker(Preset("joker-poker"), 5);
  EXPECT_NO_THROW(joker.Values({53, 1, 2, 3, 4}));
  // A joker and four to a royal: a natural royal cannot come, the wild
  // royal is made.
  EXPECT_EQ(joker.Best({53, 10, 11, 12, 13}).discard, 0u);
  EXPECT_NEAR(joker.Best({53, 10, 11, 12, 13}).expectedPerCoin, 100, 1e-12);
}

}  // namespace
}  // namespace zelvaro
