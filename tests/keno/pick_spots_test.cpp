/*
 * Runs the picking step alone on scripted keys and checks the spots it returns, its marks and
 * tones, and what it leaves on the message rows. An entry is a first key plus a typed rest that
 * Enter ends, and many cases turn on how the two combine. Picking ends at "*" or at the tenth
 * number; a test that wants to see the prompt lets the script run out instead and catches the
 * exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keno/keno_screen.h"
#include "keno/pick_spots.h"
#include "keno_rig.h"

namespace zelvaro {
namespace {

using testing::KenoRig;

// Keys pressed one by one and the spots they must give, in the order picked and with repeats kept.
struct PickCase {
  const char* name;
  std::vector<Key> keys;  // every key a separate press
  std::vector<int> spots;
};

std::vector<Key> Chars(const std::string& text) {
  std::vector<Key> keys;
  for (char c : text) keys.push_back(Key(c));
  return keys;
}

std::vector<Key> operator+(std::vector<Key> a, const std::vector<Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Only the first count entries belong to the picks, so the rest of the array is left out.
std::vector<int> Picked(const KenoSpots& s) { return {s.spot.begin(), s.spot.begin() + s.count}; }

TEST(PickSpots, KeySequencesAndTheSpotsTheyGive) {
  // An entry that is refused at two characters or fewer keeps its first key, and one that is too
  // long is dropped whole. So 95 leaves the 9, which a second Enter takes, while 123 leaves
  // nothing and 7 starts afresh. A5 keeps the A, A12 is too long, and 4 then counts. With a
  // function key first, one more character is already too long.
  const PickCase cases[] = {
      {"fifty", Chars("50\r*"), {50}},
      {"leading zero", Chars("05\r*"), {5}},
      {"out of range keeps the first key", Chars("95\r\r*"), {9}},
      {"81 then the first key alone", Chars("81\r\r*"), {8}},
      {"three characters are dropped", Chars("123\r7\r*"), {7}},
      {"a letter first until the entry grows too long", Chars("A5\r12\r4\r*"), {4}},
      {"Enter first", Chars("\r\r5\r55\r6\r*"), {6}},
      {"backspace cannot take back the first key", Chars("5\b3\r*"), {53}},
      {"backspace edits the typed rest", Chars("51\b\r*"), {5}},
      {"a number picked twice", Chars("7\r7\r*"), {7, 7}},
      {"star alone picks nothing", Chars("*"), {}},
      {"lower and upper bound", Chars("1\r80\r*"), {1, 80}},
      {"a function key first", std::vector<Key>{FunctionKey(1)} + Chars("\r5\r3\r*"), {3}},
      {"the tenth number ends picking", Chars("1\r2\r3\r4\r5\r6\r7\r8\r9\r10\rZ"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const PickCase& c : cases) {
    KenoRig rig;
    for (const Key& k : c.keys) rig.keys.Press(k);
    // Together with the Z already in the case, this makes two keys that picking must leave unread.
    if (c.spots.size() == 10) rig.keys.Press('Z');
    KenoSpots spots;
    spots.count = 3;  // picking starts afresh
    PickSpots(rig.con, rig.session, spots);
    EXPECT_EQ(Picked(spots), c.spots) << c.name;
    // Ten numbers need no "*": the key after them is left for the next wait.
    EXPECT_EQ(rig.keys.Remaining(), c.spots.size() == 10 ? 2u : 0u) << c.name;
  }
}

// The board and the help lines, as a round shows them before picking.
void DrawRoundStart(KenoRig& rig) {
  rig.con.SetAttribute(0x1f);
  rig.con.ClearScreen();
  ShowBoardNumbers(rig.con);
  ShowKenoHelp(rig.con, rig.session);
}

TEST(PickSpots, MarksEachTakenNumberWhileThePromptAndHelpStay) {
  for (Language language : {kEnglish, kSpanish}) {
    KenoRig rig;
    rig.session.language = language;
    DrawRoundStart(rig);
    rig.Keys("7\r7\r");
    KenoSpots spots;
    // The spots are filled in through the reference as they are taken, so both picks can still be
    // read after the exception.
    EXPECT_THROW(PickSpots(rig.con, rig.session, spots), testing::ScriptExhausted);
    EXPECT_EQ(rig.Text(20, 18, 22), language == kEnglish ? "PICK YOUR SPOTS (1-10)" : "ESCOJA SU LUGAR (1-10)");
    EXPECT_TRUE(rig.AttrRun(20, 18, 22, 0x1f));
    EXPECT_EQ(rig.Text(20, 40, 4), "    ");
    // The cell is four columns wide but the mark of a one-digit number covers three, so column 38
    // keeps the board's colour.
    EXPECT_EQ(rig.Text(2, 35, 4), " 7  ");
    EXPECT_TRUE(rig.AttrRun(2, 35, 3, 0x24));
    EXPECT_EQ(rig.Attr(2, 38), 0x1f);
    EXPECT_EQ(rig.Text(23, 10, 5), "◄──┘ ");  // the help stays while picking
    // The second 7 sounds again and is counted again, although its mark is already there.
    EXPECT_EQ(rig.clock.ToneList(), (std::vector<std::pair<int, int>>{{880, 100}, {880, 100}}));
    EXPECT_EQ(Picked(spots), (std::vector<int>{7, 7}));
    EXPECT_FALSE(rig.con.state().cursorShown);
  }
}

TEST(PickSpots, AControlKeyFirstActsAsPrintedAndLeavesNoGlyph) {
  const std::pair<char, int> cases[] = {{'\r', 0}, {'\a', 1}};  // the key, the beeps it gives
  for (auto [key, bells] : cases) {
    KenoRig rig;
    DrawRoundStart(rig);
    rig.keys.Press(Key(key));
    KenoSpots spots;
    // A control key counts as the first key of an entry, so picking goes on to wait for the rest
    // and the script runs out there.
    EXPECT_THROW(PickSpots(rig.con, rig.session, spots), testing::ScriptExhausted);  // waits for the rest
    EXPECT_EQ(rig.Text(20, 40, 2), "  ") << int(key);
    EXPECT_EQ(rig.display.bells, bells) << int(key);
  }
}

TEST(PickSpots, FinishingClearsTheMessageRows) {
  // Both ways of ending must clear the rows: the star and the tenth number.
  for (const char* keys : {"*", "1\r2\r3\r4\r5\r6\r7\r8\r9\r10\r"}) {
    KenoRig rig;
    DrawRoundStart(rig);
    rig.Keys(keys);
    KenoSpots spots;
    PickSpots(rig.con, rig.session, spots);
    EXPECT_EQ(rig.Text(20, 1, 79), std::string(79, ' ')) << keys;
    // The clearing starts at column 10, so the columns to its left keep the ordinary colour.
    EXPECT_TRUE(rig.AttrRun(20, 1, 9, 0x1f)) << keys;
    for (int row = 20; row <= 23; ++row) {
      EXPECT_EQ(rig.Text(row, 10, 68), std::string(68, ' ')) << keys;
      EXPECT_TRUE(rig.AttrRun(row, 10, 68, 0x11)) << keys;
    }
  }
}

// Four columns of the entry are blanked afterwards, so the line takes only
// what fits in them; further keys beep and nothing is left on rows 20 or 21.
TEST(PickSpots, TheEntryTakesNoMoreThanItsFourColumns) {
  KenoRig rig;
  DrawRoundStart(rig);
  // The line takes 1 to 4 and refuses 5 and 6. Enter then ends 1234, which is too long to be a
  // number and is dropped, so 8 is the only spot.
  rig.Keys("123456\r8\r*");
  KenoSpots spots;
  PickSpots(rig.con, rig.session, spots);
  EXPECT_EQ(Picked(spots), std::vector<int>{8});
  EXPECT_EQ(rig.display.bells, 2);  // the 5 and the 6
  EXPECT_EQ(rig.Row(20), std::string(80, ' '));
  EXPECT_EQ(rig.Row(21), std::string(80, ' '));
}

}  // namespace
}  // namespace zelvaro
