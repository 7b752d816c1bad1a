// The built game with --coach in a terminal: a poker round with the best
// play on the space bar, a second round held differently from the best, a
// keno round with its return, and the summary after the terminal is given
// back.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_session.h"

namespace zelvaro::e2e {
namespace {

// Rows 14..16 of the message area, without the blanks around the text.
std::string AreaLine(const PtySession& game, int row) {
  // Fifty columns from 17 to 66, padding included; the trimming below lets callers compare text
  // without knowing how it is centred.
  const std::string text = game.Text(row, 17, 50);
  const auto first = text.find_first_not_of(' ');
  // A blank row has to be caught first, because substr from npos would throw. It comes back as "",
  // which the round below takes as "no verdict shown".
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The positions named after "discard " in the best-play line; none for
// "keep all five cards".
std::string Positions(const std::string& line) {
  const auto at = line.find("discard ");
  // 8 is the length of "discard ", so "Best play: discard 2 4" gives "2 4". An empty result
  // therefore means standing pat.
  return at == std::string::npos ? "" : line.substr(at + 8);
}

// Expects the coins question to be waiting and ends when it is back, so rounds can follow one
// another directly. With takeTheBest the coach's marks are played as they stand; otherwise the
// hold is changed to differ from them, and the verdict must say so.
void PlayPokerRound(PtySession& game, bool takeTheBest) {
  game.Send("1");
  ASSERT_TRUE(game.WaitForTextAt(14, 19, "  Press numbers of cards you wish to discard")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send(" ");
  // Row 15 shows that the coach has answered; the idle wait after it lets the other rows and the
  // card marks arrive before they are read.
  ASSERT_TRUE(game.WaitFor([&] { return AreaLine(game, 15).rfind("Expected pay ", 0) == 0; })) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  const std::string play = AreaLine(game, 14);
  ASSERT_EQ(play.rfind("Best play: ", 0), 0u) << game.Dump();
  const std::string positions = Positions(play);
  // The marks on the cards must agree with the text: card p is sampled at column 15p - 5, that is
  // 10, 25, 40, 55 and 70. For "2 4" columns 25 and 55 must have the discard attribute and the
  // other three the plain one.
  for (int p = 1; p <= 5; ++p) {
    const bool discarded = positions.find(static_cast<char>('0' + p)) != std::string::npos;
    EXPECT_EQ(game.Attr(2, 15 * p - 5), discarded ? 0xdf : 0x3f) << p << "\n" << game.Dump();
  }
  EXPECT_EQ(AreaLine(game, 16), "Press [*] to complete hand, [Del] to cancel");
  // "Expected pay " is 13 characters long and the figure takes the next six. It is kept now
  // because the verdict after the draw has to quote the same figure.
  const std::string value = AreaLine(game, 15).substr(13, 6);  // "1.4723"

  if (!takeTheBest && positions.empty()) {
    game.Send("1");  // standing pat is the best: throw the first card
  } else if (!takeTheBest) {
    // Cancel the coach's marks and stand pat. The entry starts afresh and
    // throws away keys typed before it shows itself.
    game.Send(".");
    // The prompt returning to row 14 replaces the best-play line, which shows that the entry has
    // restarted and "*" will be accepted.
    ASSERT_TRUE(game.WaitForTextAt(14, 19, "  Press numbers of cards you wish to discard")) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  }
  game.Send("*");
  ASSERT_TRUE(game.WaitForTextAt(14, 30, " How many coins ? (1-5)", 40000ms)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  const std::string verdict = AreaLine(game, 15);
  if (takeTheBest) {
    EXPECT_EQ(verdict, "") << game.Dump();
  } else {
    // The cards kept are named: the draw has replaced the dealt hand.
    EXPECT_EQ(verdict.rfind(positions.empty() ? "Best: keep all five, " : "Best: keep ", 0), 0u) << game.Dump();
    EXPECT_NE(verdict.find(", " + value + "; yours "), std::string::npos) << verdict << "\n" << game.Dump();
    // "Best: keep " is 11 characters, so "none" starts at index 11 when the best play throws all
    // five cards. In every other case the word must be absent.
    EXPECT_EQ(verdict.find("none"), positions == "1 2 3 4 5" ? 11u : std::string::npos) << verdict;
  }
}

// Two poker rounds at one coin, only the first held as advised, then one keno round at one coin:
// the counts checked in the summary follow from exactly these plays.
TEST(CoachEndToEnd, APokerAndAKenoRoundThenTheSummary) {
  PtyOptions options;
  options.argv = {ZELVARO_BINARY, "--coach"};
  PtySession game(options);
  ASSERT_TRUE(game.WaitForText("[F1]")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send(keys::F(1));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(14, 30, " How many coins ? (1-5)")) << game.Dump();
  PlayPokerRound(game, true);
  PlayPokerRound(game, false);
  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();  // the screen may arrive in pieces
  // The second round left its verdict on this row; leaving the machine must clear it.
  EXPECT_EQ(AreaLine(game, 15), "");
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F2]")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();

  game.Send(keys::F(2));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(20, 23, "  How many coins (1-5) ?")) << game.Dump();
  game.Send("1");
  ASSERT_TRUE(game.WaitForTextAt(20, 18, "PICK YOUR SPOTS (1-10)")) << game.Dump();
  game.Send("7");
  game.Send(keys::kEnter);
  // With fewer than ten spots picked, "*" ends the picking and starts the draw.
  game.Send("*");
  ASSERT_TRUE(game.WaitForTextAt(20, 30, "Play again ?", 15000ms)) << game.Dump();
  // One spot is among the 20 numbers drawn of 80 with chance 1/4, so 75 % corresponds to a hit
  // paying 3 for 1 and a miss nothing.
  ASSERT_TRUE(game.WaitForTextAt(21, 26, "Return of 1 spot: 75.0000 %")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  EXPECT_FALSE(game.Contains("Return of 1 spot"));
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F2]")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(), 0);

  // After the terminal is restored, below whatever the shell showed.
  EXPECT_FALSE(game.AltScreen());
  EXPECT_TRUE(game.TerminalCooked());
  const std::string& out = game.Output();
  // The last match is taken and the text cut there, so the escape sequences of the screens before
  // it don't count in the plain-text check below.
  const auto summary = out.rfind("Zelvaro session summary");
  ASSERT_NE(summary, std::string::npos) << game.Dump();
  const std::string tail = out.substr(summary);
  EXPECT_NE(tail.find("Video Poker: 2 rounds, 2 coins bet, "), std::string::npos) << tail;
  EXPECT_NE(tail.find("  best hold in 1 of 2 hands; the other 1 cost "), std::string::npos) << tail;
  EXPECT_NE(tail.find("Video Keno: 1 round, 1 coin bet, "), std::string::npos) << tail;
  EXPECT_EQ(tail.find('\x1b'), std::string::npos) << "the summary is plain text";
}

TEST(CoachEndToEnd, ASpanishSessionIsSummedUpInSpanish) {
  PtyOptions options;
  options.argv = {ZELVARO_BINARY, "--coach"};
  PtySession game(options);
  ASSERT_TRUE(game.WaitForText("[F6]")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send(keys::F(6));
  ASSERT_TRUE(game.WaitForText("¿Tiene usted creditos de una sesion anterior?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(20, 23, "¿Cuantas monedos? (1-5)")) << game.Dump();
  game.Send("1");
  ASSERT_TRUE(game.WaitForTextAt(20, 18, "ESCOJA SU LUGAR (1-10)")) << game.Dump();
  for (const char* spot : {"7", "9"}) {
    game.Send(spot);
    game.Send(keys::kEnter);
  }
  game.Send("*");
  ASSERT_TRUE(game.WaitForText("¿Jugar otra vez?", 15000ms)) << game.Dump();
  // Both spots are hit with chance (20 * 19) / (80 * 79) = 0.060127; at 15 for 1, with nothing for
  // a single hit, that makes 90.1899 %.
  ASSERT_TRUE(game.WaitForTextAt(21, 24, "Retorno de 2 lugares: 90.1899 %")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("¿Guarde creditos para una sesion futura?")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F6]")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(), 0);

  const std::string& out = game.Output();
  const auto summary = out.rfind("Resumen de la sesion de Zelvaro");
  ASSERT_NE(summary, std::string::npos) << game.Dump();
  // The search starts at the heading, so only the summary itself can match; one round and one coin
  // also call for the singular forms.
  EXPECT_NE(out.find("Video Keno: 1 ronda, 1 moneda apostada, ", summary), std::string::npos) << out.substr(summary);
  // Searched in the whole output: the English heading must not appear anywhere beside the Spanish
  // one.
  EXPECT_EQ(out.find("session summary"), std::string::npos);
}

TEST(CoachEndToEnd, WithoutTheCoachNoSummaryFollows) {
  PtySession game;
  ASSERT_TRUE(game.WaitForText("[F1]")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(), 0);
  EXPECT_EQ(game.Output().find("session summary"), std::string::npos);
}

}  // namespace
}  // namespace zelvaro::e2e
