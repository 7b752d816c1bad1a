// The machine dealing games other than the classic one, on the scripted
// console: its name, its pay box in both languages, wild cards and the
// joker on their faces, and what a round pays.
#include <gtest/gtest.h>

#include <string>

#include "poker/play_poker.h"
#include "poker/poker_game.h"
#include "support/deck_numbers.h"
#include "support/test_rig.h"

namespace zelvaro {
namespace {

using testing::ScriptExhausted;
using testing::TestRig;
using namespace testing::deck;

PokerGame Game(std::string_view id) {
  std::string error;
  return *ReadPokerGame(id, error);
}

// One round: no stored credits, the bet, the keys of the discard entry;
// then the machine waits at the next coins question.
void PlayRound(TestRig& rig, const PokerGame& game, const std::vector<int>& deal, Key bet, const std::string& keys) {
  rig.keys.Press('N');
  // The deck size comes from the family's rules, because the joker has a number of its own, 53,
  // beyond the 52 ordinary cards.
  rig.random.StackDeal(deal, RulesOf(game.table.family).deckSize);
  rig.keys.Press(bet);
  for (char k : keys) rig.keys.Press(k);
  // The missing key at the next coins question ends the round, with the cards, the pay box and the
  // credits still in place to be checked.
  EXPECT_THROW(PlayPoker(rig.con, rig.session, game), ScriptExhausted);
}

// Faces are 13 columns wide and start 15 apart, at 5, 20, 35, 50 and 65, which leaves two columns
// between them.
int CardLeft(int position) { return 15 * position - 10; }

TEST(PokerGamesMachine, NameAndPayBoxInBothLanguages) {
  const struct {
    std::string_view game;
    Language language;
    std::vector<std::string> rows;  // 18 to 23, from column 1
  } cases[] = {
      {"double-double-bonus-9-6", kEnglish,
       {"                            9/6 DOUBLE DOUBLE BONUS",
        "    ROYAL FLUSH     =  4000  STRAIGHT FLUSH  =   250  4 ACES + 2-4    =  2000",
        "    4 2S-4S + A-4   =   800  FOUR ACES       =   800  FOUR 2S-4S      =   400",
        "    FOUR 5S-KINGS   =   250  FULL HOUSE      =    45  FLUSH           =    30",
        "    STRAIGHT        =    20  THREE OF A KIND =    15  TWO PAIR        =     5",
        "    JACKS OR BETTER =     5"}},
      {"deuces-wild", kSpanish,
       {"                                  DEUCES WILD",
        "    REAL NATURAL    =  4000  CUATRO DOSES    =  1000  REAL CON COMODIN=   125",
        "    REPOKER         =    75  ESCALERA COLOR  =    45  POKER           =    25",
        "    FULL            =    15  COLOR           =    10  ESCALERA        =    10",
        "    TRIO            =     5"}},
      {"jacks-8-5", kEnglish,
       {"                              8/5 JACKS OR BETTER",
        "    ROYAL FLUSH     =  4000  STRAIGHT FLUSH  =   250  FOUR OF A KIND  =   125", "",
        "    FULL HOUSE      =    40  FLUSH           =    25  STRAIGHT        =    20", "",
        "    THREE OF A KIND =    15  TWO PAIR        =    10  JACKS OR BETTER =     5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    TestRig rig;
    rig.session.language = c.language;
    // The hand is kept as dealt and wins nothing. The bet matters, since the box shows pays for
    // the coins played: at five coins the royal flush is 5 x 800 = 4000.
    PlayRound(rig, Game(c.game), {H(3), D(7), C(9), S(4), H(13), D(12), C(1), C(2), C(4), C(5)}, '5', "*");
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      std::string want = c.rows[i];
      // Padding to the full 80 columns makes leftover text to the right of the box fail too. These
      // rows are plain ASCII, so bytes and columns agree here.
      want.resize(80, ' ');
      EXPECT_EQ(rig.Row(18 + static_cast<int>(i)), want) << "row " << 18 + i;
    }
    // The Spanish text is one letter shorter and ends in a space, so both fill the same 23 columns
    // and nothing of the longer one can remain.
    EXPECT_EQ(rig.Text(25, 29, 23), c.language == kEnglish ? "The Video POKER Machine" : "El Video POKER Machine ");
  }
}

TEST(PokerGamesMachine, WildCardsAndTheJokerShowOnTheirFacesAndPay) {
  const struct {
    std::string_view game;
    Language language;
    std::vector<int> deal;
    std::string keys;
    // Counted from 1 and taken after the draw: in the joker row it is the place of the 4♣, which
    // the key 3 throws away and card 53 fills.
    int wildPosition;
    std::string mark;  // on the face's last row
    int paid;          // coins
  } cases[] = {
      {"deuces-wild", kEnglish, {C(2), H(13), H(12), H(11), H(10), D(5), C(6), C(7), C(8), C(9)}, "*", 1, "WILD", 125},
      {"deuces-wild", kSpanish, {H(13), H(12), D(2), H(11), H(10), D(5), C(6), C(7), C(8), C(9)}, "*", 3, "COMODIN",
       125},
      // The joker drawn to two kings: three of a kind.
      {"joker-poker", kEnglish, {H(13), D(13), C(4), S(7), H(9), 53, C(6), C(7), C(8), C(9)}, "3*", 3, "WILD", 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " " + c.mark);
    TestRig rig;
    rig.session.language = c.language;
    PlayRound(rig, Game(c.game), c.deal, '5', c.keys);
    const int left = CardLeft(c.wildPosition);
    const int width = static_cast<int>(c.mark.size());
    // The mark is centred on the 13 columns of the face: WILD starts (13 - 4) / 2 = 4 columns in
    // and COMODIN (13 - 7) / 2 = 3.
    EXPECT_EQ(rig.Text(12, left + (13 - width) / 2, width), c.mark);
    // Credits start at zero and the bet takes them to -5, so a wild royal at 25 a coin leaves 5 x
    // 25 - 5 = 120, and the three kings leave 10 - 5 = 5.
    EXPECT_EQ(rig.session.credits, c.paid - 5);
    EXPECT_EQ(rig.clock.tones.size(), 2u * c.paid) << "a pair of tones a coin";
    if (c.game == "joker-poker") {
      // The joker has a face of its own, with a frame and its name in place of pips. The corner
      // labels sit at opposite ends, each one column in from the edge.
      EXPECT_EQ(rig.Text(5, left, 13), " JK┌─────┐   ");
      EXPECT_EQ(rig.Text(8, left, 13), "   │JOKER│   ");
      EXPECT_EQ(rig.Text(11, left, 13), "   └─────┘JK ");
      EXPECT_EQ(rig.Attr(8, left + 3), 0x70);
    }
    for (int p = 1; p <= 5; ++p) {
      // The row under the other four cards must stay blank, so a mark put on an ordinary card, or
      // left in a wrong place, is caught.
      if (p != c.wildPosition) {
        EXPECT_EQ(rig.Text(12, CardLeft(p), 13), std::string(13, ' ')) << p;
      }
    }
  }
}

}  // namespace
}  // namespace zelvaro
