#include "cards/card_faces.h"

#include <gtest/gtest.h>

#include <vector>

#include "cards/card.h"
#include "shell/cp437.h"
#include "support/golden.h"
#include "support/test_rig.h"

namespace zelvaro {
namespace {

using testing::FilledScreen;
using testing::Paint;
using testing::ScreenDiff;
using testing::CellGrid;
using testing::CopyCells;
using testing::MatchesGolden;
using testing::TestRig;

int Width(CardSize size) { return size == CardSize::Large ? 13 : 9; }
int Height(CardSize size) { return size == CardSize::Large ? 9 : 7; }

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

// A card drawn over a back on the dots, in the face colour of its suit.
void CardOnDots(TestRig& rig, CardSize size, int top, int left, int card) {
  Card d = Card::FromNumber(card);
  FillWithDots(rig);
  rig.con.SetAttribute(kCardBack);
  DrawCardBack(rig.con, size, top, left);
  rig.con.SetAttribute(FaceColour(d.suit));
  DrawCardFace(rig.con, size, top, left, d);
}

// Every face in both sizes, each drawn over a back on its own screen of dots
// and copied with a border of one cell, so a cell of the back left showing
// or a cell written beside the card shows on the sheet. A row per rank: the
// four suits large, then small; the backs below.
TEST(CardFaces, EveryFaceInBothSizesMatchesTheSheet) {
  constexpr int kSlotRows = 10, kLargeSlot = 14, kSmallSlot = 10;
  CellGrid sheet(14 * kSlotRows + 1, 4 * kLargeSlot + 4 * kSmallSlot + 1, Cell{'.', kTable});
  auto place = [&](const TestRig& rig, CardSize size, int sheetRow, int sheetColumn) {
    CopyCells(sheet, sheetRow, sheetColumn, rig.con.screen(), 1, 1, Height(size) + 2, Width(size) + 2);
  };
  auto placeCard = [&](CardSize size, int card, int sheetRow, int sheetColumn) {
    TestRig rig;
    CardOnDots(rig, size, 2, 2, card);
    place(rig, size, sheetRow, sheetColumn);
  };
  for (int rank = 1; rank <= 13; ++rank) {
    const int row = (rank - 1) * kSlotRows + 1;
    for (int suit = 0; suit < 4; ++suit) {
      const int card = suit * 13 + rank;
      placeCard(CardSize::Large, card, row, 1 + suit * kLargeSlot);
      placeCard(CardSize::Small, card, row, 1 + 4 * kLargeSlot + suit * kSmallSlot);
    }
  }
  for (CardSize size : {CardSize::Large, CardSize::Small}) {
    TestRig rig;
    FillWithDots(rig);
    rig.con.SetAttribute(kCardBack);
    DrawCardBack(rig.con, size, 2, 2);
    place(rig, size, 13 * kSlotRows + 1, size == CardSize::Large ? 1 : 1 + 4 * kLargeSlot);
  }
  EXPECT_TRUE(MatchesGolden("card_faces", sheet));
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
  DrawCardFace(rig.con, CardSize::Large, 4, 5, Card{kAce, kHearts});
  for (int r = 4; r <= 12; ++r) EXPECT_TRUE(rig.AttrRun(r, 5, 13, 0x74)) << r;
  EXPECT_EQ(rig.Text(5, 6, 1), "A");
  EXPECT_EQ(rig.Text(11, 16, 1), "A");
  EXPECT_EQ(rig.Text(8, 11, 1), "♥");
  EXPECT_EQ(rig.Text(8, 5, 13), "      ♥      ");

  // Ten of spades, large: both marks two cells, ending in the usual column.
  rig.con.SetAttribute(kBlackFace);
  DrawCardFace(rig.con, CardSize::Large, 1, 40, Card{10, kSpades});
  EXPECT_EQ(rig.Text(2, 40, 13), " 10          ");
  EXPECT_EQ(rig.Text(3, 40, 13), "   ♠  ♠  ♠   ");
  EXPECT_EQ(rig.Text(8, 40, 13), "          10 ");

  // Queen of diamonds, large: the red frame at offsets 2..10 of rows 1..7.
  rig.con.SetAttribute(kRedFace);
  DrawCardFace(rig.con, CardSize::Large, 13, 60, Card{kQueen, kDiamonds});
  const char* queen[] = {"             ", " Q┌───────┐  ", " ♦│░░░░░░░│  ", "  │░░░░░░░│  ", "  │░░░░░░░│  ",
                         "  │░░░░░░░│  ", "  │░░░░░░░│♦ ", "  └───────┘Q ", "             "};
  for (int r = 0; r < 9; ++r) EXPECT_EQ(rig.Text(13 + r, 60, 13), queen[r]) << r;
  EXPECT_TRUE(rig.AttrRun(14, 62, 9, 0x74));

  // Four of clubs, small: the rank touches the pip.
  rig.con.SetAttribute(kBlackFace);
  DrawCardFace(rig.con, CardSize::Small, 14, 1, Card{4, kClubs});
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
      // The same card whole, as the sheet pins it, moved to the edge.
      TestRig whole;
      CardOnDots(whole, c.size, 2, 2, card);
      Screen want = FilledScreen('.', kTable);
      for (int r = 0; r < Height(c.size); ++r) {
        for (int k = 0; k < Width(c.size); ++k) {
          if (Screen::Inside(c.top + r, c.left + k)) want.at(c.top + r, c.left + k) = whole.con.screen().at(2 + r, 2 + k);
        }
      }
      TestRig rig;
      CardOnDots(rig, c.size, c.top, c.left, card);
      EXPECT_EQ(ScreenDiff(rig.con.screen(), want), "");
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
