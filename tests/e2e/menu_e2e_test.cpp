// The built game in a pseudo-terminal: start-up, the menu's cells and
// colours, the chart in both languages, leaving, and terminal sizes.
#include <gtest/gtest.h>

#include "e2e/pty_session.h"
#include "support/menu_lines.h"

namespace zelvaro::e2e {
namespace {

using menu_screen::kMenuLines;
using menu_screen::MenuLine;

// Checks the menu with the game's screen at (top, left) of the terminal.
// With eight colours, light magenta on blue is shown light grey (on
// xterm's colours it is below 3:1).
void ExpectMenu(const PtySession& s, int top = 1, int left = 1, bool eightColours = false) {
  for (const MenuLine& line : kMenuLines) {
    const int attr = eightColours && line.attr == 0x1d ? 0x17 : line.attr;
    // The length is counted in bytes while Text() counts columns, so the two agree only as long as
    // the menu's text is plain ASCII.
    int length = static_cast<int>(std::string_view(line.text).size());
    // Rows and columns count from 1 on both sides, hence the -1: with the origin at (3, 11), a
    // line at row 12, column 23 of the game is looked for at row 14, column 33 of the terminal.
    int r = top + line.row - 1, c = left + line.column - 1;
    EXPECT_EQ(s.Text(r, c, length), line.text) << "row " << line.row << "\n" << s.Dump();
    for (int i = 0; i < length; ++i) {
      ASSERT_EQ(s.Attr(r, c + i), attr) << "row " << line.row << " column " << line.column + i;
    }
  }
  // Everything else is blue: the whole screen was cleared blue at start-up.
  for (int row : {2, 7, 11, 24}) {
    for (int col : {1, 40, 80}) EXPECT_EQ(s.Background(top + row - 1, left + col - 1), 1);
  }
}

void ExpectLeftCleanly(PtySession& s) {
  EXPECT_EQ(s.WaitExit(), 0);
  EXPECT_FALSE(s.AltScreen());
  EXPECT_TRUE(s.CursorVisible());
  EXPECT_TRUE(s.PenIsDefault());
}

TEST(MenuEndToEnd, MenuChartsAndExitAt80x25) {
  PtySession s;
  ASSERT_TRUE(s.WaitForText("Version 4.10s")) << s.Dump();
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  EXPECT_TRUE(s.AltScreen());
  EXPECT_FALSE(s.CursorVisible());
  ExpectMenu(s);

  s.Send(keys::F(4));
  ASSERT_TRUE(s.WaitForText("DEALER'S UP-CARD")) << s.Dump();
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  EXPECT_TRUE(s.Contains("YOUR"));
  EXPECT_TRUE(s.Contains("H = HIT"));
  s.Send("x");
  ASSERT_TRUE(s.WaitForText("[F1]       Video Poker")) << s.Dump();
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();

  s.Send(keys::F(8));
  ASSERT_TRUE(s.WaitForText("H = PEGAR")) << s.Dump();
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  EXPECT_TRUE(s.Contains("MANO"));
  s.Send(" ");
  ASSERT_TRUE(s.WaitForText("[F1]       Video Poker")) << s.Dump();
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  ExpectMenu(s);

  s.Send(keys::kEsc);
  ExpectLeftCleanly(s);
}

TEST(MenuEndToEnd, KeysThatPickNothingLeaveTheMenuAlone) {
  PtySession s;
  ASSERT_TRUE(s.WaitForText("Version 4.10s"));
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  // Taken after the screen has gone quiet; bytes of the first drawing still on their way would
  // count as a redraw.
  std::size_t before = s.Output().size();
  s.Send(keys::F(10));
  s.Send(keys::kUp);
  s.Send("7");
  s.Send(keys::Keypad('5'));
  s.Send("\x1b[99~");  // a sequence no key has
  // Nothing is expected to appear, so there is no text to wait for: a fixed time gives the game
  // its chance to react to the keys.
  s.Pump(200ms);
  // Esc leaves the menu, so the unknown sequence must be taken as a whole; its first byte read as
  // a lone Esc would end the game here.
  EXPECT_TRUE(s.Running());
  ExpectMenu(s);
  EXPECT_LT(s.Output().size() - before, 64u) << "the menu was redrawn";
  s.Send("C");  // stands for F9
  ExpectLeftCleanly(s);
}

TEST(MenuEndToEnd, LargerTerminalShowsTheBorderAround) {
  PtyOptions options;
  options.rows = 30;
  options.cols = 100;
  PtySession s(options);
  ASSERT_TRUE(s.WaitForText("Version 4.10s")) << s.Dump();
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  auto [top, left] = s.Origin();
  // 30 rows leave 5 beyond the game's 25, 2 of them above, so it starts at row 3; 100 columns
  // leave 20 beyond its 80, 10 of them on the left, so it starts at column 11.
  EXPECT_EQ(top, 3);
  EXPECT_EQ(left, 11);
  ExpectMenu(s, top, left);
  // The game's screen covers rows 3 to 27 and columns 11 to 90; these are two corners and a point
  // on each of the four sides, all outside it.
  for (auto [r, c] : {std::pair{1, 1}, {30, 100}, {15, 5}, {15, 95}, {2, 50}, {29, 50}}) {
    EXPECT_EQ(s.Background(r, c), 1) << r << "," << c;  // the menu's blue border
  }
  s.Send(keys::F(9));
  ExpectLeftCleanly(s);
}

TEST(MenuEndToEnd, SmallTerminalWaitsUntilItIsLargeEnough) {
  PtyOptions options;
  options.rows = 24;
  PtySession s(options);
  ASSERT_TRUE(s.WaitForText("80x25")) << s.Dump();
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  // Sizes on the screen are columns by rows, the reverse of Resize(): 24 rows of 80 columns read
  // 80x24.
  EXPECT_TRUE(s.Contains("80x24"));
  EXPECT_FALSE(s.Contains("Video Poker"));
  s.Resize(25, 80);
  ASSERT_TRUE(s.WaitForText("Version 4.10s")) << s.Dump();
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  EXPECT_FALSE(s.Contains("80x24"));
  ExpectMenu(s);

  // Shrinking and growing again while the menu waits.
  s.Resize(20, 70);
  ASSERT_TRUE(s.WaitForText("70x20")) << s.Dump();
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  s.Resize(6, 30);  // too narrow for the whole sentence: both sizes still shown
  ASSERT_TRUE(s.WaitForText("30x6")) << s.Dump();
  EXPECT_TRUE(s.Contains("80x25"));
  s.Resize(27, 90);
  ASSERT_TRUE(s.WaitForText("Version 4.10s")) << s.Dump();
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  // With 27 rows and 90 columns, 2 and 10 are spare; half of each lies before the game's screen,
  // which puts it at row 2, column 6.
  ExpectMenu(s, 2, 6);
  s.Send(keys::kEsc);
  ExpectLeftCleanly(s);
}

}  // namespace
}  // namespace zelvaro::e2e

namespace zelvaro::e2e {
namespace {

TEST(MenuEndToEnd, ATerminalTypeThatCannotShowTheScreenIsRefusedAndLeftAlone) {
  // The last name carries the escape sequence for reverse video; the message must show its escape
  // byte as "?", or printing the name would itself change the terminal.
  const std::pair<const char*, const char*> cases[] = {
      {"dumb", "zelvaro: terminal type \"dumb\" cannot move the cursor"},
      {"no-such-terminal", "zelvaro: unknown terminal type \"no-such-terminal\""},
      {"", "zelvaro: TERM is not set"},
      {"\x1b[7mx", "zelvaro: unknown terminal type \"?[7mx\""},
  };
  for (auto [term, says] : cases) {
    PtyOptions options;
    options.term = term;
    PtySession s(options);
    EXPECT_EQ(s.WaitExit(), 1) << term;
    EXPECT_TRUE(s.Contains(says)) << s.Dump();
    EXPECT_EQ(s.Output().find('\x1b'), std::string::npos) << "wrote to the terminal: " << term;
    EXPECT_TRUE(s.TerminalCooked()) << term;
  }
}

TEST(MenuEndToEnd, EightColourTerminalShowsBrightAsBold) {
  PtyOptions options;
  options.term = "xterm";
  PtySession s(options);
  ASSERT_TRUE(s.WaitForText("Version 4.10s")) << s.Dump();
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  ExpectMenu(s, 1, 1, true);  // Attr() reads bold on colours 0-7 as the bright form
  EXPECT_TRUE(s.Cell(12, 23).bold);
  // The bright colours' own numbers start at 8; a terminal type with eight colours has none of
  // them, so bold alone must carry the brightness.
  EXPECT_LT(s.Cell(12, 23).fg, 8);
  s.Send(keys::kEsc);
  ExpectLeftCleanly(s);
}

TEST(MenuEndToEnd, WithoutColourAndUtf8TheScreenIsMonochromeAscii) {
  PtyOptions options;
  options.term = "vt100";
  options.locale = "C";
  PtySession s(options);
  ASSERT_TRUE(s.WaitForText("Version 4.10s")) << s.Dump();
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  EXPECT_EQ(s.Text(12, 23, 34), "[F1]       Video Poker        [F5]");
  EXPECT_TRUE(s.Cell(12, 23).bold);  // bright yellow: bold
  EXPECT_FALSE(s.Cell(12, 23).reverse);
  EXPECT_EQ(s.Cell(12, 23).fg, -1);
  s.Send(keys::kEsc);
  EXPECT_EQ(s.WaitExit(), 0);
}

TEST(MenuEndToEnd, WithoutUtf8BoxesAndCardBacksArePlainAscii) {
  PtyOptions options;
  options.locale = "C";
  PtySession s(options);
  ASSERT_TRUE(s.WaitForText("Version 4.10s")) << s.Dump();
  s.Send(keys::F(1));  // the poker table: card backs and boxes
  ASSERT_TRUE(s.WaitForText("POKER")) << s.Dump();
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  EXPECT_EQ(s.Text(14, 5, 11), "+---------+") << s.Dump();
  EXPECT_EQ(s.Text(15, 5, 1), "|");
  EXPECT_EQ(s.Text(4, 5, 13), "#############");
  // The checks above sample a few cells; this one goes over all 25 rows and 80 columns and stops
  // at the first character outside ASCII.
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) ASSERT_LT(s.Char(r, c), 0x80u) << r << "," << c << "\n" << s.Dump();
  }
}

}  // namespace
}  // namespace zelvaro::e2e
