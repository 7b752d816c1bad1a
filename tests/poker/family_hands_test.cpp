/*
 * Checks LineOfCards, which turns five cards and a poker family into a pay line, in two ways.
 * Hands written as text are read by Hand, valued under their family's rules and compared by the
 * line's English name. The jacks family is then compared with PayLineOf over every five-card hand
 * of the 52-card deck. The two valuations mark a hand that pays nothing with different values, so
 * that result is translated before they are compared.
 */
#include "poker/family_hands.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "cards/card.h"
#include "poker/pay_table.h"
#include "poker/value_hand.h"

namespace zelvaro {
namespace {

// "AH KH QH JH TH": rank then suit letter, "JK" the joker. Kept apart from
// the game's own reading of typed hands.
std::array<Card, 5> Hand(std::string_view text) {
  // Nothing is checked here: the text must hold five cards of two characters with one space
  // between, so that card i starts at 3 * i and the last one at 12.
  std::array<Card, 5> cards{};
  for (int i = 0; i < 5; ++i) {
    const std::string_view card = text.substr(i * 3, 2);
    if (card == "JK") {
      cards[i] = Card{kJokerRank, 0};
      continue;
    }
    // The place in the string plus one is the rank: A gives 1, T gives 10, K gives 13.
    const int rank = std::string_view("A23456789TJQK").find(card[0]) + 1;
    // Suits are counted up from kHearts in the order H, D, C, S, which must be the order of the
    // suit constants.
    const int suit = kHearts + static_cast<int>(std::string_view("HDCS").find(card[1]));
    cards[i] = Card{rank, suit};
  }
  return cards;
}

struct Case {
  PokerFamily family;
  const char* hand;
  std::string_view line;  // the English name of the line, "" for nothing
};

// kNoPayLine is tested before the table is indexed, as it stands for no entry there. The empty
// name it gives equals the "" of the cases that pay nothing.
std::string_view LineName(PokerFamily family, int line) {
  return line == kNoPayLine ? std::string_view() : RulesOf(family).lines[line].english;
}

TEST(FamilyHands, NamedHandsPayTheirHighestLine) {
  using F = PokerFamily;
  // Many hands fit several lines and must get the highest: 2C 2H 7D 7S 7H also makes four sevens,
  // yet counts as five of a kind. Others sit just beside a boundary, as a pair of tens does below
  // jacks.
  const Case cases[] = {
      {F::kJacks, "AH KH QH JH TH", "ROYAL FLUSH"},
      {F::kJacks, "AH 2H 3H 4H 5H", "STRAIGHT FLUSH"},
      {F::kJacks, "AC 2H 3H 4H 5H", "STRAIGHT"},
      {F::kJacks, "QC KH AH 2H 3H", ""},  // nothing wraps past the king
      {F::kJacks, "JC JH 3H 4D 9S", "JACKS OR BETTER"},
      {F::kJacks, "TC TH 3H 4D 9S", ""},
      {F::kJacks, "9C 9H 9D 4D 4S", "FULL HOUSE"},
      {F::kBonus, "AC AH AD AS 5S", "FOUR ACES"},
      {F::kBonus, "3C 3H 3D 3S KS", "FOUR 2S-4S"},
      {F::kBonus, "5C 5H 5D 5S 2S", "FOUR 5S-KINGS"},
      {F::kBonus, "KC KH 4D 4S 2S", "TWO PAIR"},
      {F::kDoubleDoubleBonus, "AC AH AD AS 3S", "4 ACES + 2-4"},
      {F::kDoubleDoubleBonus, "AC AH AD AS 5S", "FOUR ACES"},
      {F::kDoubleDoubleBonus, "2C 2H 2D 2S AS", "4 2S-4S + A-4"},
      {F::kDoubleDoubleBonus, "4C 4H 4D 4S 2S", "4 2S-4S + A-4"},
      {F::kDoubleDoubleBonus, "4C 4H 4D 4S 5S", "FOUR 2S-4S"},
      {F::kDoubleDoubleBonus, "9C 9H 9D 9S 2S", "FOUR 5S-KINGS"},
      {F::kDoubleDoubleBonus, "9H TH JH QH KH", "STRAIGHT FLUSH"},
      {F::kDeuces, "AH KH QH JH TH", "NATURAL ROYAL"},
      {F::kDeuces, "2C 2H 2D 2S 7S", "FOUR DEUCES"},
      {F::kDeuces, "2C 2H 2D 2S AS", "FOUR DEUCES"},  // whatever the fifth card
      {F::kDeuces, "2C KH QH JH TH", "WILD ROYAL"},
      {F::kDeuces, "2C 2H 7D 7S 7H", "FIVE OF A KIND"},
      {F::kDeuces, "2C 5H 6H 8H 9H", "STRAIGHT FLUSH"},
      {F::kDeuces, "2C AH 3H 4H 5H", "STRAIGHT FLUSH"},  // the deuce as a 2
      {F::kDeuces, "2C 2H 7D 7S 9H", "FOUR OF A KIND"},
      {F::kDeuces, "2C 7H 7D 9S 9H", "FULL HOUSE"},
      {F::kDeuces, "2C 4H 7H 9H KH", "FLUSH"},
      {F::kDeuces, "2C 2D QS KH AH", "STRAIGHT"},
      {F::kDeuces, "2C QD KS 3H AH", ""},
      {F::kDeuces, "2C 7H 7D 9S KH", "THREE OF A KIND"},
      {F::kDeuces, "KC KH 7D 7S 4H", ""},  // no pair pays
      {F::kJoker, "AH KH QH JH TH", "NATURAL ROYAL"},
      {F::kJoker, "JK KH QH JH TH", "WILD ROYAL"},
      {F::kJoker, "JK AH AD AC AS", "FIVE OF A KIND"},
      {F::kJoker, "JK 7H 8H 9H TH", "STRAIGHT FLUSH"},
      {F::kJoker, "JK 7H 7D 9S 9H", "FULL HOUSE"},
      {F::kJoker, "JK 7H 7D 9S KH", "THREE OF A KIND"},  // the joker with a pair
      {F::kJoker, "JK 7H 4D 9S KH", "KINGS OR BETTER"},
      {F::kJoker, "JK 7H 4D 9S AH", "KINGS OR BETTER"},
      {F::kJoker, "JK 7H 4D 9S QH", ""},
      {F::kJoker, "QC QH 4D 9S 3H", ""},
      {F::kJoker, "KC KH 4D 9S 3H", "KINGS OR BETTER"},
      {F::kJoker, "KC KH 4D 4S 3H", "TWO PAIR"},
      {F::kJoker, "JK 2H 3D 4S 5H", "STRAIGHT"},
      {F::kJoker, "JK QC KH AH 2H", "KINGS OR BETTER"},  // no straight wraps past the king
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineName(c.family, LineOfCards(c.family, Hand(c.hand))), c.line)
        << RulesOf(c.family).id << ": " << c.hand;
  }
}

// The jacks family is the machine's own game: every hand of the deck makes
// the machine's line.
TEST(FamilyHands, JacksIsTheMachinesValuation) {
  // One deal is reused for all hands; only its places 1 to 5 are filled before each valuation.
  DealOrder deal;
  std::array<Card, 5> cards{};
  std::array<int, 5> h{};
  int differ = 0;
  // Each number starts above the one before and its bound leaves room for those after it, so all
  // 2,598,960 hands come up once, with no card twice.
  for (h[0] = 1; h[0] <= 48; ++h[0])
    for (h[1] = h[0] + 1; h[1] <= 49; ++h[1])
      for (h[2] = h[1] + 1; h[2] <= 50; ++h[2])
        for (h[3] = h[2] + 1; h[3] <= 51; ++h[3])
          for (h[4] = h[3] + 1; h[4] <= 52; ++h[4]) {
            for (int p = 0; p < 5; ++p) deal.card[p + 1] = cards[p] = Card::FromNumber(h[p]);
            const int machine = PayLineOf(deal);
            // PayLineOf answers kPayLineCount for a hand that pays nothing, and LineOfCards
            // answers kNoPayLine. Differences are added up, so a broken rule gives one failure
            // with a count instead of one for each hand.
            differ += LineOfCards(PokerFamily::kJacks, cards) != (machine == kPayLineCount ? kNoPayLine : machine);
          }
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace zelvaro
