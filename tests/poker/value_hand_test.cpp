/*
 * Checks the poker pays in two ways: every possible five-card hand is dealt and counted by what it
 * pays, and a table ties picked hands to their pay. The counts would catch a rule that is too wide
 * or too narrow; the table shows which hand is at fault and varies the card order and the coins,
 * which the full run holds fixed.
 */
#include "poker/value_hand.h"

#include <gtest/gtest.h>

#include <map>

#include "support/deck_numbers.h"

namespace zelvaro {
namespace {

using namespace testing::deck;

// Card numbers run from 1 to 52 and the positions filled here from 1 to 5, so cards[0] goes to
// card[1].
DealOrder HandOf(std::array<int, 5> cards) {
  DealOrder deal;
  for (int p = 1; p <= 5; ++p) {
    deal.card[p] = Card::FromNumber(cards[p - 1]);
  }
  return deal;
}

TEST(ValueHand, EveryFiveCardHandFallsInItsLine) {
  // Pays per coin at one coin are distinct for every line, the two kinds of
  // straight aside.
  std::map<int, int> count;
  DealOrder deal;

  std::array<int, 5> h{};
  // Each index starts above the one before it, so a set of cards comes up once and without
  // repeats. The upper bounds leave room for the rest: after 48 only 49 to 52 can follow.
  for (h[0] = 1; h[0] <= 48; ++h[0])
    for (h[1] = h[0] + 1; h[1] <= 49; ++h[1])
      for (h[2] = h[1] + 1; h[2] <= 50; ++h[2])
        for (h[3] = h[2] + 1; h[3] <= 51; ++h[3])
          for (h[4] = h[3] + 1; h[4] <= 52; ++h[4]) {
            for (int p = 1; p <= 5; ++p) deal.card[p] = Card::FromNumber(h[p - 1]);
            ++count[ValueHand(deal, 1)];
          }
  // These add up to the 2,598,960 hands there are. Pairs of jacks or better are 4 x 84,480 =
  // 337,920; the nine lower ranks of pair count under 0.
  const std::map<int, int> expected{{250, 4},      {50, 36},    {25, 624},     {9, 3744},      {6, 5108},
                                    {4, 10200},    {3, 54912},  {2, 123552},   {1, 337920},    {0, 2062860}};
  EXPECT_EQ(count, expected);
}

TEST(ValueHand, NamedHands) {
  struct Case {
    const char* name;
    std::array<int, 5> cards;
    int coins;
    // Pay for one coin of the bet, so 600 at five coins makes 3000 in all.
    int perCoin;
  };
  const Case cases[] = {
      {"royal flush", {H(13), H(1), H(11), H(10), H(12)}, 1, 250},
      {"royal flush, 4 coins", {S(10), S(11), S(12), S(13), S(1)}, 4, 250},
      {"royal flush, 5 coins pays 3000", {C(12), C(1), C(10), C(13), C(11)}, 5, 600},
      {"royal ranks in mixed suits", {H(1), D(10), C(11), S(12), H(13)}, 5, 4},
      {"ace-low straight flush", {D(3), D(1), D(5), D(2), D(4)}, 1, 50},
      {"nine to king suited, not royal", {S(9), S(13), S(10), S(12), S(11)}, 5, 50},
      {"ace-low straight", {H(1), D(2), C(3), S(4), H(5)}, 1, 4},
      {"no wrap from king to two", {H(11), D(12), C(13), S(1), H(2)}, 1, 0},
      {"four aces", {H(1), D(1), C(1), S(1), H(7)}, 2, 25},
      {"four low, odd card lowest", {H(2), D(9), C(9), S(9), H(9)}, 1, 25},
      {"aces full of kings", {H(1), D(13), C(1), S(13), D(1)}, 1, 9},
      {"twos full, pair above", {H(2), D(2), C(2), S(8), H(8)}, 1, 9},
      {"flush", {C(2), C(9), C(4), C(11), C(6)}, 1, 6},
      {"three of a kind in the middle", {H(3), D(7), C(7), S(7), H(12)}, 1, 3},
      {"twos and threes", {H(2), D(3), C(2), S(3), H(9)}, 3, 2},
      {"two pair around an odd card", {H(4), D(4), C(6), S(9), H(9)}, 1, 2},
      {"pair of tens pays nothing", {H(10), D(10), C(2), S(5), H(7)}, 1, 0},
      {"pair of jacks", {H(11), D(11), C(2), S(5), H(7)}, 1, 1},
      {"pair of queens", {H(3), D(12), C(12), S(5), H(7)}, 1, 1},
      {"pair of kings", {H(3), D(4), C(13), S(5), H(13)}, 1, 1},
      {"pair of aces", {H(1), D(4), C(1), S(5), H(7)}, 1, 1},
      {"nothing", {H(1), D(4), C(9), S(5), H(7)}, 5, 0},
  };
  for (const Case& c : cases) {
    DealOrder deal = HandOf(c.cards);
    EXPECT_EQ(ValueHand(deal, c.coins), c.perCoin) << c.name;
  }
}

}  // namespace
}  // namespace zelvaro
