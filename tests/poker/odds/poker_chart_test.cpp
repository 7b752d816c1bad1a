#include "poker/odds/poker_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "odds/tie_rule.h"
#include "poker/odds/distinct_deals.h"
#include "poker/odds/hold_analysis.h"
#include "poker/odds/poker_chart_game.h"
#include "poker/poker_game.h"

namespace zelvaro {
namespace {

PokerGame Preset(std::string_view id) {
  std::string error;
  return *ReadPokerGame(id, error);
}

// "AH KH QH JH 2C", tens as T or 10, the joker JK: deck numbers, written
// apart from the game's own reading.
PokerHand HandFrom(std::string_view text) {
  PokerHand hand{};
  int n = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    const std::string card(text.substr(at, end - at));
    at = end + 1;
    if (card == "JK") {
      hand[n++] = kDeckSize + 1;
      continue;
    }
    const std::string rank = card.substr(0, card.size() - 1);
    const int value = rank == "A" ? 1 : rank == "K" ? 13 : rank == "Q" ? 12 : rank == "J" ? 11 : rank == "T" ? 10
                                                                                                   : std::stoi(rank);
    const int block = std::string_view("HDCS").find(card.back());
    hand[n++] = 13 * block + value;
  }
  return hand;
}

// The words of the chart's line that a hand falls in, and the hold it keeps
// as the cards' positions.
struct Placed {
  std::string english, spanish;
  DiscardMask discard = 0;
};
Placed PlaceHand(const PokerGame& game, int tier, std::string_view cards) {
  const PokerChart& chart = ChartOfGame(game, kMaxCoins);
  const AscendingHand hand = Ascending(HandFrom(cards));
  const PokerChartGame view(game, kMaxCoins);
  const ChartPick pick =
      PickByChart(chart, tier, hand.cards, view.HeldValues(hand.cards), view.LineOf(hand.cards));
  const ChartLine& line = chart.tiers[tier].lines.at(pick.line);
  return {LineText(chart, line, kEnglish), LineText(chart, line, kSpanish), DiscardOf(hand, pick.held)};
}

// Played by a tier over every kind of deal, the holds it picks valued by
// the whole-hand analysis (the player's positions, shuffled) and summed:
// the tier's own return, which it reckons on its deal tables.
TEST(PokerChart, ReturnIsTheHoldsItPicksSummedOverEveryDeal) {
  for (std::string_view id : {"jacks-9-6", "deuces-wild", "joker-poker"}) {
    const PokerGame game = Preset(id);
    const PokerChart& chart = ChartOfGame(game, kMaxCoins);
    const PokerChartGame view(game, kMaxCoins);
    const HoldAnalysis analysis(game.table, kMaxCoins);
    std::array<double, kChartTiers> returned{};
    double deals = 0;
    int turn = 0;
    const auto visit = [&](const std::array<int, 5>& cards, int weight) {
      // The rank-major cards back to deck numbers, in an order of their own.
      PokerHand hand{};
      for (int j = 0; j < 5; ++j) {
        const int c = cards[j];
        hand[(j + turn) % 5] = c == kDeckSize ? kDeckSize + 1 : 13 * (c % 4) + c / 4 + 1;
      }
      ++turn;
      const AscendingHand sorted = Ascending(hand);
      const std::array<double, 32> values = analysis.Values(hand);
      for (int tier = 0; tier < kChartTiers; ++tier) {
        const ChartPick pick =
            PickByChart(chart, tier, sorted.cards, view.HeldValues(sorted.cards), view.LineOf(sorted.cards));
        returned[tier] += weight * values[DiscardOf(sorted, pick.held)];
      }
      deals += weight;
    };
    ForEachDistinctDeal(visit);
    if (game.table.family == PokerFamily::kJoker) ForEachDistinctDealWithJoker(visit);
    EXPECT_EQ(deals, chart.deals) << id;
    EXPECT_EQ(deals, game.table.family == PokerFamily::kJoker ? 2869685 : 2598960) << id;
    for (int tier = 0; tier < kChartTiers; ++tier) {
      EXPECT_NEAR(returned[tier] / deals, chart.tiers[tier].returnPerCoin, 1e-12) << id << " tier " << tier;
    }
  }
}

// Every preset's tiers: within their lengths and the width, each line in
// words of its own, the longest one within 0.05 % of the best play (0.02 %
// for 9/6 jacks or better), no tier better than the best play.
TEST(PokerChart, EveryPresetsTiersKeepTheirBounds) {
  for (const PokerPreset& preset : kPokerPresets) {
    const PokerGame game = Preset(preset.id);
    const PokerChart& chart = ChartOfGame(game, kMaxCoins);
    const double bound = preset.id == "jacks-9-6" ? 0.0002 : 0.0005;
    EXPECT_GE(chart.tiers[kChartTiers - 1].returnPerCoin, chart.bestReturnPerCoin - bound) << preset.id;
    for (int tier = 0; tier < kChartTiers; ++tier) {
      const ChartTier& t = chart.tiers[tier];
      EXPECT_LE(int(t.lines.size()), kTierLines[tier]) << preset.id;
      EXPECT_FALSE(BetterThan(t.returnPerCoin, chart.bestReturnPerCoin)) << preset.id;
      std::vector<std::string> seen;
      for (const ChartLine& line : t.lines) {
        for (Language language : {kEnglish, kSpanish}) {
          const std::string text = LineText(chart, line, language);
          EXPECT_LE(text.size(), 60u) << text;
          if (language == kEnglish) seen.push_back(text);
        }
      }
      std::sort(seen.begin(), seen.end());
      const auto twice = std::adjacent_find(seen.begin(), seen.end());
      EXPECT_EQ(twice, seen.end()) << preset.id << " tier " << tier << ": " << *twice;
    }
  }
}

// Hands and the line of the longest tier they fall in, with the cards it
// keeps: the chart's words match the hands.
TEST(PokerChart, HandsFallOnTheLineTheirWordsName) {
  struct Case {
    std::string_view game, cards, line;
    DiscardMask discard;
  };
  const Case cases[] = {
      {"jacks-9-6", "AH KH QH JH 2C", "4 to a royal flush", 0b10000},
      {"jacks-9-6", "AH KH QH 5H 2H", "", 0},
      {"jacks-9-6", "JH JS 4C 7D 9S", "air", 0b11100},
      {"jacks-9-6", "3H 7H 9H QH 2S", "4 to a flush", 0b10000},
      {"jacks-9-6", "5C 6D 7H 8S KC", "4 to an outside straight", 0b10000},
      {"jacks-9-6", "KH QD 3C 7S 9H", "Unsuited", 0b11100},
      {"jacks-9-6", "2C 5D 8H 9S 4C", "Draw five new cards", 0b11111},
      {"deuces-wild", "2H 2S 7C 9D KS", "2 deuces alone", 0b11100},
      {"joker-poker", "JK 5C 5D 9H QS", "Three of a kind", 0b11000},
  };
  for (const Case& c : cases) {
    const Placed placed = PlaceHand(Preset(c.game), kChartTiers - 1, c.cards);
    EXPECT_NE(placed.english.find(c.line), std::string::npos) << c.cards << ": " << placed.english;
    EXPECT_EQ(placed.discard, c.discard) << c.cards << ": " << placed.english;
  }
}

// Holds and their words in both languages, the broader classes after the
// narrowest.
TEST(HandClass, HoldsReadInPlayersWords) {
  struct Case {
    std::string_view game, cards;
    unsigned keptPositions;  // bit p: the card at position p kept
    std::string_view english, spanish;
  };
  const Case cases[] = {
      {"jacks-9-6", "9H TH JH QH 2C", 0b01111, "4 to a straight flush, no gap (2 high cards)",
       "4 a escalera de color, sin hueco (2 altas)"},
      {"jacks-9-6", "9H JH QH 3C 2D", 0b00111, "3 to a straight flush, 1 gap (2 high cards)",
       "3 a escalera de color, 1 hueco (2 altas)"},
      {"jacks-9-6", "AH 2H 3H 9C 8D", 0b00111, "3 to a straight flush, 2 gaps (1 high card)",
       "3 a escalera de color, 2 huecos (1 alta)"},
      {"jacks-9-6", "KH QH 3C 9S 8D", 0b00011, "2 to a royal flush (K Q)", "2 a escalera real (K Q)"},
      {"jacks-9-6", "KH QS JC 4D 8D", 0b00111, "Unsuited K Q J", "Distinto palo: K Q J"},
      {"jacks-9-6", "8H 9S TC JD 2C", 0b01111, "4 to an outside straight (1 high card)",
       "4 a escalera abierta (1 alta)"},
      {"jacks-9-6", "AH KS QC JD 2C", 0b01111, "4 to an inside straight (4 high cards)",
       "4 a escalera interior (4 altas)"},
      {"jacks-9-6", "7H 7S 7C 2D 9C", 0b00111, "Three of a kind (7)", "Trio (7)"},
      {"jacks-9-6", "QH 4S QC 2D 9C", 0b00101, "Pair of Q", "Pareja de Q"},
      {"deuces-wild", "2H 5S 7S 9C KD", 0b00111, "1 deuce: 3 to a straight flush, no gap",
       "1 comodin: 3 a escalera de color, sin hueco"},
      {"deuces-wild", "2H 6S 7S 9C KD", 0b00111, "1 deuce: 3 to a straight flush, open 4 ways",
       "1 comodin: 3 a escalera de color, abierta de 4 maneras"},
      {"deuces-wild", "2H 3S 4S 9C KD", 0b00111, "1 deuce: 3 to a straight flush, 2 gaps",
       "1 comodin: 3 a escalera de color, 2 huecos"},
      {"deuces-wild", "2H 2S 9C KD 4H", 0b00011, "2 deuces alone", "Solo 2 comodines"},
      {"deuces-wild", "KH QS JC 4D 8D", 0b00111, "No deuce: 3 to a straight, 1 gap",
       "Sin comodin: 3 a escalera, 1 hueco"},
      {"joker-poker", "JK AH KH 4C 9D", 0b00111, "Joker: 3 to a royal flush (A K)", "Comodin: 3 a escalera real (A K)"},
      {"joker-poker", "JK 9S 8D 4C 3D", 0b00001, "The joker alone", "Solo el comodin"},
  };
  for (const Case& c : cases) {
    const PokerGame game = Preset(c.game);
    const PokerChart& chart = ChartOfGame(game, kMaxCoins);
    const AscendingHand hand = Ascending(HandFrom(c.cards));
    unsigned held = 0;
    for (int j = 0; j < 5; ++j) {
      if (c.keptPositions & (1u << hand.position[j])) held |= 1u << j;
    }
    const HoldClasses classes = ClassesOfHold(hand.cards, held, chart.traits, -1);
    ASSERT_GT(classes.count, 0) << c.cards;
    const ChartLine alone{{chart.classIndex.at(classes.classes[0].Key())}};
    EXPECT_EQ(LineText(chart, alone, kEnglish), c.english) << c.cards;
    EXPECT_EQ(LineText(chart, alone, kSpanish), c.spanish) << c.cards;
    for (int k = 1; k < classes.count; ++k) EXPECT_NE(classes.classes[k].open, 0) << c.cards;
  }
}

}  // namespace
}  // namespace zelvaro
