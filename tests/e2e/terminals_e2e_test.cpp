// What real terminals showed: keys while the terminal is too small, Esc then
// a key at once, keys with Alt and the terminal's replies, leaving terminals without an alternate screen, blinking on a
// monochrome terminal, control keys in line entries, the Delete key, the
// window-size request and the colours of a 256-colour terminal.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "e2e/pty_session.h"
#include "support/screen_places.h"

namespace zelvaro::e2e {
namespace {

using zelvaro::places::PokerLabelColumn;

constexpr const char* kLoadQuestion = "Do you have credits from a previous session?";
constexpr const char* kCoinsQuestion = " How many coins ? (1-5)";
constexpr const char* kMenuLine = "[F1]       Video Poker";

// Poker from the menu to its coins question, no credits taken up.
void ToPokerCoins(PtySession& game) {
  ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
  game.Send(keys::F(1));
  ASSERT_TRUE(game.WaitForText(kLoadQuestion)) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(14, 30, kCoinsQuestion)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
}

void ToDiscardEntry(PtySession& game) {
  ToPokerCoins(game);
  game.Send("1");
  ASSERT_TRUE(game.WaitForTextAt(14, 19, "  Press numbers of cards you wish to discard")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
}

TEST(TerminalsEndToEnd, KeysWhileTheTerminalIsTooSmallAreThrownAway) {
  PtySession game;
  ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
  game.Send(keys::F(1));
  ASSERT_TRUE(game.WaitForText(kLoadQuestion)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Resize(20, 70);
  ASSERT_TRUE(game.WaitForText("70x20")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();  // the message may come in pieces
  EXPECT_TRUE(game.Contains("5 rows taller and 10 columns wider")) << game.Dump();
  game.Send("N");  // would have answered the question
  game.Send("5");  // would have bet
  game.Send(keys::F(9));
  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  EXPECT_TRUE(game.Running());
  game.Resize(25, 80);
  ASSERT_TRUE(game.WaitForText(kLoadQuestion)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  EXPECT_FALSE(game.Contains("How many coins")) << game.Dump();
  game.Send("N");  // the question is still waiting for its answer
  ASSERT_TRUE(game.WaitForTextAt(14, 30, kCoinsQuestion)) << game.Dump();
}

// Keys typed while the window is too small and the resize that makes it fit
// can reach the game in one wake-up (here: all while it is stopped).
TEST(TerminalsEndToEnd, KeysTypedBeforeTheResizeThatMakesItFitAreThrownAway) {
  PtySession game;
  ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
  game.Send(keys::F(1));
  ASSERT_TRUE(game.WaitForText(kLoadQuestion)) << game.Dump();
  game.Resize(20, 70);
  ASSERT_TRUE(game.WaitForText("70x20")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Signal(SIGSTOP);
  ASSERT_TRUE(game.WaitFor([&] { return game.ProcessState() == 'T'; })) << "not stopped";
  game.Send("N");  // would have answered the question
  game.Resize(25, 80);
  game.Signal(SIGCONT);
  ASSERT_TRUE(game.WaitForText(kLoadQuestion)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  EXPECT_FALSE(game.Contains("How many coins")) << game.Dump();
}

// Over a slow link the rest of a key's sequence can come apart from its Esc;
// an Esc with nothing after it is the Esc key. Timing is what is tested here.
TEST(TerminalsEndToEnd, AnEscWaitsBrieflyForTheRestOfItsSequence) {
  for (int attempt = 0;; ++attempt) {
    PtySession game;
    ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    const auto start = std::chrono::steady_clock::now();
    game.Send(keys::kEsc);
    std::this_thread::sleep_for(10ms);
    game.Send(keys::F(1).substr(1));
    // A loaded machine may have made the pause much longer than asked.
    if (std::chrono::steady_clock::now() - start > 18ms && attempt < 5) continue;
    EXPECT_TRUE(game.WaitForText(kLoadQuestion)) << "F1 split after its Esc\n" << game.Dump();
    break;
  }
  for (int attempt = 0;; ++attempt) {
    PtySession game;
    ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    game.Send(keys::kEsc);
    std::this_thread::sleep_for(30ms);
    game.Send(keys::F(1).substr(1));
    std::optional<int> status;
    game.WaitFor([&] { return (status = game.WaitExit(0ms)) || game.Contains(kLoadQuestion); });
    // A loaded machine may not have run the game before the rest arrived:
    // then it rightly read one F1. A wait that is too long does so every time.
    if (!status && attempt < 5) continue;
    EXPECT_EQ(status, 0) << "a lone Esc leaves the menu\n" << game.Dump();
    break;
  }
}

TEST(TerminalsEndToEnd, EscThenAKeyAtOnceAreBothActedOn) {
  PtySession game;
  ToPokerCoins(game);
  game.Send(keys::kEsc);
  std::this_thread::sleep_for(5ms);
  game.Send("n");  // declines the store offer that the Esc brings up
  ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  EXPECT_FALSE(game.Contains("Store credits")) << game.Dump();

  // Typed ahead of the deal, an Esc and the key after it are dropped alike.
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send(keys::F(1));
  ASSERT_TRUE(game.WaitForText(kLoadQuestion)) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(14, 30, kCoinsQuestion)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send("1\x1b" "3");
  ASSERT_TRUE(game.WaitForTextAt(14, 19, "  Press numbers of cards you wish to discard")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  EXPECT_EQ(game.Attr(2, PokerLabelColumn(3)), 0x3f) << game.Dump();
  game.Send("2");
  ASSERT_TRUE(game.WaitFor([&] { return game.Attr(2, PokerLabelColumn(2)) == 0xdf; })) << game.Dump();
}

// ESC and a key in one read is that key with Alt, as terminals send it: a key
// the game has no use for. Nor are the terminal's replies keys.
TEST(TerminalsEndToEnd, AltKeysAndTerminalRepliesDoNothing) {
  PtySession game;
  ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send("\x1bx");
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  EXPECT_TRUE(game.Running()) << "Alt-x left the menu";

  game.Send(keys::F(1));
  ASSERT_TRUE(game.WaitForText(kLoadQuestion)) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(14, 30, kCoinsQuestion)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  const char* const unasked[] = {
      "\0335",                                        // Alt-5
      "\x1b[?64;1;2;6;9;15;16;17;18;21;22;28;29;4c",  // device attributes, 40 bytes
      "\x1b]11;rgb:0000/0000/0000\x1b\\",            // the background colour
      "\x1b[?1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17",  // no final byte
  };
  for (const char* bytes : unasked) {
    game.Send(bytes);
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    EXPECT_EQ(game.Text(14, 30, 23), kCoinsQuestion) << game.Dump();
    EXPECT_FALSE(game.Contains("Store credits")) << game.Dump();
  }
  // The unfinished one was dropped, and a key is a key again.
  game.Send("1");
  ASSERT_TRUE(game.WaitForTextAt(14, 19, "  Press numbers of cards you wish to discard")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  EXPECT_EQ(game.Text(16, 10, 1), "1") << "one coin bet\n" << game.Dump();
  game.Send("\x1b" "1");  // Alt-1 in the discard entry
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  EXPECT_EQ(game.Attr(2, PokerLabelColumn(1)), 0x3f) << game.Dump();
  EXPECT_TRUE(game.Contains("Press numbers of cards you wish to discard")) << game.Dump();
  game.Send("2");
  ASSERT_TRUE(game.WaitFor([&] { return game.Attr(2, PokerLabelColumn(2)) == 0xdf; })) << game.Dump();
}

TEST(TerminalsEndToEnd, LeavingATerminalWithoutAnAlternateScreenClearsIt) {
  struct Case {
    const char* term;
    bool altScreen;
  };
  for (Case c : {Case{"vt100", true}, Case{"screen", false}, Case{"linux", true}}) {
    SCOPED_TRACE(c.term);
    PtyOptions options;
    options.term = c.term;
    options.altScreen = c.altScreen;
    PtySession game(options);
    ASSERT_TRUE(game.WaitForText("Version 4.10s")) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    game.Send(keys::F(9));
    ASSERT_EQ(game.WaitExit(), 0);
    EXPECT_EQ(game.CursorRow(), 1);
    EXPECT_EQ(game.CursorCol(), 1);
    EXPECT_TRUE(game.PenIsDefault());
    for (int r = 1; r <= 25; ++r) {
      for (int col = 1; col <= 80; ++col) {
        const CellInfo cell = game.Cell(r, col);
        ASSERT_TRUE(cell.ch == 0 || cell.ch == U' ') << r << "," << col << "\n" << game.Dump();
        ASSERT_EQ(cell.fg, -1) << r << "," << col;
        ASSERT_EQ(cell.bg, -1) << r << "," << col;
        ASSERT_FALSE(cell.reverse) << r << "," << col;
      }
    }
  }
}

TEST(TerminalsEndToEnd, WithoutBlinkAMarkedCardShowsReversed) {
  PtyOptions options;
  options.term = "xterm-mono";
  PtySession game(options);
  ToDiscardEntry(game);
  game.Send("2");
  ASSERT_TRUE(game.WaitFor([&] { return game.Cell(2, PokerLabelColumn(2) + 1).reverse; })) << game.Dump();
  EXPECT_EQ(game.Text(2, PokerLabelColumn(2), 2), " 2");
  EXPECT_FALSE(game.Cell(2, PokerLabelColumn(2) + 1).blink);
  EXPECT_FALSE(game.Cell(2, PokerLabelColumn(1) + 1).reverse);
  EXPECT_EQ(game.Cell(2, PokerLabelColumn(1) + 1).underline, game.Cell(2, PokerLabelColumn(2) + 1).underline);
}

TEST(TerminalsEndToEnd, TheDeleteKeyCancelsTheMarks) {
  PtySession game;
  ToDiscardEntry(game);
  game.Send("2");
  game.Send("4");
  ASSERT_TRUE(game.WaitFor([&] { return game.Attr(2, PokerLabelColumn(4)) == 0xdf; })) << game.Dump();
  game.Send(keys::kDel);
  ASSERT_TRUE(game.WaitFor([&] {
    return game.Attr(2, PokerLabelColumn(2)) == 0x3f && game.Attr(2, PokerLabelColumn(4)) == 0x3f;
  })) << game.Dump();
  game.Send("3");
  ASSERT_TRUE(game.WaitFor([&] { return game.Attr(2, PokerLabelColumn(3)) == 0xdf; })) << game.Dump();
  EXPECT_EQ(game.Attr(2, PokerLabelColumn(2)), 0x3f);
}

TEST(TerminalsEndToEnd, EnterAndCtrlGInLineEntries) {
  PtySession game;
  ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
  game.Send(keys::F(2));
  ASSERT_TRUE(game.WaitForText(kLoadQuestion)) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(20, 23, "  How many coins (1-5) ?")) << game.Dump();
  game.Send("1");
  ASSERT_TRUE(game.WaitForTextAt(20, 18, "PICK YOUR SPOTS (1-10)")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send(keys::kEnter);
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  EXPECT_EQ(game.Text(20, 40, 2), "  ") << game.Dump();
  EXPECT_FALSE(game.Contains("♪")) << game.Dump();

  PtySession poker;
  ASSERT_TRUE(poker.WaitForText(kMenuLine)) << poker.Dump();
  poker.Send(keys::F(1));
  ASSERT_TRUE(poker.WaitForText(kLoadQuestion)) << poker.Dump();
  poker.Send("Y");
  ASSERT_TRUE(poker.WaitForText("What is your name ?")) << poker.Dump();
  ASSERT_TRUE(poker.WaitIdle()) << poker.Dump();
  const int bells = poker.Bells();
  poker.Send("\x07");
  ASSERT_TRUE(poker.WaitFor([&] { return poker.Bells() == bells + 1; })) << poker.Dump();
  poker.Send("BOB");
  ASSERT_TRUE(poker.WaitForText("BOB")) << poker.Dump();
  EXPECT_FALSE(poker.Contains("•")) << poker.Dump();
  EXPECT_EQ(poker.Text(14, 46, 4), "BOB ") << poker.Dump();  // the beep took no cell
}

TEST(TerminalsEndToEnd, TheResizeKeyAsksForTheSizeAndTheOldOneBackAtExit) {
  const std::string request = "\x1b[8;25;80t", back = "\x1b[8;24;80t";
  for (bool offered : {true, false}) {
    SCOPED_TRACE(offered);
    PtyOptions options;
    options.rows = 24;
    if (offered) options.env = {"VTE_VERSION=7600"};
    PtySession game(options);
    ASSERT_TRUE(game.WaitForText("80x24")) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    EXPECT_EQ(game.Contains("press R"), offered) << game.Dump();
    game.Send("r");
    if (offered) {
      ASSERT_TRUE(game.WaitFor([&] { return game.Output().find(request) != std::string::npos; }));
      ASSERT_TRUE(game.WaitForText("asked the terminal for 80x25")) << game.Dump();
    } else {
      ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    }
    const std::size_t asked = game.Output().find(request);
    EXPECT_EQ(asked != std::string::npos, offered);
    game.Resize(25, 80);  // what the terminal does
    ASSERT_TRUE(game.WaitForText("Version 4.10s")) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    game.Send(keys::kEsc);
    ASSERT_EQ(game.WaitExit(), 0);
    const std::size_t restored = game.Output().rfind(back);
    EXPECT_EQ(restored != std::string::npos && restored > asked, offered);
  }
}

TEST(TerminalsEndToEnd, TheColourCubeUnlessThePaletteIsAskedFor) {
  struct Case {
    const char* term;
    std::vector<std::string> env;
    int fg, bg;  // of yellow on blue, as the terminal's colour numbers
  };
  const Case cases[] = {
      {"xterm-256color", {}, 227, 19},
      {"xterm-256color", {"ZELVARO_COLOURS=palette"}, 11, 4},
      {"xterm", {}, 3, 4},  // eight colours: bright as bold
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term + (c.env.empty() ? std::string() : " " + c.env[0]));
    PtyOptions options;
    options.term = c.term;
    options.env = c.env;
    PtySession game(options);
    ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    EXPECT_EQ(game.Cell(12, 23).fg, c.fg);
    EXPECT_EQ(game.Cell(12, 23).bg, c.bg);
    EXPECT_EQ(game.Attr(12, 23), 0x1e);
  }
}

}  // namespace
}  // namespace zelvaro::e2e
