// The message a terminal too small for the game shows: its ways out, its
// colours and words, the resize key, and the game held still behind it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "e2e/pty_session.h"

namespace zelvaro::e2e {
namespace {

// Runs the game in a pseudo-terminal whose size the test sets, shrinks it below the 80 columns by
// 25 rows the game needs, and checks both the screen and the raw output. Sizes are given as rows,
// then columns. Since the test plays the terminal's part, a resize request from the game has no
// effect until the test calls Resize itself. The last test borrows keno's board to see whether a
// draw stops while it is hidden.
constexpr const char* kMenuLine = "[F1]       Video Poker";
constexpr const char* kLoadQuestion = "Do you have credits from a previous session?";

TEST(SizeMessageEndToEnd, CtrlCEndsTheGameAsAnInterruptAndF9LeavesTheMenu) {
  {
    PtySession game;
    ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
    game.Send(keys::F(1));
    ASSERT_TRUE(game.WaitForText(kLoadQuestion)) << game.Dump();
    game.Resize(20, 70);
    ASSERT_TRUE(game.WaitForText("Ctrl-C ends the game.")) << game.Dump();
    EXPECT_FALSE(game.Contains("F9")) << game.Dump();  // the machine waits, not the menu
    // F9 and q must do nothing here. Had F9 ended the game, the status below would be 0.
    game.Send(keys::F(9));
    game.Send("q");
    game.Send("\x03");
    // The shell's convention for a death by signal: SIGINT is 2, so the status is 130.
    EXPECT_EQ(game.WaitExit(), 128 + SIGINT);
    EXPECT_TRUE(game.TerminalCooked());
    EXPECT_FALSE(game.AltScreen());
    EXPECT_TRUE(game.CursorVisible());
  }
  {
    PtySession game;
    ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
    // One row short is enough to bring up the message. This time the menu is behind it, so F9 is
    // offered and gives a normal exit.
    game.Resize(24, 80);
    ASSERT_TRUE(game.WaitForText("F9 or Ctrl-C ends the game.")) << game.Dump();
    game.Send(keys::F(9));
    EXPECT_EQ(game.WaitExit(), 0);
    EXPECT_TRUE(game.TerminalCooked());
    EXPECT_FALSE(game.AltScreen());
  }
}

// Started in a window too small, the message names F9 once the menu waits
// behind it, as it does after a resize, and F9 leaves.
TEST(SizeMessageEndToEnd, FromTheStartItNamesEveryWayOut) {
  PtyOptions options;
  options.rows = 24;
  PtySession game(options);
  ASSERT_TRUE(game.WaitForText("F9 or Ctrl-C ends the game.")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  // Checked again once the game rests, since the first match could be a message that was then
  // redrawn without F9.
  EXPECT_TRUE(game.Contains("F9 or Ctrl-C ends the game.")) << game.Dump();
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(), 0);
}

TEST(SizeMessageEndToEnd, ShownInTheTerminalsOwnColours) {
  PtySession game;
  ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
  game.Resize(20, 70);
  ASSERT_TRUE(game.WaitForText("nothing.")) << game.Dump();
  for (int r = 1; r <= 20; ++r) {
    for (int c = 1; c <= 70; ++c) {
      const CellInfo cell = game.Cell(r, c);
      // -1 stands for the terminal's default colour. ASSERT stops at the first wrong cell instead
      // of reporting up to 1400 of them.
      ASSERT_TRUE(cell.fg == -1 && cell.bg == -1 && !cell.reverse)
          << r << "," << c << " fg " << cell.fg << " bg " << cell.bg << "\n" << game.Dump();
    }
  }
}

TEST(SizeMessageEndToEnd, InsideTmuxItSaysOnlyWhatIsShort) {
  PtyOptions options;
  // A set TMUX variable is how a program sees that it runs inside tmux.
  options.env = {"TMUX=/tmp/tmux-0/default,1,0"};
  options.rows = 30;
  options.cols = 70;
  PtySession game(options);
  ASSERT_TRUE(game.WaitForText("nothing.")) << game.Dump();
  // 80 - 70 = 10 columns are missing while 30 rows are enough, so rows must not be mentioned.
  EXPECT_TRUE(game.Contains("10 columns wider")) << game.Dump();
  EXPECT_FALSE(game.Contains("rows")) << game.Dump();
  game.Resize(24, 80);
  // 26 is the game's 25 rows and one more; tmux's status line takes a row by default.
  ASSERT_TRUE(game.WaitForText("the terminal window needs 26 rows")) << game.Dump();
}

TEST(SizeMessageEndToEnd, TheResizeKeyWhereItWorksAndWhatComesOfIt) {
  // The xterm window operation 8 sets the text area's size, rows first: the request asks for 25 by
  // 80, the other for the 24 rows the window had.
  const std::string request = "\x1b[8;25;80t", back = "\x1b[8;24;80t";
  struct Case {
    std::string term;
    std::vector<std::string> env;
    bool offered;
  };
  const Case cases[] = {
      {"xterm-256color", {"KONSOLE_VERSION=230804"}, true},
      {"xterm-256color", {"MLTERM=3.9.3"}, true},
      {"rxvt-unicode-256color", {}, true},
      {"xterm-256color", {"XTERM_VERSION=XTerm(379)"}, false},  // window operations off by default
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term + (c.env.empty() ? "" : " " + c.env[0]));
    PtyOptions options;
    options.term = c.term;
    options.env = c.env;
    options.rows = 24;
    PtySession game(options);
    ASSERT_TRUE(game.WaitForText("ends the game.")) << game.Dump();
    EXPECT_EQ(game.Contains("press R"), c.offered) << game.Dump();
    if (!c.offered) continue;
    // No new size comes: after half a second the message says so.
    const auto pressed = std::chrono::steady_clock::now();
    game.Send("R");
    ASSERT_TRUE(game.WaitFor([&] { return game.Output().find(request) != std::string::npos; }));
    ASSERT_TRUE(game.WaitForText("This terminal does not let programs resize it")) << game.Dump();
    // The clock was read before the key was sent, so the measured time cannot fall short of the
    // game's own wait. 450 ms leaves some slack below the half second.
    EXPECT_GE(std::chrono::steady_clock::now() - pressed, 450ms);
    EXPECT_FALSE(game.Contains("press R")) << game.Dump();
    game.Resize(25, 80);  // by hand
    ASSERT_TRUE(game.WaitForText("Version 4.10s")) << game.Dump();
    game.Send(keys::F(9));
    ASSERT_EQ(game.WaitExit(), 0);
    EXPECT_EQ(game.Output().find(back), std::string::npos) << "the old size asked back over the player's own";
  }
}

TEST(SizeMessageEndToEnd, TheOldSizeComesBackOnlyOverTheOneTheResizeKeyGot) {
  const std::string back = "\x1b[8;24;80t";
  for (bool resizedByHand : {false, true}) {
    SCOPED_TRACE(resizedByHand);
    PtyOptions options;
    options.env = {"KONSOLE_VERSION=230804"};
    options.rows = 24;
    PtySession game(options);
    ASSERT_TRUE(game.WaitForText("press R")) << game.Dump();
    // The small letter must work like the capital sent in the test above.
    game.Send("r");
    ASSERT_TRUE(game.WaitForText("Zelvaro asked the terminal for 80x25.")) << game.Dump();
    game.Resize(25, 80);  // what the terminal does
    ASSERT_TRUE(game.WaitForText("Version 4.10s")) << game.Dump();
    if (resizedByHand) {
      game.Resize(30, 100);
      // 100 - 80 leaves 20 spare columns, 10 on each side, so the text has moved 10 columns to the
      // right.
      ASSERT_TRUE(game.WaitForTextAt(27, 44, "Version 4.10s")) << game.Dump();  // centred
    }
    game.Send(keys::kEsc);
    ASSERT_EQ(game.WaitExit(), 0);
    // The request for the old size must be in the output exactly when the player has not resized
    // since.
    EXPECT_EQ(game.Output().find(back) != std::string::npos, !resizedByHand);
  }
}

// Keno's board cell of a number, as the keno tests find it.
int NumberRow(int n) {
  int band = (n - 1) / 10;
  // The board has two halves with a wider gap between them: numbers 1 to 40 lie on rows 2, 4, 6
  // and 8, and 41 to 80 on rows 11, 13, 15 and 17. For 45 the band is 4, so the row is 11.
  return band < 4 ? 2 + 2 * band : 11 + 2 * (band - 4);
}
// Columns repeat every ten numbers, 5 apart: 7 and 47 are both read at column 36, 80 at column 51.
int DigitColumn(int n) { return 5 * ((n - 1) % 10 + 1) + 1; }

int DrawnOnBoard(const PtySession& game) {
  int drawn = 0;
  for (int n = 1; n <= 80; ++n) {
    const int attr = game.Attr(NumberRow(n), DigitColumn(n));
    // Two colours count as drawn, 0x6e being a hit on a picked spot. A spot that is only picked
    // has another colour, so the count is 0 before the draw.
    drawn += attr == 0x6e || attr == 0x5e;
  }
  return drawn;
}

TEST(SizeMessageEndToEnd, TheDrawWaitsUnseenAndGoesOnWhereItWas) {
  PtySession game;
  ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
  game.Send(keys::F(2));
  ASSERT_TRUE(game.WaitForText(kLoadQuestion)) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(20, 23, "  How many coins (1-5) ?")) << game.Dump();
  game.Send("1");
  ASSERT_TRUE(game.WaitForTextAt(20, 18, "PICK YOUR SPOTS (1-10)")) << game.Dump();
  game.Send("7\r*");
  // Three numbers out show that the draw is under way, with most of the 20 still to come when the
  // window shrinks.
  ASSERT_TRUE(game.WaitFor([&] { return DrawnOnBoard(game) >= 3; }, 5000ms)) << game.Dump();
  game.Resize(20, 70);
  ASSERT_TRUE(game.WaitForText("70x20")) << game.Dump();
  // Held at once, with nothing due: not still drawing out of sight.
  ASSERT_TRUE(game.WaitIdle());
  game.Resize(25, 80);
  ASSERT_TRUE(game.WaitForTextAt(25, 29, "The Video KENO Machine")) << game.Dump();
  const int shown = DrawnOnBoard(game);
  // Fewer than 20 shows that the draw did not finish out of sight; at least 3 shows that the
  // numbers already out were kept.
  EXPECT_LT(shown, 20) << game.Dump();
  EXPECT_GE(shown, 3);
  ASSERT_TRUE(game.WaitForTextAt(20, 30, "Play again ?", 15000ms)) << game.Dump();
  // The resumed draw ends with exactly 20 numbers, none lost or drawn twice over the pause.
  EXPECT_EQ(DrawnOnBoard(game), 20) << game.Dump();
}

}  // namespace
}  // namespace zelvaro::e2e
