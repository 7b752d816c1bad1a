/*
 * Fills a terminal-sized grid with the border look, then lays the game's screen over its middle;
 * the cursor is placed with the same centring sums, so both functions need the same rows and
 * columns.
 */
#include "platform/terminal/terminal_grid.h"

namespace zelvaro {
namespace {

// Negative colours must skip CubeColour: its mask would turn -1 into 15, and so into cube entry
// 231.
CellLook NumberedForTerminal(CellLook look, bool cube) {
  if (cube) {
    if (look.fg >= 0) look.fg = CubeColour(look.fg);
    if (look.bg >= 0) look.bg = CubeColour(look.bg);
  }
  return look;
}

}  // namespace

std::vector<CellLook> TerminalGrid(const Screen& screen, int border, int rows, int columns,
                                   const TerminalLooks& looks) {
  // Halves round down: 30 rows put 2 border rows above the 25 and 3 below.
  const int rowOffset = (rows - kRows) / 2, columnOffset = (columns - kColumns) / 2;
  std::vector<CellLook> grid(static_cast<std::size_t>(rows * columns),
                             NumberedForTerminal(BorderLook(border, looks.mode), looks.cube));
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      const Cell& cell = screen.at(r, c);
      grid[static_cast<std::size_t>((rowOffset + r - 1) * columns + columnOffset + c - 1)] =
          NumberedForTerminal(LookOf(cell.ch, cell.attr, looks.mode, looks.glyphs, looks.blinkAs), looks.cube);
    }
  }
  return grid;
}

CursorWanted CursorOnGrid(const ScreenState& state, int rows, int columns) {
  CursorWanted cursor;
  cursor.shown = state.cursorShown;
  // Outside the screen, row and column keep their defaults while shown stays true.
  if (cursor.shown && Screen::Inside(state.cursorRow, state.cursorColumn)) {
    cursor.row = (rows - kRows) / 2 + state.cursorRow - 1;
    cursor.column = (columns - kColumns) / 2 + state.cursorColumn - 1;
  }
  return cursor;
}

}  // namespace zelvaro
