// The warning of --warn and the ranked plays through the built game in a
// terminal: a poker hand stood pat on, held back and drawn with Enter, the
// ranked holds in place of the pay table; a Spanish blackjack double held
// back and made with its key again; keno spots with a number picked twice.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_session.h"

namespace zelvaro::e2e {
namespace {

// A row of the message area (columns 17 to 66) without the blanks around it.
std::string AreaLine(const PtySession& game, int row) {
  const std::string text = game.Text(row, 17, 50);
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string CardRows(const PtySession& game) {
  std::string rows;
  for (int row = 4; row <= 12; ++row) rows += game.Row(row) + "\n";
  return rows;
}

PtyOptions Warned() {
  PtyOptions options;
  options.argv = {ZELVARO_BINARY, "--warn"};
  return options;
}

void Leave(PtySession& game, const char* storeQuestion) {
  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitForText(storeQuestion)) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F1]")) << game.Dump();
  game.Send(keys::kEsc);
  EXPECT_EQ(game.WaitExit(), 0);
}

TEST(WarnEndToEnd, PokerHoldsBackAWeakerHoldAndRanksTheHolds) {
  PtySession game(Warned());
  ASSERT_TRUE(game.WaitForText("[F1]")) << game.Dump();
  game.Send(keys::F(1));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  game.Send("N");
  bool warned = false;
  for (int round = 0; round < 10 && !warned; ++round) {
    ASSERT_TRUE(game.WaitForTextAt(14, 30, " How many coins ? (1-5)", 40000ms)) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    game.Send("1");
    ASSERT_TRUE(game.WaitForTextAt(14, 19, "  Press numbers of cards you wish to discard")) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    if (round == 0) {
      // The ranked holds stand where the pay table was until the next key.
      game.Send("?");
      ASSERT_TRUE(game.WaitForTextAt(18, 5, "Best holds at 1 coin, expected pay per coin")) << game.Dump();
      ASSERT_TRUE(game.WaitIdle()) << game.Dump();
      EXPECT_EQ(game.Text(19, 5, 3), "  1") << game.Dump();
      EXPECT_EQ(game.Text(19, 10, 4), "keep") << game.Dump();
      // Nothing is marked yet: the hold kept so far is all five, the best
      // hold itself when the deal is a made hand, then shown as the player's.
      const bool yours = game.Text(19, 1, 80).find("yours") != std::string::npos;
      EXPECT_EQ(game.Attr(19, 10), yours ? 0x1e : 0x1b) << game.Dump();
      game.Send("x");  // a key of no use at the entry
      ASSERT_TRUE(game.WaitForTextAt(19, 5, "ROYAL FLUSH     =")) << game.Dump();
      ASSERT_TRUE(game.WaitIdle()) << game.Dump();
      EXPECT_EQ(game.Text(18, 1, 80), std::string(80, ' '));
    }
    const std::string dealt = CardRows(game);
    game.Send("*");  // standing pat: nearly always worse than the best hold
    ASSERT_TRUE(game.WaitFor([&] {
      return AreaLine(game, 16) == "[Enter] draw yours, other keys change it" ||
             game.Text(14, 30, 23) == " How many coins ? (1-5)";
    }, 40000ms)) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    if (AreaLine(game, 16) != "[Enter] draw yours, other keys change it") continue;
    warned = true;
    EXPECT_EQ(AreaLine(game, 14).rfind("Better: keep ", 0), 0u) << game.Dump();
    EXPECT_EQ(AreaLine(game, 15).rfind("Yours: keep ", 0), 0u) << game.Dump();
    EXPECT_EQ(game.Attr(14, 42), 0x1e);
    EXPECT_EQ(CardRows(game), dealt);  // nothing drawn
    game.Send(keys::kEnter);
    ASSERT_TRUE(game.WaitForTextAt(14, 30, " How many coins ? (1-5)", 40000ms)) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    EXPECT_EQ(AreaLine(game, 15).rfind("Best: keep ", 0), 0u) << game.Dump();
  }
  ASSERT_TRUE(warned) << game.Dump();
  Leave(game, "Store credits for a future session?");
  EXPECT_NE(game.Output().find("Video Poker: "), std::string::npos);
}

TEST(WarnEndToEnd, SpanishBlackjackHoldsBackAWorseDoubleUntilItsKeyAgain) {
  PtySession game(Warned());
  ASSERT_TRUE(game.WaitForText("[F7]")) << game.Dump();
  game.Send(keys::F(7));
  ASSERT_TRUE(game.WaitForText("¿Tiene usted creditos de una sesion anterior?")) << game.Dump();
  game.Send("N");
  bool warned = false;
  for (int round = 0; round < 30 && !warned; ++round) {
    ASSERT_TRUE(game.WaitForTextAt(20, 28, "¿Cuantas mone")) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    game.Send("1");
    ASSERT_TRUE(game.WaitFor([&] {
      return game.Text(12, 21, 7) == "◄ JUGAR" ||
             (game.Text(13, 21, 2) != "  " && game.Text(20, 28, 13) == "¿Cuantas mone");
    })) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    if (game.Text(12, 21, 7) != "◄ JUGAR") continue;  // a natural: no decision
    game.Send("D");
    ASSERT_TRUE(game.WaitFor([&] {
      return game.Text(7, 50, 14) == "otra vez: suya" || game.Text(20, 28, 13) == "¿Cuantas mone";
    })) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    if (game.Text(7, 50, 14) != "otra vez: suya") continue;  // the double was the best play
    warned = true;
    EXPECT_EQ(game.Text(5, 50, 7), "Mejor: ") << game.Dump();
    EXPECT_EQ(game.Text(6, 50, 19), "Suya: Doble Judada ") << game.Dump();
    EXPECT_EQ(game.Text(12, 21, 7), "◄ JUGAR");  // the hand still waits for a play
    game.Send("D");
    ASSERT_TRUE(game.WaitForTextAt(20, 28, "¿Cuantas mone")) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    EXPECT_EQ(game.Text(7, 50, 14), std::string(14, ' ')) << game.Dump();
    EXPECT_NE(game.Text(9, 31, 1), " ") << game.Dump();  // the double's card
  }
  ASSERT_TRUE(warned) << game.Dump();
  Leave(game, "¿Guarde creditos para una sesion futura?");
}

TEST(WarnEndToEnd, KenoSpotsWithANumberPickedTwice) {
  PtySession game(Warned());
  ASSERT_TRUE(game.WaitForText("[F2]")) << game.Dump();
  game.Send(keys::F(2));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("How many coins (1-5) ?")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send("1");
  ASSERT_TRUE(game.WaitForText("PICK YOUR SPOTS (1-10)")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  for (const char* number : {"7\r", "12\r", "7\r"}) {
    game.Send(number);
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  }
  game.Send("*");
  ASSERT_TRUE(game.WaitForText("7 picked twice: it hits once")) << game.Dump();
  ASSERT_TRUE(game.WaitForText("[Enter] plays them, other keys go on picking")) << game.Dump();
  game.Send(keys::kEnter);
  ASSERT_TRUE(game.WaitForText("Return of 3 spots", 10000ms)) << game.Dump();
  ASSERT_TRUE(game.WaitForNoText("[Enter] plays them")) << game.Dump();
}

}  // namespace
}  // namespace zelvaro::e2e
