#pragma once
// Golden screens: whole screens (or larger sheets of cells) kept as text files
// in tests/golden/, NAME.screen, and compared with what the code draws.
//
// The text form is three blocks of the same shape, each line a row between
// bars: the characters as UTF-8 glyphs (NUL as ␀, 0xFF as ␢, so no blank
// hides another), then one hex digit per cell for the foreground (0-f), then
// one for the background (0-7, 8-f when blinking). A changed cell shows in
// one line of a diff, at its own column. A screen's first line also gives the
// border colour and the cursor.
//
// ZELVARO_UPDATE_GOLDEN=1 writes the files from what the code draws, for a
// change of screens on purpose: look at the diff before committing it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/screen.h"

namespace zelvaro::testing {

// A block of cells of any size; rows and columns are 1-based.
struct CellGrid {
  CellGrid(int rows, int columns, Cell fill = {});
  int rows, columns;
  std::vector<Cell> cells;  // row by row
  std::optional<ScreenState> state;  // for a whole screen
  Cell& at(int row, int column) { return cells[Index(row, column)]; }
  const Cell& at(int row, int column) const { return cells[Index(row, column)]; }

 private:
  std::size_t Index(int row, int column) const {
    return static_cast<std::size_t>((row - 1) * columns + (column - 1));
  }
};

CellGrid GridOf(const Screen& screen, const ScreenState& state);
// Copies `rows` x `columns` cells of a screen from (fromRow, fromColumn) to
// (row, column) of the grid.
void CopyCells(CellGrid& grid, int row, int column, const Screen& from, int fromRow, int fromColumn, int rows,
               int columns);

std::string GoldenText(const CellGrid& grid);
// Empty when the texts agree; else, for each row that differs, the wanted and
// the actual line of each block with the differing columns marked.
std::string GoldenDiff(std::string_view actual, std::string_view expected);

// Compares the grid with tests/golden/NAME.screen (or writes the file when
// ZELVARO_UPDATE_GOLDEN=1).
::testing::AssertionResult MatchesGolden(const std::string& name, const CellGrid& grid);

}  // namespace zelvaro::testing
