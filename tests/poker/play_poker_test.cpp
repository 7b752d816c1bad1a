// Whole visits to the poker machine on the scripted console, with stacked
// deals.
#include <gtest/gtest.h>

#include <memory>

#include "cards/card.h"
#include "cards/card_faces.h"
#include "poker/play_poker.h"
#include "shell/cp437.h"
#include "shell/text_fields.h"
#include "support/deck_numbers.h"
#include "support/screen_places.h"
#include "support/test_rig.h"

namespace zelvaro {
namespace {

using zelvaro::places::PokerLabelColumn;

using testing::ScriptExhausted;
using testing::TestRig;

using namespace testing::deck;

// Left column of a card: 5, 20, 35, 50 and 65 for positions 1 to 5. Faces are 13 columns wide, so
// two columns stay free between neighbours.
int CardLeft(int position) { return 15 * position - 10; }

// Plays until the machine returns or waits for a key the script lacks.
// True when it returned.
bool Visit(TestRig& rig) {
  // Running out of scripted keys is how most visits here stop: the exception leaves PlayPoker at
  // the wait, and the rig keeps the screen, session and clock as they stood there for the checks.
  try {
    PlayPoker(rig.con, rig.session);
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

// The card whose face, drawn alone in its colours, matches the cells at a
// position; 0 when none does.
int CardShownAt(const TestRig& rig, int position, bool monochrome = false) {
  const int left = CardLeft(position);
  for (int n = 1; n <= 52; ++n) {
    // A new rig for each candidate keeps the previous face out of the comparison; drawing at the
    // same row and column lets the cells be compared place for place.
    TestRig ref;
    const Card d = Card::FromNumber(n);
    // Colour faces are 0x74 for red suits and 0x70 for black; on monochrome all use 0x70, so there
    // only the characters tell the suits apart.
    ref.con.SetAttribute(monochrome ? 0x70 : d.IsRed() ? 0x74 : 0x70);
    DrawCardFace(ref.con, CardSize::Large, 4, left, d);
    bool same = true;
    for (int r = 4; r <= 12 && same; ++r) {
      for (int c = left; c < left + 13 && same; ++c) {
        same = ref.con.screen().at(r, c) == rig.con.screen().at(r, c);
      }
    }
    if (same) return n;
  }
  return 0;
}

// All 117 cells, nine rows of 13, must hold the back's character in the given attribute, so a face
// left partly drawn fails.
bool BackShownAt(const TestRig& rig, int position, std::uint8_t attribute) {
  for (int r = 4; r <= 12; ++r) {
    if (rig.Text(r, CardLeft(position), 13) != "ΦΦΦΦΦΦΦΦΦΦΦΦΦ") return false;
    if (!rig.AttrRun(r, CardLeft(position), 13, attribute)) return false;
  }
  return true;
}

std::vector<int> LabelAttributes(const TestRig& rig) {
  std::vector<int> attrs;
  for (int p = 1; p <= 5; ++p) {
    EXPECT_EQ(rig.Text(2, PokerLabelColumn(p), 3), " " + std::to_string(p) + " ");
    attrs.push_back(rig.Attr(2, PokerLabelColumn(p)));
  }
  return attrs;
}

// One coin is 880 Hz then 660 Hz, 50 ms each, so two coins give four tones. Zero coins give an
// empty list, which the rounds that pay nothing rely on.
std::vector<std::pair<int, int>> TonePairs(int coins) {
  std::vector<std::pair<int, int>> tones;
  for (int i = 0; i < coins; ++i) {
    tones.emplace_back(880, 50);
    tones.emplace_back(660, 50);
  }
  return tones;
}

// Builds the expected content of a stretch of screen whose first column is from: column 19 with
// from 17 puts two spaces before the text. The text must fit in the width, since replace would
// otherwise lengthen the row, and must take one byte per character.
std::string Padded(int column, const std::string& text, int from = 17, int width = 50) {
  std::string row(width, ' ');
  row.replace(column - from, text.size(), text);
  return row;
}

// --- The screen on entry --------------------------------------------------

TEST(PokerScreen, OnEntryInBothLanguagesAndOnMonochrome) {
  struct Case {
    Language language;
    bool monochrome;
    const char* coins;
    const char* credits;
    const char* title;
    const char* question;
  };
  const Case cases[] = {
      {kEnglish, false, " COINS", " CREDITS", "The Video POKER Machine", "Do you have credits from a previous session?"},
      {kSpanish, false, "MONEDAS", "CREDITOS", "El Video POKER Machine", "¿Tiene usted creditos de una sesion anterior?"},
      {kEnglish, true, " COINS", " CREDITS", "The Video POKER Machine", "Do you have credits from a previous session?"},
  };
  for (const Case& c : cases) {
    TestRig rig;
    rig.session.language = c.language;
    rig.session.monochromeDisplay = c.monochrome;
    EXPECT_FALSE(Visit(rig));  // waits at the load question
    SCOPED_TRACE(c.title + std::string(c.monochrome ? " monochrome" : ""));
    EXPECT_FALSE(rig.con.state().cursorShown);
    EXPECT_EQ(rig.Row(1), std::string(80, ' '));
    EXPECT_TRUE(rig.AttrRun(1, 1, 80, 0x1f));
    EXPECT_EQ(rig.Text(2, 1, 80),
              "          1              2              3              4              5         ");
    for (int p = 1; p <= 5; ++p) {
      EXPECT_TRUE(rig.AttrRun(2, PokerLabelColumn(p), 3, 0x3f)) << p;
      EXPECT_EQ(rig.Attr(2, PokerLabelColumn(p) - 1), 0x1f) << p;
      EXPECT_TRUE(BackShownAt(rig, p, c.monochrome ? 0x70 : 0x64)) << p;
    }
    for (int left : {5, 67}) {
      EXPECT_EQ(rig.Text(14, left, 11), "┌─────────┐");
      EXPECT_EQ(rig.Text(16, left, 11), "│         │");
      EXPECT_EQ(rig.Text(17, left, 11), "└─────────┘");
      for (int r = 14; r <= 17; ++r) EXPECT_TRUE(rig.AttrRun(r, left, 11, 0x1b)) << r;
    }
    EXPECT_EQ(rig.Text(15, 5, 11), "│" + Padded(7, c.coins, 6, 9) + "│");
    EXPECT_EQ(rig.Text(15, 67, 11), "│" + Padded(68, c.credits, 68, 9) + "│");
    // The length is taken in CP437, one byte a cell; in UTF-8 the opening ¿ takes two bytes and
    // would ask for one cell too many.
    EXPECT_EQ(rig.Text(14, 18, Cp437(c.question).size()), c.question);
    EXPECT_EQ(rig.Text(25, 29, 23), Padded(29, c.title, 29, 23));
    EXPECT_TRUE(rig.AttrRun(25, 29, std::string(c.title).size(), 0x1d));
    EXPECT_EQ(rig.Attr(25, 28), 0x1f);
    for (int r = 18; r <= 24; ++r) EXPECT_EQ(rig.Row(r), std::string(80, ' ')) << r;  // no pay table yet
  }
}

// --- The coins question ---------------------------------------------------

TEST(PokerCoins, QuestionIgnoresOtherKeysAndTakesTheBet) {
  struct Case {
    Language language;
    std::vector<Key> keys;
    const char* coinsShown;  // row 16 from column 9
    const char* creditsShown;  // row 16, columns 68..76
    const char* line14;
    const char* line16;
    std::array<const char*, 3> instructions;  // rows 14..16 from column 19
  };
  const Case cases[] = {
      {kEnglish, {'6', '0', 'a', keys::F1, keys::Del, '5'}, " 5 ", "   -5    ",
       " How many coins ? (1-5)", "  Press [Esc] to quit ",
       {"  Press numbers of cards you wish to discard", "         Press [Del] to cancel entries ",
        "          Press [*] to complete hand"}},
      {kSpanish, {'1'}, " 1 ", "   -1    ", "¿Cuantas monedos? (1-5)", "Use [Esc] para terminar",
       {"    Use cuantas cartas desea descontinuar", "        Use [Del] para cancelar entrada",
        "        Use [*] para completar la mano"}},
  };
  for (const Case& c : cases) {
    TestRig rig;
    rig.session.language = c.language;
    rig.keys.Press('N');
    EXPECT_FALSE(Visit(rig));
    EXPECT_EQ(rig.Text(14, 30, 23), c.line14);
    // Rows are compared over 23 columns: the English line has 22 characters and gains one space,
    // the Spanish one has 23 and gains none.
    EXPECT_EQ(rig.Text(16, 30, 23), c.line16 + std::string(23 - Utf8FromCp437(Cp437(c.line16)).size(), ' '));
    EXPECT_TRUE(rig.AttrRun(14, 30, 23, 0x1f));

    // A second visit, on a new rig, goes on past the question. In the English case 6, 0, a, F1 and
    // Del come before the 5, so a balance of -5 shows that none of them was taken as a bet.
    TestRig bet;
    bet.session.language = c.language;
    bet.keys.Press('N');
    for (const Key& k : c.keys) bet.keys.Press(k);
    EXPECT_FALSE(Visit(bet));  // at the discard entry
    EXPECT_EQ(bet.Text(16, 9, 3), c.coinsShown);
    EXPECT_TRUE(bet.AttrRun(16, 9, 3, 0x1f));
    EXPECT_EQ(bet.Text(16, 68, 9), c.creditsShown);
    EXPECT_TRUE(bet.AttrRun(16, 71, 2, 0x1f));
    // No balance was loaded, so a bet of 5 gives 0 - 5. Characters 3 and 4 of "   -5    " are the
    // value itself, which the session must hold without the box's padding.
    EXPECT_EQ(bet.session.creditsText, Utf8FromCp437(c.creditsShown).substr(3, 2));
    for (int r = 0; r < 3; ++r) EXPECT_EQ(bet.Text(14 + r, 17, 50), Padded(19, c.instructions[r])) << r;
  }
}

// A bet that makes the value one character shorter leaves no character of
// the old value behind, whatever its width: " 10" to " 9", and a nine-wide
// " 10000001" to " 9999996", which reaches the box's last inner column.
TEST(PokerCoins, BetBlanksTheValueShownBefore) {
  struct Case {
    const char* loaded;
    std::vector<Key> bets;
    const char* shown;  // row 16, columns 68..76
  };
  const Case cases[] = {
      {"11", {'1', '1'}, "    9    "},
      {"10000002", {'1', '5'}, " 9999996 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loaded);
    TestRig rig;
    // A stored balance is its digits, a line end and 0x1a fill, 128 bytes in total whatever the
    // number's length: for "11" that is 2 + 2 + 124.
    rig.files.files["BOB.PKR"] = std::string(c.loaded) + "\r\n" + std::string(126 - std::string(c.loaded).size(), '\x1a');
    rig.keys.Press('Y');
    rig.keys.Type("BOB\r");
    for (const Key& bet : c.bets) {
      // Each bet uses up one stacked deal. As the hand pays nothing, the value left on the screen
      // is the one the bet wrote: 11 - 1 - 1 = 9, and 10000002 - 1 - 5 = 9999996.
      rig.random.StackDeal({H(2), D(7), C(9), S(4), H(13), D(12), C(1), C(2), C(4), C(5)});  // pays nothing
      rig.keys.Press(bet);
      rig.keys.Press('*');
    }
    EXPECT_FALSE(Visit(rig));  // at the next coins question
    EXPECT_EQ(rig.Text(16, 68, 9), c.shown);
  }
}

// --- Rounds ---------------------------------------------------------------

struct RoundCase {
  const char* name;
  // Ten cards: positions 1 to 5 of the hand, then the stock, from which each accepted press takes
  // the next card.
  std::vector<int> deal;     // the hand, then the stock
  Key bet;
  std::vector<Key> marks;    // keys of the discard entry before the last
  Key last;
  std::vector<int> blinking;  // labels marked before the last key
  std::array<int, 5> final;   // the hand on the screen after the round
  int coinsPaid;
  const char* creditsShown;  // row 16, columns 68..76, after the count
  const char* loaded = nullptr;  // a stored balance taken up on entry
  std::vector<Key> typedAhead = {};  // keys already waiting when the hand is dealt
};

// Traced for ". after marks": 3 would take C(1) and 4 D(1), the point drops both marks and goes
// back to the stock's start, so 5 takes C(1). Three aces pay 3 on one coin, and -1 + 3 shows 2. In
// "3 twice" the first card taken, D(13), is lost and C(13) stays.
const RoundCase kRounds[] = {
    {"3 then 1 take the stock in the order pressed", {H(2), D(7), C(9), S(4), H(13), D(13), S(13), C(2), C(3), C(4)},
     '1', {'3', '1'}, '*', {1, 3}, {S(13), D(7), D(13), S(4), H(13)}, 3, "    2    "},
    {"3 twice ends with the second card", {H(2), D(7), C(9), S(4), H(13), D(13), C(13), C(2), C(3), C(4)},
     '2', {'3', '3'}, '*', {3}, {H(2), D(7), C(13), S(4), H(13)}, 2, "    0    "},
    {"* with no marks stands pat", {H(1), S(1), C(3), D(8), H(9), D(1), C(1), C(2), C(4), C(5)},
     '1', {}, '*', {}, {H(1), S(1), C(3), D(8), H(9)}, 1, "    0    "},
    {". with no marks stands pat", {H(1), S(1), C(3), D(8), H(9), D(1), C(1), C(2), C(4), C(5)},
     '1', {}, '.', {}, {H(1), S(1), C(3), D(8), H(9)}, 1, "    0    "},
    {". after marks starts again from the stock's first card",
     {H(1), S(1), C(3), D(8), H(9), C(1), D(1), C(2), C(4), C(5)},
     '1', {'3', '4', '.', '5'}, '*', {5}, {H(1), S(1), C(3), D(8), C(1)}, 3, "    2    "},
    {"pair of jacks counts one step from -1 to 0", {H(11), S(11), C(3), D(8), H(9), D(1), C(1), C(2), C(4), C(5)},
     '1', {}, '*', {}, {H(11), S(11), C(3), D(8), H(9)}, 1, "    0    "},
    {"counting up from -100 leaves no sign behind",
     {H(12), S(12), C(3), D(8), H(9), D(1), C(1), C(2), C(4), C(5)},
     '3', {}, '*', {}, {H(12), S(12), C(3), D(8), H(9)}, 3, "   -97   ", "-97"},
    {"a sixth press is ignored", {H(2), D(7), C(9), S(4), H(13), H(1), D(1), C(1), S(1), H(5)},
     '1', {'1', '2', '3', '4', '5', '1'}, '*', {1, 2, 3, 4, 5}, {H(1), D(1), C(1), S(1), H(5)}, 25, "    24   "},
    {"keys typed ahead do not mark", {H(2), D(7), C(9), S(4), H(13), H(1), D(1), C(1), S(1), H(5)},
     '1', {}, '*', {}, {H(2), D(7), C(9), S(4), H(13)}, 0, "   -1    ", nullptr, {'1', '2'}},
    {"the cursor block's Del cancels like the keypad's", {H(2), D(7), C(9), S(4), H(13), H(1), D(1), C(1), S(1), H(5)},
     '1', {'2', keys::Del, '3'}, '*', {3}, {H(2), D(7), H(1), S(4), H(13)}, 0, "   -1    "},
    {"royal flush on five coins pays 3000",
     {S(10), S(11), S(12), S(13), D(4), S(1), C(1), C(2), C(4), C(5)},
     '5', {'5'}, '*', {5}, {S(10), S(11), S(12), S(13), S(1)}, 3000, "   2995  "},
};

// Queues a round up to the discard entry and, if withLast is set, the key that completes the hand.
// Without that key the visit stops while the marks still show.
void Script(TestRig& rig, const RoundCase& c, bool withLast) {
  if (c.loaded) {
    rig.files.files["BOB.PKR"] = std::string(c.loaded) + "\r\n" + std::string(126 - std::string(c.loaded).size(), '\x1a');
    rig.keys.Press('Y');
    rig.keys.Type("BOB\r");
  } else {
    rig.keys.Press('N');
  }
  rig.random.StackDeal(c.deal);
  rig.keys.Press(c.bet);
  for (const Key& k : c.typedAhead) rig.keys.PressAhead(k);
  for (const Key& k : c.marks) rig.keys.Press(k);
  if (withLast) rig.keys.Press(c.last);
}

const std::string kInstructions[3] = {"  Press numbers of cards you wish to discard",
                                      "         Press [Del] to cancel entries ",
                                      "          Press [*] to complete hand"};

TEST(PokerRound, MarksBlinkUntilTheHandIsComplete) {
  for (const RoundCase& c : kRounds) {
    SCOPED_TRACE(c.name);
    TestRig rig;
    Script(rig, c, false);
    EXPECT_FALSE(Visit(rig));
    std::vector<int> expected(5, 0x3f);
    // 0xdf has the top bit set, which in a text-mode attribute means blinking; its low half is the
    // same bright white as in 0x3f.
    for (int p : c.blinking) expected[p - 1] = 0xdf;
    EXPECT_EQ(LabelAttributes(rig), expected);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(CardShownAt(rig, p), c.deal[p - 1]) << p;  // no card changes yet
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(rig.Text(14 + r, 17, 50), Padded(19, kInstructions[r])) << r;
      EXPECT_TRUE(rig.AttrRun(14 + r, 19, kInstructions[r].size(), 0x1b));
    }
    // Silence here shows that the count has not begun: coins are paid only after the key that
    // completes the hand.
    EXPECT_TRUE(rig.clock.tones.empty());
  }
}

TEST(PokerRound, DrawValueAndCount) {
  for (const RoundCase& c : kRounds) {
    SCOPED_TRACE(c.name);
    TestRig rig;
    Script(rig, c, true);
    EXPECT_FALSE(Visit(rig));  // at the next coins question
    EXPECT_EQ(LabelAttributes(rig), std::vector<int>(5, 0x3f));
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(CardShownAt(rig, p), c.final[p - 1]) << p;
    EXPECT_EQ(rig.clock.ToneList(), TonePairs(c.coinsPaid));
    // The clock must advance by the tones alone: 3 coins are six tones of 50 ms, so 300, and the
    // royal flush's 3000 coins come to 300,000.
    EXPECT_EQ(rig.clock.now, 100u * c.coinsPaid);  // each coin a tenth of a second
    EXPECT_EQ(rig.Text(16, 68, 9), c.creditsShown);
    EXPECT_EQ(rig.session.creditsText, NumberText(rig.session.credits));
    // Only the next coins question is left in the message area.
    EXPECT_EQ(rig.Text(14, 17, 50), Padded(30, " How many coins ? (1-5)"));
    EXPECT_EQ(rig.Text(15, 17, 50), std::string(50, ' '));
    EXPECT_EQ(rig.Text(16, 17, 50), Padded(30, "  Press [Esc] to quit "));
    EXPECT_TRUE(rig.AttrRun(15, 17, 50, 0x11));
  }
}

TEST(PokerRound, MonochromeFacesAreBlackOnGrey) {
  TestRig rig;
  rig.session.monochromeDisplay = true;
  rig.keys.Press('N');
  rig.random.StackDeal({H(1), D(7), C(9), S(4), H(13), D(12), C(1), C(2), C(4), C(5)});
  rig.keys.Press('1');
  rig.keys.Press('2');
  rig.keys.Press('*');
  EXPECT_FALSE(Visit(rig));
  // Card 2 took the stock's first card, D(12). It and the hearts at 1 and 5 are red suits, so a
  // face still drawn in 0x74 would match no candidate and give 0.
  const std::array<int, 5> shown{H(1), D(12), C(9), S(4), H(13)};
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(CardShownAt(rig, p, true), shown[p - 1]) << p;
}

TEST(PokerRound, NextCoinsQuestionTakesKeysTypedDuringTheCount) {
  TestRig rig;
  rig.keys.Press('N');
  // The two stacked deals are used in order. The jacks of the first pay one coin, so the count
  // lasts 100 ms and the key at 50 falls inside it.
  rig.random.StackDeal({H(11), S(11), C(3), D(8), H(9), D(1), C(1), C(2), C(4), C(5)});
  rig.random.StackDeal({H(2), D(7), C(9), S(4), H(13), D(12), C(1), C(2), C(4), C(5)});
  rig.keys.Press('1');
  rig.keys.Press('*');
  rig.keys.PressAt(50, '2');  // during the first tone
  EXPECT_FALSE(Visit(rig));  // at the second discard entry
  EXPECT_EQ(rig.Text(16, 9, 3), " 2 ");
  // The first round evens out, -1 + 1, and the second bet takes 2. Position 5 then shows the king
  // of the second deal, not the nine of the first.
  EXPECT_EQ(rig.session.credits, -2);
  EXPECT_EQ(CardShownAt(rig, 5), H(13));
}

// --- Leaving --------------------------------------------------------------

TEST(PokerLeave, EscAtTheFirstQuestionDealsNothing) {
  TestRig rig;
  rig.keys.Press('N');
  rig.keys.Press(keys::Esc);
  EXPECT_FALSE(Visit(rig));  // waits at the store offer
  EXPECT_EQ(rig.Text(16, 23, 37), "  Store credits for a future session?");
  for (int p = 1; p <= 5; ++p) EXPECT_TRUE(BackShownAt(rig, p, 0x64)) << p;
  EXPECT_EQ(rig.session.credits, 0);
  // The credits box stays empty rather than showing 0, as no bet has been taken.
  EXPECT_EQ(rig.Text(16, 68, 9), "         ");
}

// The store offer stands alone in the message area, whichever question Esc
// answered: nothing of the coins question or the discard instructions shows.
TEST(PokerLeave, StoreOfferAloneInTheMessageArea) {
  // The empty list leaves from the coins question; the other bets one coin and marks card 2, so
  // Esc comes during the discard entry, with different text to clear.
  const std::vector<Key> beforeEsc[] = {{}, {'1', '2'}};
  for (const std::vector<Key>& keys : beforeEsc) {
    SCOPED_TRACE(keys.size());
    TestRig rig;
    rig.keys.Press('N');
    for (const Key& k : keys) rig.keys.Press(k);
    rig.keys.Press(keys::Esc);
    EXPECT_FALSE(Visit(rig));  // waits at the store offer
    EXPECT_EQ(rig.Text(14, 17, 50), std::string(50, ' '));
    EXPECT_EQ(rig.Text(15, 17, 50), std::string(50, ' '));
    EXPECT_EQ(rig.Text(16, 17, 50), Padded(23, "  Store credits for a future session?"));
  }
}

TEST(PokerLeave, EscDuringTheDiscardEntryKeepsTheBet) {
  TestRig rig;
  rig.keys.Press('N');
  // The two aces would pay 2 on this bet and bring the balance back to 0, so the -2 below shows
  // that Esc gives the hand up without valuing it.
  rig.random.StackDeal({H(1), S(1), C(3), D(8), H(9), D(1), C(1), C(2), C(4), C(5)});  // pays if valued
  rig.keys.Press('2');
  rig.keys.Press('4');
  rig.keys.Press(keys::Esc);
  rig.keys.Press('Y');
  rig.keys.Type("ann\r");
  EXPECT_TRUE(Visit(rig));
  EXPECT_EQ(rig.session.credits, -2);
  EXPECT_TRUE(rig.clock.tones.empty());
  // Asserted first because operator[] below would add an empty entry for a missing name. The name
  // was typed in small letters, but the file's name is in capitals.
  ASSERT_EQ(rig.files.files.count("ANN.PKR"), 1u);
  EXPECT_EQ(rig.files.files["ANN.PKR"].substr(0, 4), "-2\r\n");
  EXPECT_EQ(rig.Row(16), std::string(80, ' '));  // the machine cleared its screen
}

}  // namespace
}  // namespace zelvaro
