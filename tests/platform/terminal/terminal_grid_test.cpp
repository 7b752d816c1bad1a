#include "platform/terminal/terminal_grid.h"

#include <gtest/gtest.h>

namespace zelvaro {
namespace {

// On any terminal at least 80x25, even or odd rows and columns to spare,
// the cursor stands on the grid cell that shows the game's cell under it.
TEST(TerminalGrid, TheCursorStandsOnItsCellWhateverTheRowsAndColumnsToSpare) {
  const std::pair<int, int> sizes[] = {{25, 80}, {26, 80}, {27, 80}, {26, 81}, {25, 83}, {40, 132}};
  const std::pair<int, int> places[] = {{1, 1}, {12, 40}, {25, 80}, {25, 1}};
  for (auto [rows, columns] : sizes) {
    for (auto [row, column] : places) {
      SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows) + " at " + std::to_string(row) + "," +
                   std::to_string(column));
      Screen screen;
      screen.at(row, column).ch = 'X';
      ScreenState state;
      state.cursorShown = true;
      state.cursorRow = row;
      state.cursorColumn = column;
      const std::vector<CellLook> grid = TerminalGrid(screen, 1, rows, columns, TerminalLooks{});
      const CursorWanted cursor = CursorOnGrid(state, rows, columns);
      ASSERT_TRUE(cursor.row >= 0 && cursor.row < rows && cursor.column >= 0 && cursor.column < columns);
      EXPECT_EQ(grid[static_cast<std::size_t>(cursor.row * columns + cursor.column)].glyph, U'X');
    }
  }
}

}  // namespace
}  // namespace zelvaro
