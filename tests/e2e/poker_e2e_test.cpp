// One poker round through the built game in a terminal: the hand is read off
// the screen and valued here, independently of the game's own valuation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <string>

#include "e2e/pty_session.h"

namespace zelvaro::e2e {
namespace {

// Zero in either field means that it was not found on the screen; the test checks the dealt cards
// for it before using them.
struct Card {
  int rank = 0;  // 1 ace .. 13 king
  char32_t suit = 0;
};

// Cards start 15 columns apart, from column 5 for the first to column 65 for the fifth; each is 13
// wide, which leaves 2 columns between them.
int CardLeft(int position) { return 15 * position - 10; }

// The corner rank and any suit symbol of the large card at a position.
Card ReadCard(const PtySession& game, int position) {
  const int left = CardLeft(position);
  Card card;
  // Two columns tell every rank: "10" fills both, the ace and the ranks up to nine are followed by
  // a blank, and a face card by a line-drawing corner.
  const std::string corner = game.Text(5, left + 1, 2);
  static const std::map<std::string, int> kRanks{{"A ", 1}, {"2 ", 2}, {"3 ", 3}, {"4 ", 4}, {"5 ", 5},
                                                 {"6 ", 6}, {"7 ", 7}, {"8 ", 8}, {"9 ", 9}, {"10", 10},
                                                 {"J┌", 11}, {"Q┌", 12}, {"K┌", 13}};
  if (auto it = kRanks.find(corner); it != kRanks.end()) card.rank = it->second;
  for (int r = 4; r <= 12 && !card.suit; ++r) {
    for (int c = left; c < left + 13; ++c) {
      const char32_t ch = game.Char(r, c);
      if (ch == U'♥' || ch == U'♦' || ch == U'♣' || ch == U'♠') {
        card.suit = ch;
        break;
      }
    }
  }
  return card;
}

// Pay per coin of jacks or better, by counting ranks.
int PayPerCoin(const std::array<Card, 5>& hand, int coins) {
  std::array<int, 14> count{};
  for (const Card& c : hand) ++count[c.rank];
  std::vector<int> groups;
  for (int r = 1; r <= 13; ++r) {
    if (count[r]) groups.push_back(count[r]);
  }
  // Largest group first, so a full house reads 3, 2 and two pairs read 2, 2, 1.
  std::sort(groups.rbegin(), groups.rend());
  const bool flush = std::all_of(hand.begin(), hand.end(), [&](const Card& c) { return c.suit == hand[0].suit; });
  bool straight = false, royal = false;
  if (groups.size() == 5) {
    for (int low = 1; low <= 10; ++low) {  // low 10 is ten to ace
      bool all = true;
      // The remainder wraps from the king to the ace: for low 10 and k 4, 13 % 13 + 1 gives rank
      // 1. Low stops at 10, so jack, queen, king, ace, two is no straight.
      for (int k = 0; k < 5; ++k) all = all && count[(low + k - 1) % 13 + 1] == 1;
      straight = straight || all;
      royal = royal || (all && low == 10);
    }
  }
  // The better hand is tested first, and later lines lean on that: three of a kind, when its line
  // is reached, can no longer be a full house.
  if (flush && royal) return coins == 5 ? 600 : 250;
  if (flush && straight) return 50;
  if (groups[0] == 4) return 25;
  if (groups[0] == 3 && groups[1] == 2) return 9;
  if (flush) return 6;
  if (straight) return 4;
  if (groups[0] == 3) return 3;
  if (groups[0] == 2 && groups[1] == 2) return 2;
  // A lone pair pays only for aces and for jacks to kings; a pair of tens falls through to 0.
  for (int r : {1, 11, 12, 13}) {
    if (count[r] == 2) return 1;
  }
  return 0;
}

std::string Shown(int credits) {
  return credits < 0 ? std::to_string(credits) : " " + std::to_string(credits);
}

TEST(PokerEndToEnd, OneRoundBetDiscardCompleteAndLeave) {
  PtySession game;
  ASSERT_TRUE(game.WaitForText("[F1]")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send(keys::F(1));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  EXPECT_EQ(game.Text(25, 29, 23), "The Video POKER Machine");
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(14, 30, " How many coins ? (1-5)")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();

  const int coins = 2;
  game.Send(std::to_string(coins));
  ASSERT_TRUE(game.WaitForTextAt(14, 19, "  Press numbers of cards you wish to discard")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  EXPECT_EQ(game.Text(16, 9, 3), " 2 ");
  EXPECT_EQ(game.Text(16, 71, 2), "-2");
  std::array<Card, 5> dealt;
  for (int p = 1; p <= 5; ++p) {
    dealt[p - 1] = ReadCard(game, p);
    ASSERT_NE(dealt[p - 1].rank, 0) << p << "\n" << game.Dump();
    ASSERT_NE(dealt[p - 1].suit, 0u) << p << "\n" << game.Dump();
  }

  game.Send("2");
  game.Send("4");
  // The keys are taken in order, so the mark over card 4 (column 15 * 4 - 5 = 55) shows that both
  // were handled; card 3, at column 40, has to stay unmarked.
  ASSERT_TRUE(game.WaitFor([&] { return game.Attr(2, 55) == 0xdf; })) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  EXPECT_EQ(game.Attr(2, 25), 0xdf);
  EXPECT_EQ(game.Attr(2, 40), 0x3f);
  game.Send("*");
  // The count of the largest win at two coins lasts under a minute.
  ASSERT_TRUE(game.WaitForTextAt(14, 30, " How many coins ? (1-5)", 90000ms)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();

  std::array<Card, 5> final;
  for (int p = 1; p <= 5; ++p) {
    final[p - 1] = ReadCard(game, p);
    EXPECT_EQ(game.Attr(2, 15 * p - 5), 0x3f) << p;
  }
  for (int p : {1, 3, 5}) {
    EXPECT_EQ(final[p - 1].rank, dealt[p - 1].rank) << p;
    EXPECT_EQ(final[p - 1].suit, dealt[p - 1].suit) << p;
  }
  // The bet came off a balance of 0: a pair of jacks gives -2 + 1 * 2 = 0, a full house -2 + 9 * 2
  // = 16.
  const int credits = -coins + PayPerCoin(final, coins) * coins;
  const std::string text = Shown(credits);
  // The balance is centred on column 72: " 16" starts at 72 - 3 / 2 = 71. One column more is read,
  // so that a leftover digit behind it would show.
  EXPECT_EQ(game.Text(16, 72 - static_cast<int>(text.size()) / 2, static_cast<int>(text.size()) + 1), text + " ")
      << game.Dump();

  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F1]")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(), 0);
}

TEST(PokerEndToEnd, ABalanceThatShrinksLeavesNoDigitOfTheWiderOneInTheBox) {
  PtySession game;
  // Quoted, the field keeps its leading blank: a 9-character balance.
  std::string record = "\" 10000002\"\r\n";
  record.resize(128, '\x1a');
  std::ofstream(game.WorkDir() + "/BOB.PKR", std::ios::binary) << record;
  ASSERT_TRUE(game.WaitForText("[F1]")) << game.Dump();
  game.Send(keys::F(1));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  game.Send("Y");
  ASSERT_TRUE(game.WaitForText("What is your name ?")) << game.Dump();
  game.Send("BOB");
  game.Send(keys::kEnter);
  ASSERT_TRUE(game.WaitForTextAt(14, 30, " How many coins ? (1-5)")) << game.Dump();
  ASSERT_TRUE(game.WaitForTextAt(16, 68, " 10000002")) << game.Dump();
  game.Send("5");
  ASSERT_TRUE(game.WaitForTextAt(14, 19, "  Press numbers of cards you wish to discard")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  // The old balance filled columns 68 to 76; the new one, 8 characters long, also starts at 72 - 4
  // = 68 but ends at 75, so only a blank written after it removes the old last digit at column 76.
  EXPECT_EQ(game.Text(16, 68, 9), " 9999997 ") << game.Dump();  // the box's whole inside
}

}  // namespace
}  // namespace zelvaro::e2e
