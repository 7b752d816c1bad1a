/*
 * Paints the expected strategy chart by hand and compares it with what ShowStrategyChart leaves on
 * the test rig's console, in English and in Spanish. ExpectedChart takes the colour of each play
 * letter from ColourOf, for the cells and the legends alike. Two further tests cover what that
 * comparison passes over: the colour of the blanks before the legends, and the key that ends the
 * chart. A key is queued before each call because the chart waits for one.
 */
#include <gtest/gtest.h>

#include "chart/strategy_chart.h"
#include "support/test_rig.h"

namespace zelvaro {
namespace {

using testing::FilledScreen;
using testing::Paint;
using testing::ScreenDiff;
using testing::TestRig;

std::uint8_t ColourOf(char letter) {
  switch (letter) {
    case 'H': return 0x1c;
    case 'S': return 0x1b;
    case 'D': return 0x1a;
    case 'P': return 0x1e;
  }
  // Not fatal: a letter outside the four is reported and painting goes on with attribute 0.
  ADD_FAILURE() << "no colour for " << letter;
  return 0;
}

// The chart as the player sees it. Blanks are compared by background only.
Screen ExpectedChart(Language language) {
  const bool es = language == kSpanish;
  Screen s = FilledScreen(' ', 0x1f);
  Paint(s, 1, 5, es ? " LA                    DEALER'S UP-CARD" : "YOUR                   DEALER'S UP-CARD", 0x1f);
  Paint(s, 2, 5, es ? "MANO        2   3   4   5   6   7   8   9  10   A" : "HAND        2   3   4   5   6   7   8   9  10   A",
        0x1f);
  struct Row {
    int labelColumn;
    const char* label;
    const char* plays;  // against 2, 3, 4, 5, 6, 7, 8, 9, 10, A
  };
  // Array order is screen order, from row 3 for 8 down to row 23 for 10,10, so an inserted entry
  // moves all those after it.
  const Row rows[] = {
      {7, "8", "HHHDDHHHHH"},      {7, "9", "DDDDDHHHHH"},   {6, "10", "DDDDDDDDHH"},  {6, "11", "DDDDDDDDDD"},
      {6, "12", "HHSSSHHHHH"},     {5, "13-16", "SSSSSHHHHH"}, {6, "17", "SSSSSSSSSS"}, {4, "A,2-A,5", "HHDDDHHHHH"},
      {6, "A,6", "DDDDDHHHHH"},    {6, "A,7", "SDDDDSSHHS"}, {6, "A,8", "SSSSDSSSSS"}, {6, "A,9", "SSSSSSSSSS"},
      {6, "A,A", "PPPPPPPPPP"},    {6, "2,2", "HPPPPPHHHH"}, {6, "3,3", "HHPPPPHHHH"}, {6, "4,4", "HHHDDHHHHH"},
      {6, "6,6", "PPPPPHHHHH"},    {6, "7,7", "PPPPPPHHSH"}, {6, "8,8", "PPPPPPPPPP"}, {6, "9,9", "PPPPPSPPSS"},
      {5, "10,10", "SSSSSSSSSS"},
  };
  int row = 3;
  for (const Row& r : rows) {
    Paint(s, row, r.labelColumn, r.label, 0x1f);
    // Plays stand four columns apart, from 17 to 53. For A,7 against 9, index 7 holds H, which
    // goes to row 12, column 45, in 0x1c.
    for (int i = 0; i < 10; ++i) Paint(s, row, 17 + 4 * i, std::string(1, r.plays[i]), ColourOf(r.plays[i]));
    ++row;
  }
  struct Legend {
    int row;
    char letter;
    const char* english;
    const char* spanish;
  };
  const Legend legends[] = {
      {3, 'H', "H = HIT", "H = PEGAR"},
      {6, 'D', "D = DOUBLE DOWN", "D = DOBLE JUDADA"},
      {9, 'S', "S = STAND", "S = PARAR"},
      {12, 'P', "P = SPLIT PAIR", "P = PAR DIVIDIO"},
  };
  for (const Legend& l : legends) Paint(s, l.row, es ? 64 : 63, es ? l.spanish : l.english, ColourOf(l.letter));
  Paint(s, 25, es ? 23 : 29, es ? "Use cualquier tecla para continuar" : "Press any key to return", 0x1f);
  return s;
}

TEST(StrategyChart, EveryCellInBothLanguages) {
  for (Language language : {kEnglish, kSpanish}) {
    SCOPED_TRACE(language);
    TestRig rig;
    rig.session.language = language;
    rig.keys.Press('x');
    ShowStrategyChart(rig.con, rig.session);
    // Blanks: any blue background without blink.
    EXPECT_EQ(ScreenDiff(rig.con.screen(), ExpectedChart(language), 0xF0), "");
    // The prompt is on the bottom row, where a line feed would push the chart up.
    EXPECT_EQ(rig.con.scrolls(), 0);
    EXPECT_EQ(rig.session.language, language);
  }
}

TEST(StrategyChart, LegendsArePrintedWholeInTheirLettersColour) {
  // From column 54, straight after the last letter, leading blanks included.
  TestRig rig;
  rig.keys.Press('x');
  ShowStrategyChart(rig.con, rig.session);
  // Nine blanks in columns 54 to 62 and the seven characters of H = HIT make 16.
  EXPECT_TRUE(rig.AttrRun(3, 54, 16, 0x1c));
  EXPECT_TRUE(rig.AttrRun(6, 54, 24, 0x1a));
  EXPECT_TRUE(rig.AttrRun(9, 54, 18, 0x1b));
  EXPECT_TRUE(rig.AttrRun(12, 54, 23, 0x1e));
}

TEST(StrategyChart, AnyKeyLeavesAndIsTaken) {
  for (const Key& key : {keys::Esc, FunctionKey(1), FunctionKey(9), keys::Enter, Key('q')}) {
    SCOPED_TRACE(::testing::PrintToString(key));
    TestRig rig;
    rig.keys.Press(key);
    ShowStrategyChart(rig.con, rig.session);
    // A key left in the queue would be read by the next screen as its own input.
    EXPECT_EQ(rig.keys.Remaining(), 0u);
    EXPECT_EQ(rig.keys.waits, 1);
    EXPECT_EQ(rig.Text(25, 29, 23), "Press any key to return");
    // The chart was presented before the wait.
    EXPECT_EQ(ScreenDiff(rig.display.shown, rig.con.screen()), "");
  }
}

}  // namespace
}  // namespace zelvaro
