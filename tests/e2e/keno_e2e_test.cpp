// One keno round through the built game in a terminal: the draw is read off
// the board's colours and the hits and the pay are counted here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/pty_session.h"

namespace zelvaro::e2e {
namespace {

int NumberRow(int n) {
  int band = (n - 1) / 10;
  return band < 4 ? 2 + 2 * band : 11 + 2 * (band - 4);
}
// The first digit of the number's cell.
int DigitColumn(int n) { return 5 * ((n - 1) % 10 + 1) + 1; }

TEST(KenoEndToEnd, OneRoundBetPickDrawAndLeave) {
  PtySession game;
  ASSERT_TRUE(game.WaitForText("[F2]")) << game.Dump();
  game.Send(keys::F(2));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  ASSERT_TRUE(game.WaitForTextAt(25, 29, "The Video KENO Machine")) << game.Dump();
  EXPECT_EQ(game.Text(1, 4, 6), "╔════╦");
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(20, 23, "  How many coins (1-5) ?")) << game.Dump();

  const int coins = 3;
  game.Send(std::to_string(coins));
  ASSERT_TRUE(game.WaitForTextAt(20, 18, "PICK YOUR SPOTS (1-10)")) << game.Dump();
  EXPECT_EQ(game.Text(17, 67, 3), " 3 ");

  const std::vector<int> spots = {7, 23, 40, 41, 80};
  for (int n : spots) {
    game.Send(std::to_string(n));
    game.Send(keys::kEnter);
    ASSERT_TRUE(game.WaitFor([&] { return game.Attr(NumberRow(n), DigitColumn(n)) == 0x24; })) << n << "\n"
                                                                                              << game.Dump();
  }
  game.Send("*");
  ASSERT_TRUE(game.WaitForTextAt(20, 30, "Play again ?", 15000ms)) << game.Dump();
  // The whole screen of the question may come in more than one piece.
  ASSERT_TRUE(game.WaitForTextAt(22, 20, "*** You Hit  ")) << game.Dump();
  ASSERT_TRUE(game.WaitFor([&] { return game.Text(22, 39, 20).find("Spots ***") != std::string::npos; }))
      << game.Dump();

  // Five spots pay from three hits: the rows show 5, 4 and 3 hits.
  EXPECT_EQ(game.Text(3, 62, 12), "  5  ║  2430");
  EXPECT_EQ(game.Text(5, 62, 12), "  3  ║     9");

  std::vector<int> drawn;
  int hits = 0;
  for (int n = 1; n <= 80; ++n) {
    const int attr = game.Attr(NumberRow(n), DigitColumn(n));
    const bool spot = std::find(spots.begin(), spots.end(), n) != spots.end();
    if (attr == 0x6e || attr == 0x5e) {
      drawn.push_back(n);
      if (spot) ++hits;
      EXPECT_EQ(attr, spot ? 0x6e : 0x5e) << n;
    } else {
      EXPECT_EQ(attr, spot ? 0x24 : 0x1f) << n;
    }
  }
  ASSERT_EQ(drawn.size(), 20u) << game.Dump();

  const std::string message = "*** You Hit  " + std::to_string(hits) + "  of  5  Spots ***";
  EXPECT_EQ(game.Text(22, 20, static_cast<int>(message.size())), message) << game.Dump();
  const int payPerCoin[] = {0, 0, 0, 3, 12, 810};
  const int credits = coins * payPerCoin[hits] - coins;
  const std::string text = credits < 0 ? std::to_string(credits) : " " + std::to_string(credits);
  EXPECT_EQ(game.Text(13, 68 - static_cast<int>(text.size()) / 2, static_cast<int>(text.size()) + 1), text + " ")
      << game.Dump();

  game.Send("N");
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F2]")) << game.Dump();
  game.Send(keys::kEsc);
  EXPECT_EQ(game.WaitExit(), 0);
}

}  // namespace
}  // namespace zelvaro::e2e
