// One blackjack round through the built game in a terminal: the cards are
// read off the table and both hands totalled here, independently of the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/pty_session.h"

namespace zelvaro::e2e {
namespace {

// The value of the small card at (row, column) by its corner mark; 0 where
// no card is.
int CardValue(const PtySession& game, int row, int column) {
  const std::string corner = game.Text(row + 1, column + 1, 2);
  if (corner == "10") return 10;
  const std::string mark = corner.substr(0, 1);
  if (mark == "A") return 1;
  if (mark == "J" || mark == "Q" || mark == "K") return 10;
  if (mark >= "2" && mark <= "9") return mark[0] - '0';
  return 0;
}

// The best total of a hand: one ace counts 11 when that stays within 21.
int Total(const std::vector<int>& values) {
  int total = 0;
  bool ace = false;
  for (int v : values) {
    total += v;
    ace = ace || v == 1;
  }
  return ace && total + 10 <= 21 ? total + 10 : total;
}

std::string Shown(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

TEST(BlackjackEndToEnd, BetStandAndSettle) {
  PtySession game;
  ASSERT_TRUE(game.WaitForText("[F3]")) << game.Dump();
  game.Send(keys::F(3));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  EXPECT_EQ(game.Text(25, 29, 27), "The Video BLACKJACK Machine");
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(20, 28, " How many coins ? (1-5)")) << game.Dump();

  const int coins = 2;
  game.Send(std::to_string(coins));
  // Either the play marker, or a natural that settles the round at once (the
  // question comes back after the win tones, which write nothing).
  ASSERT_TRUE(game.WaitFor([&] {
    return game.Text(12, 21, 6) == "◄ PLAY" ||
           (game.Text(13, 21, 2) != "  " && game.Text(20, 28, 23) == " How many coins ? (1-5)");
  })) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  const std::vector<int> player = {CardValue(game, 9, 1), CardValue(game, 9, 11)};
  ASSERT_NE(player[0], 0) << game.Dump();
  ASSERT_NE(player[1], 0) << game.Dump();
  const bool playerTurn = game.Text(12, 21, 6) == "◄ PLAY";
  if (playerTurn) {
    EXPECT_EQ(game.Text(1, 1, 9), "ΦΦΦΦΦΦΦΦΦ");
    EXPECT_EQ(game.Attr(12, 21), 0x9d);
    game.Send(keys::kEnter);
    ASSERT_TRUE(game.WaitForTextAt(20, 28, " How many coins ? (1-5)")) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  }

  // The dealer's cards run from column 1 to its "TOTAL = ".
  std::vector<int> dealer;
  int column = 1;
  for (; column <= 71 && game.Text(1, column, 8) != "TOTAL = "; column += 10) {
    dealer.push_back(CardValue(game, 1, column));
    ASSERT_NE(dealer.back(), 0) << column << "\n" << game.Dump();
  }
  ASSERT_GE(dealer.size(), 2u) << game.Dump();
  const int p = Total(player), d = Total(dealer);
  const std::string dealerTotal = "TOTAL = " + Shown(d) + " ", playerTotal = "TOTAL = " + Shown(p) + " ";
  EXPECT_EQ(game.Text(1, column, static_cast<int>(dealerTotal.size())), dealerTotal) << game.Dump();
  EXPECT_EQ(playerTurn, p != 21 && !(d == 21 && dealer.size() == 2)) << game.Dump();
  // The dealer draws to 17 unless a natural ended the round.
  if (playerTurn) {
    EXPECT_EQ(game.Text(9, 21, static_cast<int>(playerTotal.size())), playerTotal) << game.Dump();
    EXPECT_GE(d, 17);
    EXPECT_LT(Total({dealer.begin(), dealer.end() - 1}), 17);
  } else {
    EXPECT_EQ(dealer.size(), 2u);
  }

  const bool win = d > 21 || p > d, push = p == d;
  const std::string result = win ? "YOU WIN " : push ? "WE PUSH " : "YOU LOSE";
  EXPECT_EQ(game.Text(13, 21, 8), result) << game.Dump();
  const std::string balance = Shown(win ? coins : push ? 0 : -coins);
  EXPECT_EQ(game.Text(22, 75 - static_cast<int>(balance.size()) / 2, static_cast<int>(balance.size()) + 1),
            balance + " ")
      << game.Dump();

  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F3]")) << game.Dump();
  game.Send(keys::kEsc);
  EXPECT_EQ(game.WaitExit(), 0);
}

// By a casino's rules: the table shows them, and the chart (F4) is the one
// made for them, surrender in its cells.
TEST(BlackjackEndToEnd, ByTheRulesGivenTheTableAndTheChart) {
  PtyOptions options;
  options.argv = {ZELVARO_BINARY, "--rules", "six-deck"};
  PtySession game(options);
  ASSERT_TRUE(game.WaitForText("[F4]")) << game.Dump();
  game.Send(keys::F(4));
  ASSERT_TRUE(game.WaitForText("BASIC STRATEGY")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  EXPECT_EQ(game.Text(15, 1, 36), " 16   S  S  S  S  S  H  H  Rh Rh Rh ") << game.Dump();
  game.Send("x");
  ASSERT_TRUE(game.WaitForText("[F3]")) << game.Dump();
  game.Send(keys::F(3));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(20, 28, " How many coins ? (1-5)")) << game.Dump();
  ASSERT_TRUE(game.WaitForText("6 decks  S17  BJ 3:2")) << game.Dump();
}

}  // namespace
}  // namespace zelvaro::e2e
