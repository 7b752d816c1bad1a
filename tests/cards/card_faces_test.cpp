#include "cards/card_faces.h"

#include <gtest/gtest.h>

#include <vector>

#include "cards/card.h"
#include "shell/cp437.h"
#include "support/test_rig.h"

namespace zelvaro {
namespace {

using testing::FilledScreen;
using testing::Paint;
using testing::ScreenDiff;
using testing::TestRig;

struct Pip {
  int row, column;
};

// Pip offsets from the card's top-left cell, by rank 1..10.
const std::vector<Pip> kLargePips[] = {
    {},
    {{4, 6}},
    {{2, 6}, {6, 6}},
    {{2, 6}, {4, 6}, {6, 6}},
    {{2, 3}, {2, 9}, {6, 3}, {6, 9}},
    {{2, 3}, {2, 9}, {4, 6}, {6, 3}, {6, 9}},
    {{2, 3}, {2, 9}, {4, 3}, {4, 9}, {6, 3}, {6, 9}},
    {{2, 3}, {2, 9}, {4, 3}, {4, 6}, {4, 9}, {6, 3}, {6, 9}},
    {{2, 3}, {2, 6}, {2, 9}, {4, 3}, {4, 9}, {6, 3}, {6, 6}, {6, 9}},
    {{2, 3}, {2, 6}, {2, 9}, {4, 3}, {4, 6}, {4, 9}, {6, 3}, {6, 6}, {6, 9}},
    {{2, 3}, {2, 6}, {2, 9}, {3, 6}, {4, 3}, {4, 9}, {5, 6}, {6, 3}, {6, 6}, {6, 9}},
};
const std::vector<Pip> kSmallPips[] = {
    {},
    {{3, 4}},
    {{2, 4}, {4, 4}},
    {{1, 4}, {3, 4}, {5, 4}},
    {{1, 2}, {1, 6}, {5, 2}, {5, 6}},
    {{1, 2}, {1, 6}, {3, 4}, {5, 2}, {5, 6}},
    {{1, 2}, {1, 6}, {3, 2}, {3, 6}, {5, 2}, {5, 6}},
    {{1, 2}, {1, 6}, {3, 2}, {3, 4}, {3, 6}, {5, 2}, {5, 6}},
    {{1, 2}, {1, 4}, {1, 6}, {3, 2}, {3, 6}, {5, 2}, {5, 4}, {5, 6}},
    {{1, 2}, {1, 4}, {1, 6}, {3, 2}, {3, 4}, {3, 6}, {5, 2}, {5, 4}, {5, 6}},
    {{1, 4}, {1, 6}, {2, 3}, {2, 5}, {3, 2}, {3, 6}, {4, 3}, {4, 5}, {5, 2}, {5, 4}},
};

int Width(CardSize size) { return size == CardSize::Large ? 13 : 9; }
int Height(CardSize size) { return size == CardSize::Large ? 9 : 7; }

// A face as rows of code-page-437 text.
std::vector<std::string> ExpectedFace(CardSize size, const CardDescription& d) {
  const bool large = size == CardSize::Large;
  std::vector<std::string> g(static_cast<std::size_t>(Height(size)), std::string(Width(size), ' '));
  auto put = [&](int r, int c, const std::string& t) { g[r].replace(c, t.size(), t); };
  put(1, 1, d.rankText);
  if (d.rank <= 10) {
    for (Pip p : (large ? kLargePips : kSmallPips)[d.rank]) put(p.row, p.column, d.suitSymbol);
  } else if (large) {
    put(1, 2, Cp437("┌───────┐"));
    for (int r = 2; r <= 6; ++r) put(r, 2, Cp437("│░░░░░░░│"));
    put(7, 2, Cp437("└───────┘"));
    put(2, 1, d.suitSymbol);
    put(6, 11, d.suitSymbol);
  } else {
    for (int r = 1; r <= 5; ++r) put(r, 3, Cp437("░░░"));
    put(2, 1, d.suitSymbol);
    put(4, 7, d.suitSymbol);
  }
  // The bottom-right mark ends in the last column but one, the ten's too.
  put(large ? 7 : 5, Width(size) - 1 - static_cast<int>(d.rankText.size()), d.rankText);
  return g;
}

// A screen of dots, so that any cell written outside a card shows.
constexpr std::uint8_t kTable = 0x11;
void FillWithDots(TestRig& rig) {
  rig.con.SetAttribute(kTable);
  for (int r = 1; r <= kRows; ++r) rig.con.PrintClipped(r, 1, std::string(kColumns, '.'));
}

Screen DotsWith(CardSize size, int top, int left, const std::vector<std::string>& card, std::uint8_t attribute) {
  Screen s = FilledScreen('.', kTable);
  for (int r = 0; r < Height(size); ++r) Paint(s, top + r, left, card[r], attribute);
  return s;
}

std::vector<std::string> Back(CardSize size) {
  return std::vector<std::string>(static_cast<std::size_t>(Height(size)), std::string(Width(size), '\xe8'));
}

std::uint8_t FaceColour(int suitCode) { return suitCode == 3 || suitCode == 4 ? 0x74 : 0x70; }

TEST(CardFaces, EveryCardInBothSizesOverABack) {
  for (CardSize size : {CardSize::Large, CardSize::Small}) {
    for (int card = 1; card <= 52; ++card) {
      CardDescription d = DescribeCard(card);
      SCOPED_TRACE((size == CardSize::Large ? "large card " : "small card ") + std::to_string(card));
      TestRig rig;
      FillWithDots(rig);
      rig.con.SetAttribute(kCardBack);
      DrawCardBack(rig.con, size, 4, 20);
      rig.con.SetAttribute(FaceColour(d.suitCode));
      DrawCardFace(rig.con, size, 4, 20, d.rank, d.rankText, d.suitSymbol);
      EXPECT_EQ(ScreenDiff(rig.con.screen(), DotsWith(size, 4, 20, ExpectedFace(size, d), FaceColour(d.suitCode))),
                "");
    }
  }
}

TEST(CardFaces, BacksAndBlanks) {
  for (CardSize size : {CardSize::Large, CardSize::Small}) {
    TestRig rig;
    FillWithDots(rig);
    rig.con.SetAttribute(kCardBack);
    DrawCardBack(rig.con, size, 2, 30);
    EXPECT_EQ(ScreenDiff(rig.con.screen(), DotsWith(size, 2, 30, Back(size), kCardBack)), "");
    rig.con.SetAttribute(0x2a);
    BlankCard(rig.con, size, 2, 30);
    const std::vector<std::string> blank(static_cast<std::size_t>(Height(size)), std::string(Width(size), ' '));
    EXPECT_EQ(ScreenDiff(rig.con.screen(), DotsWith(size, 2, 30, blank, 0x2a)), "");
  }
}

TEST(CardFaces, TheCasesToBeSureOf) {
  TestRig rig;
  // Ace of hearts, large, at row 4, column 5.
  rig.con.SetAttribute(kRedFace);
  DrawCardFace(rig.con, CardSize::Large, 4, 5, 1, "A", "\x03");
  for (int r = 4; r <= 12; ++r) EXPECT_TRUE(rig.AttrRun(r, 5, 13, 0x74)) << r;
  EXPECT_EQ(rig.Text(5, 6, 1), "A");
  EXPECT_EQ(rig.Text(11, 16, 1), "A");
  EXPECT_EQ(rig.Text(8, 11, 1), "♥");
  EXPECT_EQ(rig.Text(8, 5, 13), "      ♥      ");

  // Ten of spades, large: both marks two cells, ending in the usual column.
  rig.con.SetAttribute(kBlackFace);
  DrawCardFace(rig.con, CardSize::Large, 1, 40, 10, "10", "\x06");
  EXPECT_EQ(rig.Text(2, 40, 13), " 10          ");
  EXPECT_EQ(rig.Text(3, 40, 13), "   ♠  ♠  ♠   ");
  EXPECT_EQ(rig.Text(8, 40, 13), "          10 ");

  // Queen of diamonds, large: the red frame at offsets 2..10 of rows 1..7.
  rig.con.SetAttribute(kRedFace);
  DrawCardFace(rig.con, CardSize::Large, 13, 60, 12, "Q", "\x04");
  const char* queen[] = {"             ", " Q┌───────┐  ", " ♦│░░░░░░░│  ", "  │░░░░░░░│  ", "  │░░░░░░░│  ",
                         "  │░░░░░░░│  ", "  │░░░░░░░│♦ ", "  └───────┘Q ", "             "};
  for (int r = 0; r < 9; ++r) EXPECT_EQ(rig.Text(13 + r, 60, 13), queen[r]) << r;
  EXPECT_TRUE(rig.AttrRun(14, 62, 9, 0x74));

  // Four of clubs, small: the rank touches the pip.
  rig.con.SetAttribute(kBlackFace);
  DrawCardFace(rig.con, CardSize::Small, 14, 1, 4, "4", "\x05");
  EXPECT_EQ(rig.Text(15, 1, 9), " 4♣   ♣  ");
  EXPECT_EQ(rig.Text(19, 1, 9), "  ♣   ♣4 ");
}

TEST(CardFaces, ClippedAtTheScreenEdgeWithoutScrolling) {
  struct Case {
    CardSize size;
    int top, left;
  };
  const Case cases[] = {
      {CardSize::Small, 20, 75}, {CardSize::Small, 3, 75},  {CardSize::Small, 20, 10}, {CardSize::Small, 19, 72},
      {CardSize::Large, 20, 75}, {CardSize::Large, 17, 68}, {CardSize::Large, 24, 79}, {CardSize::Small, -3, -4},
  };
  for (const Case& c : cases) {
    for (int card : {10, 49, 25}) {  // the ten's wide marks; a court card
      SCOPED_TRACE(std::to_string(c.top) + "," + std::to_string(c.left) + " card " + std::to_string(card));
      CardDescription d = DescribeCard(card);
      TestRig rig;
      FillWithDots(rig);
      rig.con.SetAttribute(kCardBack);
      DrawCardBack(rig.con, c.size, c.top, c.left);
      EXPECT_EQ(ScreenDiff(rig.con.screen(), DotsWith(c.size, c.top, c.left, Back(c.size), kCardBack)), "");
      rig.con.SetAttribute(FaceColour(d.suitCode));
      DrawCardFace(rig.con, c.size, c.top, c.left, d.rank, d.rankText, d.suitSymbol);
      EXPECT_EQ(ScreenDiff(rig.con.screen(),
                           DotsWith(c.size, c.top, c.left, ExpectedFace(c.size, d), FaceColour(d.suitCode))),
                "");
      EXPECT_EQ(rig.con.scrolls(), 0);
      EXPECT_TRUE(Screen::Inside(rig.con.state().cursorRow, rig.con.state().cursorColumn));
    }
  }
}

TEST(CardFaces, EraseCardPlaceBlanksTenByEightFromOneColumnLeft) {
  struct Case {
    int top, left;
  };
  for (Case c : {Case{5, 10}, Case{19, 1}, Case{20, 74}}) {
    SCOPED_TRACE(std::to_string(c.top) + "," + std::to_string(c.left));
    TestRig rig;
    FillWithDots(rig);
    rig.con.SetAttribute(0x2b);  // not the table's colour, so the area shows
    EraseCardPlace(rig.con, c.top, c.left);
    Screen want = FilledScreen('.', kTable);
    for (int r = 0; r < 8; ++r) Paint(want, c.top + r, c.left - 1, std::string(10, ' '), 0x2b);
    EXPECT_EQ(ScreenDiff(rig.con.screen(), want), "");
    EXPECT_EQ(rig.con.scrolls(), 0);
  }
}

}  // namespace
}  // namespace zelvaro
