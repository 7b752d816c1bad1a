// The built game dealing another Video Poker game in a pseudo-terminal, and
// a game that cannot be read refused before the terminal is touched.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_session.h"

namespace zelvaro::e2e {
namespace {

TEST(PokerGamesEndToEnd, AGameThatCannotBeReadLeavesTheTerminalUntouched) {
  PtyOptions options;
  options.argv = {ZELVARO_BINARY, "--coach", "--game", "jacks:250/800,50,25,9,6,4,3,2"};
  PtySession s(options);
  EXPECT_EQ(s.WaitExit(), 2);
  EXPECT_EQ(s.Output(),
            "zelvaro: --game: jacks takes 9 pays, the royal flush first (8 given); see zelvaro --games\r\n");
  EXPECT_TRUE(s.TerminalCooked());
  EXPECT_FALSE(s.AltScreen());
}

TEST(PokerGamesEndToEnd, TheMachineDealsTheGameChosen) {
  PtyOptions options;
  options.argv = {ZELVARO_BINARY, "--game", "joker-poker"};
  PtySession game(options);
  ASSERT_TRUE(game.WaitForText("[F1]       Video Poker")) << game.Dump();
  game.Send(keys::F(1));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(14, 30, " How many coins ? (1-5)")) << game.Dump();
  EXPECT_TRUE(game.WaitForTextAt(18, 35, "JOKER POKER")) << game.Dump();
  game.Send("5");
  ASSERT_TRUE(game.WaitForTextAt(19, 5, "NATURAL ROYAL   =  4000")) << game.Dump();
  EXPECT_TRUE(game.WaitForTextAt(22, 30, "KINGS OR BETTER =     5")) << game.Dump();
}

}  // namespace
}  // namespace zelvaro::e2e
