/*
 * Exercises the text helpers, the 25 by 80 console and the CP437 conversion. Each console test
 * builds its own rig, where keys come from a script, time is virtual, random values can be pushed
 * or seeded, and bells and tones are recorded. A typical test places the cursor, prints or reads a
 * line, then checks cells, colours and the cursor, since wrapping and scrolling can show in any of
 * them. Rows and columns count from 1. Keys must be scripted before the read that takes them, as a
 * wait with none left throws.
 */
#include <gtest/gtest.h>

#include "shell/cp437.h"
#include "shell/text_fields.h"
#include "support/chi_square.h"
#include "support/test_rig.h"

namespace zelvaro {
namespace {

using testing::FilledScreen;
using testing::ScreenDiff;
using testing::TestRig;

TEST(TextFields, NumberText) {
  struct Case { std::int64_t n; const char* text; };
  // A number that is not negative gets a blank where the sign would be.
  for (Case c : {Case{100, " 100"}, {-5, "-5"}, {0, " 0"}, {-2147483648LL, "-2147483648"}, {50000, " 50000"}}) {
    EXPECT_EQ(NumberText(c.n), c.text) << c.n;
  }
}

TEST(TextFields, ValueOf) {
  struct Case { const char* text; std::int32_t value; };
  // Reading skips leading blanks, takes a sign and then digits up to the first other character, so
  // 3.9 gives 3 and .5 gives 0. Past 32 bits the result is held at the nearest limit: 2147483648
  // gives 2147483647.
  for (Case c : {Case{"250", 250}, {" 250", 250}, {"-15", -15}, {"  +7x", 7}, {"3.9", 3}, {"-3.9", -3},
                 {"abc", 0}, {"", 0}, {"-", 0}, {".5", 0}, {"1 2", 1}, {"99999999999", 2147483647},
                 {"-99999999999", -2147483647 - 1}, {"2147483648", 2147483647}, {"\x1a", 0}}) {
    EXPECT_EQ(ValueOf(c.text), c.value) << c.text;
  }
}

TEST(TextFields, FirstField) {
  struct Case { const char* line; const char* field; };
  // Leading blanks go, trailing ones stay. After an opening quote the field runs to the closing
  // one, commas included, and the "c" behind it is dropped; with no closing quote it runs to the
  // end.
  for (Case c : {Case{"bob", "bob"}, {"  bob  ", "bob  "}, {"bob,smith", "bob"}, {"\"a,b\"c,d", "a,b"},
                 {"\"open", "open"}, {"", ""}, {",x", ""}}) {
    EXPECT_EQ(FirstField(c.line), c.field) << c.line;
  }
}

TEST(TextFields, UpperCaseTouchesOnlyAtoZ) {
  // 0xa4 is ñ in CP437 and "{" comes right after "z", so both a letter outside the range and the
  // range's edge are tried.
  EXPECT_EQ(UpperCase("aZ9\xa4{y"), "AZ9\xa4{Y");
}

TEST(Console, PrintCentredStartsAtCentreMinusHalfLength) {
  TestRig rig;
  // Half the length is rounded down: 9 / 2 = 4 gives column 36, and 34 / 2 = 17 gives column 23.
  rig.con.PrintCentred(5, 40, "123456789");
  EXPECT_EQ(rig.Text(5, 36, 9), "123456789");
  rig.con.PrintCentred(6, 40, std::string(34, 'x'));
  EXPECT_EQ(rig.Char(6, 22), ' ');
  EXPECT_EQ(rig.Char(6, 23), 'x');
}

TEST(Console, PrintWrapsAfterColumn80AndScrollsFromRow25) {
  TestRig rig;
  rig.con.SetAttribute(0x1f);
  rig.con.ClearScreen();
  rig.con.SetCursor(1, 1);
  rig.con.PrintText("top");
  rig.con.SetCursor(24, 79);
  rig.con.PrintText("abc");
  EXPECT_EQ(rig.Text(24, 79, 2), "ab");
  EXPECT_EQ(rig.Char(25, 1), 'c');
  EXPECT_EQ(rig.Text(1, 1, 3), "top");  // no scroll yet
  // A new colour before the scroll shows that the row coming in is filled with the current
  // attribute, not with that of the old text.
  rig.con.SetAttribute(0x42);
  rig.con.SetCursor(25, 80);
  rig.con.PrintText("z");  // the last cell: the cursor moves down and scrolls
  EXPECT_EQ(rig.Char(24, 80), 'z');
  EXPECT_EQ(rig.Char(24, 1), 'c');
  EXPECT_EQ(rig.Text(1, 1, 3), "   ");
  EXPECT_TRUE(rig.AttrRun(25, 1, 80, 0x42));
  EXPECT_EQ(rig.con.state().cursorRow, 25);
  EXPECT_EQ(rig.con.state().cursorColumn, 1);
}

TEST(Console, ControlCodesInPrintText) {
  TestRig rig;
  rig.con.SetCursor(3, 10);
  // From column 10: "X" overwrites the "b" after the backspace, "Y" lands in column 1, and the
  // line feed keeps column 2, where "Z" goes. The bell takes no cell, so the glyphs printed next
  // start in column 3.
  rig.con.PrintText("ab\bX\rY\nZ\a");
  EXPECT_EQ(rig.Text(3, 1, 1), "Y");
  EXPECT_EQ(rig.Text(3, 10, 2), "aX");
  EXPECT_EQ(rig.Text(4, 2, 1), "Z");
  EXPECT_EQ(rig.display.bells, 1);
  rig.con.PrintText(std::string("\x01\x11", 2));  // other control codes are glyphs
  EXPECT_EQ(rig.Text(4, 3, 2), "☺◄");
}

TEST(Console, LineEndsAtTheScreenEdges) {
  struct Case {
    int row, column;
    const char* text;
    int scrolls, endRow, endColumn;
  };
  const Case cases[] = {
      {25, 10, "\n", 1, 25, 10},   // LF on the last row scrolls
      {25, 10, "\r\n", 1, 25, 1},
      {25, 10, "\r", 0, 25, 1},
      {24, 80, "x", 0, 25, 1},     // wraps without scrolling
      {25, 79, "x", 0, 25, 80},    // the last cell but one: no scroll yet
      {3, 1, "\b", 0, 3, 1},       // BS stops at column 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)) + " at " + std::to_string(c.row) + "," +
                 std::to_string(c.column));
    TestRig rig;
    rig.con.SetCursor(c.row, c.column);
    rig.con.PrintText(c.text);
    EXPECT_EQ(rig.con.scrolls(), c.scrolls);
    EXPECT_EQ(rig.con.state().cursorRow, c.endRow);
    EXPECT_EQ(rig.con.state().cursorColumn, c.endColumn);
  }
}

TEST(Console, PrintNumberAddsOneBlank) {
  struct Case {
    std::int64_t n;
    const char* text;
  };
  for (Case c : {Case{5, " 5 "}, {-5, "-5 "}, {0, " 0 "}, {2147483647, " 2147483647 "}, {-2147483648LL, "-2147483648 "}}) {
    TestRig rig;
    rig.con.SetAttribute(0x1e);
    rig.con.SetCursor(7, 20);
    rig.con.PrintNumber(c.n);
    int length = static_cast<int>(std::string(c.text).size());
    // The cell after the printed text must be blank too. The attribute run is what shows that the
    // trailing blank was really printed: for 5 it covers three cells, and the cursor ends at 23.
    EXPECT_EQ(rig.Text(7, 20, length + 1), std::string(c.text) + " ") << c.n;
    EXPECT_TRUE(rig.AttrRun(7, 20, length, 0x1e)) << c.n;
    EXPECT_EQ(rig.con.state().cursorColumn, 20 + length) << c.n;
  }
}

TEST(Console, ClearScreenUsesTheAttributeAndHomesTheCursor) {
  TestRig rig;
  rig.con.SetCursor(12, 40);
  rig.con.PrintText("something");
  // Set after the printing, so the cleared cells must take the new colour.
  rig.con.SetAttribute(0x2c);
  rig.con.ClearScreen();
  EXPECT_EQ(ScreenDiff(rig.con.screen(), FilledScreen(' ', 0x2c)), "");
  EXPECT_EQ(rig.con.state().cursorRow, 1);
  EXPECT_EQ(rig.con.state().cursorColumn, 1);
}

TEST(Console, SetCursorHoldsPositionsOnTheScreen) {
  struct Case {
    int row, column, heldRow, heldColumn;
    int markRow;  // where a character printed there ends up
  };
  for (Case c : {Case{0, 0, 1, 1, 1}, {-3, 40, 1, 40, 1}, {30, 1, 25, 1, 25}, {12, 200, 12, 80, 12},
                 {26, 81, 25, 80, 24}}) {  // the last cell: printing there scrolls
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
    TestRig rig;
    rig.con.SetCursor(c.row, c.column);
    EXPECT_EQ(rig.con.state().cursorRow, c.heldRow);
    EXPECT_EQ(rig.con.state().cursorColumn, c.heldColumn);
    rig.con.PrintText("#");
    EXPECT_EQ(rig.Char(c.markRow, c.heldColumn), '#');
  }
}

TEST(Console, ClippedTextNeverLeavesTheScreen) {
  TestRig rig;
  rig.con.SetAttribute(0x1f);
  rig.con.ClearScreen();
  // Columns 75 to 80 hold six of the eleven characters; the rest is dropped.
  rig.con.PrintClipped(25, 75, "TOTAL = 21 ");
  EXPECT_EQ(rig.Text(25, 75, 6), "TOTAL ");
  EXPECT_EQ(rig.Row(1), std::string(80, ' '));  // nothing wrapped or scrolled
  rig.con.PrintClipped(26, 1, "x");
  // "a" would stand at -5, so "f" falls on column 0 and "g" is the first to show, in column 1.
  rig.con.PrintClipped(3, -5, "abcdefg");  // starts off the left edge
  EXPECT_EQ(rig.Text(3, 1, 2), "g ");
}

TEST(Console, ClearToEndOfLineKeepsTheCursor) {
  TestRig rig;
  rig.con.SetCursor(10, 1);
  rig.con.PrintText(std::string(80, 'x'));
  rig.con.SetAttribute(0x11);
  rig.con.SetCursor(10, 30);
  rig.con.ClearToEndOfLine();
  EXPECT_EQ(rig.Text(10, 29, 2), "x ");
  EXPECT_TRUE(rig.AttrRun(10, 30, 51, 0x11));
  EXPECT_EQ(rig.con.state().cursorColumn, 30);
}

TEST(Console, ReadLineEditing) {
  struct Case {
    std::vector<Key> keys;
    std::string result;
    std::string echo;  // row 5 from column 10
    int bells = 0;
  };
  // Left erases like Backspace, Right types a blank, Ctrl-X empties the entry, and Ctrl-C gives it
  // up but leaves its echo. Esc and Tab go in as characters with their CP437 glyphs; F1 arrives as
  // 59 + 128 = 187, shown as ╗. Backspace with nothing typed changes nothing and does not beep.
  std::vector<Case> cases = {
      {{'a', 'b', 'c', keys::Enter}, "abc", "abc "},
      {{'a', 'b', keys::Backspace, 'c', keys::Enter}, "ac", "ac  "},
      {{'a', 'b', keys::Left, keys::Enter}, "a", "a   "},
      {{'a', keys::Right, 'b', keys::Enter}, "a b", "a b "},
      {{'a', 'b', keys::CtrlX, 'z', keys::Enter}, "z", "z   "},
      {{'a', 'b', keys::CtrlC}, "", "ab  "},
      {{keys::Esc, '\t', keys::Enter}, "\x1b\t", "←○  "},
      {{keys::F1, keys::Enter}, std::string(1, static_cast<char>(59 + 128)), "╗   "},
      {{keys::Backspace, 'q', keys::Enter}, "q", "q   "},
      // Ctrl-G is typed but printed as a beep, taking no cell; erasing it
      // leaves the echo alone.
      {{'a', '\a', 'b', keys::Enter}, "a\ab", "ab  ", 1},
      {{'a', '\a', keys::Backspace, 'b', keys::Enter}, "ab", "ab  ", 1},
      {{'a', '\n'}, "a", "a   "},  // Ctrl-J ends the entry as Enter does
  };
  for (const Case& c : cases) {
    TestRig rig;
    for (const Key& k : c.keys) rig.keys.Press(k);
    rig.con.SetCursor(5, 10);
    EXPECT_EQ(rig.con.ReadLine(), c.result);
    EXPECT_EQ(rig.Text(5, 10, 4), c.echo);
    EXPECT_EQ(rig.display.bells, c.bells);
    EXPECT_EQ(rig.con.state().cursorRow, 6);  // Enter echoes a line end
    EXPECT_EQ(rig.con.state().cursorColumn, 1);
  }
}

TEST(Console, ReadLineEchoesAcrossTheRowEnd) {
  TestRig rig;
  rig.con.SetAttribute(0x1f);
  rig.con.SetCursor(5, 78);
  rig.keys.Type("abcd");
  // "d" has wrapped to row 6 and "c" stands in column 80, so the second erase has to go back
  // across the row end.
  rig.keys.Press(keys::Backspace);
  rig.keys.Press(keys::Backspace);
  rig.keys.Type("X");
  rig.keys.Press(keys::Enter);
  EXPECT_EQ(rig.con.ReadLine(), "abX");
  EXPECT_EQ(rig.Text(5, 78, 3), "abX");
  EXPECT_EQ(rig.Text(6, 1, 1), " ");  // the "d" that wrapped, erased
  EXPECT_TRUE(rig.AttrRun(5, 78, 3, 0x1f));
  EXPECT_EQ(rig.con.state().cursorRow, 7);  // "X" wrapped to row 6, Enter went on to 7
  EXPECT_EQ(rig.con.state().cursorColumn, 1);
}

TEST(Console, ReadLineOnTheLastRowScrollsAndErasesBackAcrossIt) {
  TestRig rig;
  rig.con.SetCursor(25, 79);
  rig.keys.Type("abc");
  rig.keys.Press(keys::CtrlX);
  rig.keys.Type("z");
  rig.keys.Press(keys::Enter);
  EXPECT_EQ(rig.con.ReadLine(), "z");
  // Wrapping after "b" scrolled "ab" up to row 24; Ctrl-X erased all three
  // where they stand, so "z" takes the place of "a".
  EXPECT_EQ(rig.Text(24, 79, 2), "z ");
  EXPECT_EQ(rig.Text(25, 1, 1), " ");
  // Only the wrap scrolled: Enter is pressed on row 24 and just moves down to 25.
  EXPECT_EQ(rig.con.scrolls(), 1);
  EXPECT_EQ(rig.con.state().cursorRow, 25);
}

TEST(Console, ReadLineLeavesTheCursorAsItWas) {
  for (bool shown : {false, true}) {
    TestRig rig;
    rig.con.ShowCursor(shown);
    rig.keys.Type("ab\r");
    rig.con.ReadLine();
    EXPECT_EQ(rig.con.state().cursorShown, shown);
  }
}

TEST(Console, ReadLineLimitBeeps) {
  TestRig rig;
  rig.keys.Type("abcdef");
  rig.keys.Press(keys::Enter);
  rig.con.SetCursor(5, 10);
  // The three keys past the limit beep and are dropped, but Enter still ends the entry.
  EXPECT_EQ(rig.con.ReadLine(3), "abc");
  EXPECT_EQ(rig.display.bells, 3);
  EXPECT_EQ(rig.Text(5, 13, 1), " ");
}

TEST(Console, ReadLineTakes255Characters) {
  TestRig rig;
  rig.keys.Type(std::string(260, 'k'));
  rig.keys.Press(keys::Enter);
  rig.con.SetCursor(1, 1);
  EXPECT_EQ(rig.con.ReadLine().size(), 255u);
  EXPECT_EQ(rig.display.bells, 5);
}

TEST(Console, TypedAheadKeysAreWaitingOthersAreNot) {
  TestRig rig;
  // PressAhead makes a key wait before it is asked for; one given by Press is seen by WaitKey but
  // not by KeyWaiting or ReadKey. ReadKey returns an empty Key at once rather than wait, and the
  // "2" is still there for WaitKey.
  rig.keys.PressAhead('1');
  rig.keys.Press('2');
  EXPECT_TRUE(rig.con.KeyWaiting());
  EXPECT_TRUE(rig.con.KeyWaiting());  // asking leaves the key waiting
  EXPECT_EQ(rig.con.ReadKey(), '1');
  EXPECT_FALSE(rig.con.KeyWaiting());
  EXPECT_EQ(rig.con.ReadKey(), Key());
  EXPECT_EQ(rig.con.WaitKey(), '2');
  EXPECT_THROW(rig.con.WaitKey(), testing::ScriptExhausted);
}

TEST(Console, TonesAndDelaysAdvanceTheVirtualClock) {
  TestRig rig;
  rig.con.Tone(880, 50);
  rig.con.Tone(440, 0);  // no sound at all
  rig.con.Tone(20, 30);  // silent pause, still timed
  rig.con.Delay(20);
  rig.con.Delay(0);
  // 50 + 30 + 20 = 100 ms; the zero lengths add nothing.
  EXPECT_EQ(rig.clock.now, 100u);
  EXPECT_EQ(rig.clock.ToneList(), (std::vector<std::pair<int, int>>{{880, 50}, {20, 30}}));
}

TEST(Console, RandomRejectsTheBiasedTail) {
  TestRig rig;
  // 32768 % 80 = 48: raw values from 32720 up would favour 1..48.
  rig.random.Push(32767);
  // 32720 = 409 x 80 is the first value refused and 32719 the last one taken; its remainder is 79,
  // so the result is 80.
  rig.random.Push(32720);
  rig.random.Push(32719);
  EXPECT_EQ(rig.con.Random(80), 32719 % 80 + 1);
  // Past 15 bits two values make one, and the tail of 30 bits is rejected
  // the same way: 2^30 % 40000 = 21824.
  for (int raw : {32767, 32767, 0, 5}) rig.random.Push(raw);
  // The first pair makes 2^30 - 1 and is refused. The second is 0 x 32768 + 5, high part first,
  // which gives 5 + 1 = 6.
  EXPECT_EQ(rig.con.Random(40000), 6);
  for (int n : {0, 1}) EXPECT_EQ(rig.con.Random(n), 1);
}

TEST(Console, RandomIsUniform) {
  // A fixed seed: the threshold is where chance alone would cross it once in
  // a million runs.
  for (int n : {2, 3, 6, 13, 52, 80, 1000, 50000}) {
    SCOPED_TRACE(n);
    TestRig rig;
    rig.random.Seed(4321);
    // Above 1000, neighbouring values share a bucket, 50 of them for 50000, so each bucket still
    // expects 200 draws. 50000 also needs two raw values per draw.
    const int buckets = std::min(n, 1000);
    std::vector<long> seen(static_cast<std::size_t>(buckets));
    for (int i = 0; i < 200 * buckets; ++i) {
      int v = rig.con.Random(n);
      // Fatal checks, as a value out of range could index outside the vector.
      ASSERT_GE(v, 1);
      ASSERT_LE(v, n);
      ++seen[static_cast<std::size_t>(static_cast<long>(v - 1) * buckets / n)];
    }
    EXPECT_LT(testing::ChiSquare(seen), testing::ChiSquareLimit(buckets - 1, 4.75));
  }
}

TEST(Console, ReseedUsesSecondsAndHundredths) {
  TestRig rig;
  rig.clock.now = 1234;  // 1.23 s after noon
  rig.con.Reseed();
  ASSERT_EQ(rig.random.seeds.size(), 1u);
  // The clock starts at noon: 43201 whole seconds and 23 hundredths make 4320123, with the last 4
  // ms cut off.
  EXPECT_EQ(rig.random.seeds[0], (12u * 3600 + 1) * 100 + 23);
}

TEST(Cp437, RoundTripsTheGlyphs) {
  EXPECT_EQ(Cp437("¿ñ╔═╗░◄Φ"), "\xa8\xa4\xc9\xcd\xbb\xb0\x11\xe8");
  EXPECT_EQ(Utf8FromCp437("\x03\x04\x05\x06"), "♥♦♣♠");
  for (int b = 1; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    if (b < 32) continue;  // control codes stay control codes in literals
    EXPECT_EQ(Cp437(Utf8FromCp437(one)), one) << b;
  }
}

}  // namespace
}  // namespace zelvaro
