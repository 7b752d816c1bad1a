#pragma once
// The in-memory text screen: 25 rows of 80 cells, each a code-page-437
// character and an attribute byte (foreground bits 0-3, background 4-6,
// blink bit 7). Rows and columns are 1-based everywhere outside this file.
#include <array>
#include <cstdint>

namespace zelvaro {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct Screen {
  std::array<std::array<Cell, kColumns>, kRows> cells{};

  Cell& at(int row, int column) { return cells[row - 1][column - 1]; }
  const Cell& at(int row, int column) const { return cells[row - 1][column - 1]; }
  static constexpr bool Inside(int row, int column) {
    return row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
  }
  friend bool operator==(const Screen&, const Screen&) = default;
};

// What the display needs besides the cells.
struct ScreenState {
  int cursorRow = 1;
  int cursorColumn = 1;
  bool cursorShown = true;
  int border = 0;
  bool menuWaits = false;  // the main menu waits for its key
  bool lineWaits = false;  // a typed line is being read (a display may offer a text field)
};

}  // namespace zelvaro
