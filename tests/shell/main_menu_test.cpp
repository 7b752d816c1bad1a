/*
 * Drives the main menu from a scripted keyboard and compares the whole screen with one painted
 * from the table of menu lines. The menu loops until an exit key, so the tests that stay in it let
 * the script run out and then look at what is left. Since it clears in whatever attribute is in
 * force, the expected background depends on what ran before: 0x9e straight after start-up, 0x1f
 * once an entry has been visited.
 */
#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include "support/test_rig.h"
#include "zelvaro.h"
#include "support/menu_lines.h"

namespace zelvaro {
namespace {

using testing::FilledScreen;
using testing::Paint;
using testing::ScreenDiff;
using testing::ScriptExhausted;
using testing::TestRig;

// The menu as the player sees it, on a screen cleared in `background`.
Screen ExpectedMenu(std::uint8_t background) {
  Screen s = FilledScreen(' ', background);
  for (const menu_screen::MenuLine& l : menu_screen::kMenuLines) Paint(s, l.row, l.column, l.text, l.attr);
  return s;
}

// Runs the menu until it waits for a key the script does not have.
const GameTables& Tables() {
  // Loaded on the first call and kept until the program ends, so the tests share one copy and
  // references to it stay good.
  static const GameTables tables = LoadGameTables();
  return tables;
}

// Without an exit key the loop goes on to a wait that throws; should it return instead,
// EXPECT_THROW fails the test. By default the entries are the real machines, so a test that only
// wants to see which entry runs passes its own.
void MenuUntilIdle(TestRig& rig, const MenuEntries& entries = MenuOf(RegisteredMachines(Tables()))) {
  EXPECT_THROW(MainMenuLoop(rig.con, rig.session, entries), ScriptExhausted);
}

TEST(StartUp, ShowsLoadingInBlinkingYellowThenClearsIt) {
  for (bool mono : {false, true}) {
    TestRig rig;
    rig.display.monochrome = mono;
    // What the player sees while the tables load.
    Screen shownAtLoad;
    ScreenState stateAtLoad;
    int loads = 0;
    // The callback stands in for the table loading and copies the display at that moment. It reads
    // what has been presented, so a message drawn but not yet shown would fail.
    StartUp(rig.con, rig.session, [&] {
      ++loads;
      shownAtLoad = rig.display.shown;
      stateAtLoad = rig.display.shownState;
    });
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(rig.session.monochromeDisplay, mono);
    EXPECT_TRUE(rig.keys.numLock);

    Screen loading = FilledScreen(' ', 0x9e);
    Paint(loading, 10, 29, "Loading....Please Wait", 0x9e);
    EXPECT_EQ(ScreenDiff(shownAtLoad, loading), "");
    EXPECT_EQ(stateAtLoad.border, 1);
    EXPECT_FALSE(stateAtLoad.cursorShown);

    // Then row 10 is blank again and the cursor stays hidden.
    EXPECT_EQ(ScreenDiff(rig.con.screen(), FilledScreen(' ', 0x9e)), "");
    EXPECT_FALSE(rig.con.state().cursorShown);
    EXPECT_EQ(rig.con.scrolls(), 0);
  }
}

TEST(MainMenu, DrawsEveryRowAfterStartUpWithoutScrolling) {
  TestRig rig;
  StartUp(rig.con, rig.session, [] {});
  // Set to Spanish so the check below can tell that the menu puts English back.
  rig.session.language = kSpanish;
  MenuUntilIdle(rig);
  EXPECT_EQ(ScreenDiff(rig.con.screen(), ExpectedMenu(0x9e)), "");
  EXPECT_EQ(rig.con.scrolls(), 0);
  EXPECT_EQ(rig.session.language, kEnglish);
  EXPECT_EQ(rig.con.Attribute(), 0x1f);
  EXPECT_EQ(rig.con.state().cursorRow, 11);
  EXPECT_EQ(rig.con.state().cursorColumn, 60);
  EXPECT_FALSE(rig.con.state().cursorShown);
  EXPECT_EQ(ScreenDiff(rig.display.shown, rig.con.screen()), "");  // presented before the wait
}

TEST(MainMenu, ChoiceIsTheLastCharacterOfTheKey) {
  struct Case {
    Key key;
    int choice;
  };
  // Function key n ends in the character with code 58 + n, so F1 ends in ';' and F9 in 'C', and
  // typing those characters chooses the same. Case matters: 'C' leaves, 'c' does nothing.
  const Case cases[] = {
      {FunctionKey(1), 1}, {FunctionKey(4), 4}, {FunctionKey(5), 5}, {FunctionKey(8), 8},
      {FunctionKey(9), 9}, {';', 1},           {'>', 4},            {'?', 5},
      {'@', 6},            {'B', 8},           {'C', 9},            {keys::Esc, 9},
      {FunctionKey(10), 0}, {'D', 0},          {':', 0},            {'c', 0},
      {'1', 0},            {keys::Enter, 0}, {ExtendedKey(kScanUp), 0}, {Key(), 0},
      {'\xa4', 0},
  };
  for (const Case& c : cases) EXPECT_EQ(MenuChoiceOf(c.key), c.choice) << "key " << ::testing::PrintToString(c.key);
}

TEST(MainMenu, EntryKeysRunTheirEntryInTheirLanguageThenRedraw) {
  struct Case {
    Key key;
    int entry;  // 0 poker, 1 keno, 2 blackjack, 3 chart
    Language language;
  };
  // Choices 5 to 8 are 1 to 4 again in Spanish: F6 is choice 6, which runs entry 1.
  const Case cases[] = {
      {FunctionKey(1), 0, kEnglish}, {FunctionKey(2), 1, kEnglish}, {FunctionKey(3), 2, kEnglish},
      {FunctionKey(4), 3, kEnglish}, {FunctionKey(5), 0, kSpanish}, {FunctionKey(6), 1, kSpanish},
      {FunctionKey(7), 2, kSpanish}, {FunctionKey(8), 3, kSpanish}, {';', 0, kEnglish},
      {'<', 1, kEnglish},            {'=', 2, kEnglish},            {'>', 3, kEnglish},
      {'?', 0, kSpanish},            {'@', 1, kSpanish},            {'A', 2, kSpanish},
      {'B', 3, kSpanish},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.key));
    std::vector<std::pair<int, int>> ran;  // (entry, language)
    MenuEntries fakes;
    for (int i = 0; i < 4; ++i) {
      // Each fake notes its number and the language at the time it runs, since the menu sets
      // English again afterwards. It holds i by value, as the loop variable is gone when the menu
      // calls it.
      fakes[i] = [&ran, i](Console& con, Session& session) {
        ran.emplace_back(i, session.language);
        con.SetAttribute(0x2c);
        con.PrintClipped(24, 1, "left over by the game");
        con.SetAttribute(0x1f);  // the games leave white on blue in force
      };
    }
    TestRig rig;
    rig.keys.Press(c.key);
    MenuUntilIdle(rig, fakes);
    EXPECT_EQ(ran, (std::vector<std::pair<int, int>>{{c.entry, c.language}}));
    EXPECT_EQ(rig.session.language, kEnglish);
    // Cleared in the game's white on blue and drawn again.
    EXPECT_EQ(ScreenDiff(rig.con.screen(), ExpectedMenu(0x1f)), "");
  }
}

TEST(MainMenu, IgnoredKeysChangeNothing) {
  const Key keys[] = {FunctionKey(10), ExtendedKey(kScanUp), ExtendedKey(kScanLeft), ExtendedKey(kScanRight),
                      ExtendedKey(kScanDown), ExtendedKey(kScanDel), '0', '5', '9', ':', 'D', 'a', 'b', 'c',
                      'z', keys::Enter, ' ', '*', keys::Backspace, '\xa4'};
  TestRig reference;
  StartUp(reference.con, reference.session, [] {});
  MenuUntilIdle(reference);
  for (const Key& key : keys) {
    SCOPED_TRACE(::testing::PrintToString(key));
    TestRig rig;
    StartUp(rig.con, rig.session, [] {});
    rig.keys.Press(key);
    MenuUntilIdle(rig);
    // A redraw would show here as well: the menu leaves 0x1f in force, so clearing again would
    // turn the 0x9e background of the first drawing into 0x1f.
    EXPECT_EQ(ScreenDiff(rig.con.screen(), reference.con.screen()), "");
    // One wait takes the key, and the second finds the script empty.
    EXPECT_EQ(rig.keys.waits, 2);
    EXPECT_EQ(rig.con.state().cursorRow, 11);
    EXPECT_EQ(rig.con.state().cursorColumn, 60);
    EXPECT_EQ(rig.display.bells, 0);
    EXPECT_TRUE(rig.clock.tones.empty());
  }
}

TEST(MainMenu, ExitKeysRestoreTheScreenAndKeyboard) {
  const Key keys[] = {FunctionKey(9), 'C', keys::Esc};
  for (const Key& key : keys) {
    SCOPED_TRACE(::testing::PrintToString(key));
    TestRig rig;
    rig.keys.numLock = true;  // on before the program started: off after it all the same
    rig.keys.Press(key);
    EXPECT_EQ(RunZelvaro(rig.con, rig.session), 0);
    EXPECT_EQ(rig.keys.Remaining(), 0u);
    EXPECT_FALSE(rig.keys.numLock);
    EXPECT_EQ(rig.con.Attribute(), 0x07);
    EXPECT_EQ(ScreenDiff(rig.con.screen(), FilledScreen(' ', 0x07)), "");
    EXPECT_EQ(rig.con.state().cursorRow, 1);
    EXPECT_EQ(rig.con.state().cursorColumn, 1);
    // What the player is left with is that state, presented.
    EXPECT_EQ(ScreenDiff(rig.display.shown, FilledScreen(' ', 0x07)), "");
    EXPECT_TRUE(rig.display.shownState.cursorShown);
    EXPECT_EQ(rig.display.shownState.border, 0);
  }
}

TEST(MainMenu, TheChartTakesItsKeyAndTheMenuComesBack) {
  // The key that leaves the chart is used up there: not even Esc or F9
  // reaches the menu.
  const Key keys[] = {keys::Esc, FunctionKey(9), FunctionKey(1), keys::Enter, 'C'};
  for (Key entry : {FunctionKey(4), FunctionKey(8)}) {
    for (const Key& key : keys) {
      SCOPED_TRACE(::testing::PrintToString(entry) + " then " + ::testing::PrintToString(key));
      TestRig rig;
      StartUp(rig.con, rig.session, [] {});
      rig.keys.Press(entry);
      rig.keys.Press(key);
      MenuUntilIdle(rig);
      // Three waits: the menu takes the entry key, the chart takes the next, and the menu asks
      // again with nothing left. If Esc or F9 got through to the menu, the loop would return and
      // MenuUntilIdle would fail.
      EXPECT_EQ(rig.keys.waits, 3);
      EXPECT_EQ(rig.session.language, kEnglish);
      EXPECT_EQ(ScreenDiff(rig.con.screen(), ExpectedMenu(0x1f)), "");
    }
  }
}

TEST(MainMenu, LeavesAfterAVisitToTheChart) {
  TestRig rig;
  // F8 opens the chart, x leaves it and C ends the program, so the exit is tried from a menu that
  // has been drawn a second time.
  for (const Key& k : {FunctionKey(8), Key('x'), Key('C')}) rig.keys.Press(k);
  EXPECT_EQ(RunZelvaro(rig.con, rig.session), 0);
  EXPECT_EQ(rig.keys.Remaining(), 0u);
  EXPECT_FALSE(rig.keys.numLock);
  EXPECT_EQ(ScreenDiff(rig.con.screen(), FilledScreen(' ', 0x07)), "");
}

}  // namespace
}  // namespace zelvaro
