#pragma once
// Where the game draws what the tests look for: rows and columns of its 80x25
// screen, 1-based.
namespace zelvaro::places {

// The label ("1" to "5") over a poker card, by the card's position 1-5.
constexpr int PokerLabelColumn(int position) { return 15 * position - 5; }

// A keno number on the board: ten to a row, 1-40 on rows 2-8 and 41-80 on
// rows 11-17, every other row; the column is one of the number's cells.
constexpr int KenoRow(int n) {
  const int band = (n - 1) / 10;
  return band < 4 ? 2 + 2 * band : 11 + 2 * (band - 4);
}
constexpr int KenoColumn(int n) { return 5 * ((n - 1) % 10 + 1) + 1; }

}  // namespace zelvaro::places
