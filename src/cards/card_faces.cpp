/*
 * Draws playing cards as text cells, placing each part by an offset from the card's top-left
 * corner. A face is built in layers: its area is blanked, the rank goes into the upper corner,
 * then pips, a court panel or the joker's panel fill the middle, and the rank is repeated in the
 * lower corner. The card size selects both the geometry and the pip table, so the two must agree
 * on where the corners lie.
 */
#include "cards/card_faces.h"

#include <span>

#include "shell/cp437.h"

namespace zelvaro {
namespace {

// Counted from 0 at the card's top-left cell, so {1, 1} is one row down and one column in.
struct Offset {
  int row;
  int column;
};

struct Geometry {
  int width;
  int height;
  Offset bottomRank;     // of one-character ranks; the ten starts a column left
};

constexpr Geometry kLarge{13, 9, {7, 11}};
constexpr Geometry kSmall{9, 7, {5, 7}};

const Geometry& GeometryOf(CardSize size) { return size == CardSize::Large ? kLarge : kSmall; }

// Pip positions by rank, row by row from the top.
constexpr Offset kLargeA[] = {{4, 6}};
constexpr Offset kLarge2[] = {{2, 6}, {6, 6}};
constexpr Offset kLarge3[] = {{2, 6}, {4, 6}, {6, 6}};
constexpr Offset kLarge4[] = {{2, 3}, {2, 9}, {6, 3}, {6, 9}};
constexpr Offset kLarge5[] = {{2, 3}, {2, 9}, {4, 6}, {6, 3}, {6, 9}};
constexpr Offset kLarge6[] = {{2, 3}, {2, 9}, {4, 3}, {4, 9}, {6, 3}, {6, 9}};
constexpr Offset kLarge7[] = {{2, 3}, {2, 9}, {4, 3}, {4, 6}, {4, 9}, {6, 3}, {6, 9}};
constexpr Offset kLarge8[] = {{2, 3}, {2, 6}, {2, 9}, {4, 3}, {4, 9}, {6, 3}, {6, 6}, {6, 9}};
constexpr Offset kLarge9[] = {{2, 3}, {2, 6}, {2, 9}, {4, 3}, {4, 6}, {4, 9}, {6, 3}, {6, 6}, {6, 9}};
constexpr Offset kLarge10[] = {{2, 3}, {2, 6}, {2, 9}, {3, 6}, {4, 3}, {4, 9}, {5, 6}, {6, 3}, {6, 6}, {6, 9}};

constexpr Offset kSmallA[] = {{3, 4}};
constexpr Offset kSmall2[] = {{2, 4}, {4, 4}};
constexpr Offset kSmall3[] = {{1, 4}, {3, 4}, {5, 4}};
constexpr Offset kSmall4[] = {{1, 2}, {1, 6}, {5, 2}, {5, 6}};
constexpr Offset kSmall5[] = {{1, 2}, {1, 6}, {3, 4}, {5, 2}, {5, 6}};
constexpr Offset kSmall6[] = {{1, 2}, {1, 6}, {3, 2}, {3, 6}, {5, 2}, {5, 6}};
constexpr Offset kSmall7[] = {{1, 2}, {1, 6}, {3, 2}, {3, 4}, {3, 6}, {5, 2}, {5, 6}};
constexpr Offset kSmall8[] = {{1, 2}, {1, 4}, {1, 6}, {3, 2}, {3, 6}, {5, 2}, {5, 4}, {5, 6}};
constexpr Offset kSmall9[] = {{1, 2}, {1, 4}, {1, 6}, {3, 2}, {3, 4}, {3, 6}, {5, 2}, {5, 4}, {5, 6}};
// Row 1 skips column 2 and row 5 skips column 6, where the second and first digits of this card's
// corner ranks stand.
constexpr Offset kSmall10[] = {{1, 4}, {1, 6}, {2, 3}, {2, 5}, {3, 2}, {3, 6}, {4, 3}, {4, 5}, {5, 2}, {5, 4}};

// Entry 0 is an empty filler, so that a rank from 1 to 10 indexes its own pips directly.
constexpr std::span<const Offset> kLargePips[] = {{}, kLargeA, kLarge2, kLarge3, kLarge4, kLarge5,
                                                  kLarge6, kLarge7, kLarge8, kLarge9, kLarge10};
constexpr std::span<const Offset> kSmallPips[] = {{}, kSmallA, kSmall2, kSmall3, kSmall4, kSmall5,
                                                  kSmall6, kSmall7, kSmall8, kSmall9, kSmall10};

// Court cards: a framed panel on the large card, a shaded column on the small.
constexpr std::string_view kLargePanel[] = {"┌───────┐", "│░░░░░░░│", "│░░░░░░░│", "│░░░░░░░│",
                                            "│░░░░░░░│", "│░░░░░░░│", "└───────┘"};
// Nine columns from column 2 reach column 10, which leaves columns 1 and 11 free for the ranks and
// suits.
constexpr Offset kLargePanelAt{1, 2};
constexpr Offset kLargeCourtSuits[] = {{2, 1}, {6, 11}};
// The joker: the court's frame round its name; on the small card, its name
// down the shaded column.
constexpr std::string_view kLargeJoker[] = {"┌─────┐", "│░░░░░│", "│░░░░░│", "│JOKER│",
                                            "│░░░░░│", "│░░░░░│", "└─────┘"};
constexpr Offset kLargeJokerAt{1, 3};  // clear of its two-letter corners
constexpr std::string_view kSmallJoker[] = {"░J░", "░O░", "░K░", "░E░", "░R░"};
constexpr Offset kSmallCourtSuits[] = {{2, 1}, {4, 7}};

void Put(Console& con, int top, int left, Offset at, std::string_view text) {
  con.PrintClipped(top + at.row, left + at.column, text);
}

void DrawCourt(Console& con, CardSize size, int top, int left, std::string_view suit) {
  if (size == CardSize::Large) {
    for (int r = 0; r < 7; ++r) Put(con, top, left, {kLargePanelAt.row + r, kLargePanelAt.column}, Cp437(kLargePanel[r]));
    for (Offset o : kLargeCourtSuits) Put(con, top, left, o, suit);
  } else {
    for (int r = 1; r <= 5; ++r) Put(con, top, left, {r, 3}, Cp437("░░░"));
    for (Offset o : kSmallCourtSuits) Put(con, top, left, o, suit);
  }
}

void DrawJoker(Console& con, CardSize size, int top, int left) {
  if (size == CardSize::Large) {
    for (int r = 0; r < 7; ++r) Put(con, top, left, {kLargeJokerAt.row + r, kLargeJokerAt.column}, Cp437(kLargeJoker[r]));
  } else {
    for (int r = 1; r <= 5; ++r) Put(con, top, left, {r, 3}, Cp437(kSmallJoker[r - 1]));
  }
}

}  // namespace

void MarkWildFace(Console& con, int top, int left, std::string_view word) {
  const int width = static_cast<int>(word.size());
  // Row 8 lies below the pips, the panel and the lower rank, so the word overwrites none of them.
  // A four-letter word starts at column (13 - 4) / 2 = 4.
  con.PrintClipped(top + kLarge.height - 1, left + (kLarge.width - width) / 2, word);
}

void BlankCard(Console& con, CardSize size, int top, int left) {
  const Geometry& g = GeometryOf(size);
  for (int r = 0; r < g.height; ++r) con.Blank(top + r, left, g.width);
}

void DrawCardFace(Console& con, CardSize size, int top, int left, const Card& card) {
  const Geometry& g = GeometryOf(size);
  const int rank = card.rank;
  const std::string_view rankText = card.RankText();
  const std::string_view suitSymbol = card.SuitSymbol();
  // Comes first because pips fill only some cells; those of a card drawn here earlier would
  // otherwise show between them.
  BlankCard(con, size, top, left);
  Put(con, top, left, {1, 1}, rankText);
  // Tested before the rank, so the joker's rank number never decides its picture; any other rank
  // outside 1 to 10 is drawn as a court card.
  if (card.IsJoker()) {
    DrawJoker(con, size, top, left);
  } else if (rank >= 1 && rank <= 10) {
    for (Offset o : (size == CardSize::Large ? kLargePips : kSmallPips)[rank]) Put(con, top, left, o, suitSymbol);
  } else {
    DrawCourt(con, size, top, left, suitSymbol);
  }
  // A two-character rank ends in the same column as the others.
  int width = static_cast<int>(rankText.size());
  // For the ten on a large card, 11 - (2 - 1) = 10, so its digits fill columns 10 and 11.
  Put(con, top, left, {g.bottomRank.row, g.bottomRank.column - (width - 1)}, rankText);
}

void DrawCardBack(Console& con, CardSize size, int top, int left) {
  const Geometry& g = GeometryOf(size);
  // The code page byte itself, so one byte fills one column and the row needs no Cp437 call.
  const std::string row(static_cast<std::size_t>(g.width), static_cast<char>(0xE8));  // Φ
  for (int r = 0; r < g.height; ++r) con.PrintClipped(top + r, left, row);
}

void EraseCardPlace(Console& con, int top, int left) {
  // Covers columns left - 1 to left + 8 and one row below the card's seven, so whatever stands in
  // that margin goes too.
  for (int r = 0; r < 8; ++r) con.Blank(top + r, left - 1, 10);
}

}  // namespace zelvaro
