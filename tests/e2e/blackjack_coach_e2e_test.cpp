// The coach at the blackjack table through the built game in a terminal:
// rounds are played by doubling down on the first decision until one
// double is worse than the best play for the cards left (nearly every
// round's is), whose notice then shows beside the table until the next key.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_session.h"

namespace zelvaro::e2e {
namespace {

TEST(BlackjackEndToEnd, TheCoachAnswersAWorseDoubleDown) {
  PtyOptions options;
  options.argv = {ZELVARO_BINARY, "--coach"};
  PtySession game(options);
  ASSERT_TRUE(game.WaitForText("[F3]")) << game.Dump();
  game.Send(keys::F(3));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  game.Send("N");
  bool noticed = false;
  for (int round = 0; round < 30 && !noticed; ++round) {
    ASSERT_TRUE(game.WaitForTextAt(20, 28, " How many coins ? (1-5)")) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    game.Send("1");
    ASSERT_TRUE(game.WaitFor([&] {
      return game.Text(12, 21, 6) == "◄ PLAY" ||
             (game.Text(13, 21, 2) != "  " && game.Text(20, 28, 23) == " How many coins ? (1-5)");
    })) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    if (game.Text(12, 21, 6) != "◄ PLAY") continue;  // a natural: no decision
    EXPECT_EQ(game.Text(5, 50, 6), "      ") << game.Dump();
    game.Send("D");
    ASSERT_TRUE(game.WaitForTextAt(20, 28, " How many coins ? (1-5)")) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    noticed = game.Text(5, 50, 6) == "Best: ";
  }
  ASSERT_TRUE(noticed) << game.Dump();
  EXPECT_EQ(game.Text(6, 50, 19), "Yours: Double Down ") << game.Dump();
  const std::string best = game.Text(5, 50, 31);
  EXPECT_TRUE(best.starts_with("Best: Hit ") || best.starts_with("Best: Stand ") ||
              best.starts_with("Best: Split Pair "))
      << best;
  EXPECT_EQ(game.Attr(5, 50), 0x1f);

  // The next key, here one the coins question ignores, takes it down.
  game.Send("x");
  // Both rows: the screen may arrive in pieces.
  const std::string blank(31, ' ');
  ASSERT_TRUE(game.WaitFor([&] { return game.Text(5, 50, 31) == blank && game.Text(6, 50, 31) == blank; }))
      << game.Dump();
  EXPECT_EQ(game.Background(5, 50), 1);
  EXPECT_EQ(game.Text(20, 28, 23), " How many coins ? (1-5)");

  game.Send("\x1b");
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F3]")) << game.Dump();
  game.Send("\x1b");
  EXPECT_EQ(game.WaitExit(), 0);
  EXPECT_NE(game.Output().find("Video Blackjack: "), std::string::npos);
}

}  // namespace
}  // namespace zelvaro::e2e
