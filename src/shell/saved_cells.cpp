/*
 * Keeps a stack of screen runs and puts them back through the console, last one first.
 */
#include "shell/saved_cells.h"

#include <algorithm>
#include <string>

namespace zelvaro {

void SavedCells::Keep(const Console& con, int row, int column, int count) {
  if (row < 1 || row > kRows) return;
  const int first = std::max(column, 1);
  // Column 78 with a count of 5 ends at 80, so three cells are kept.
  const int last = std::min(column + count - 1, kColumns);
  if (first > last) return;
  Run run{row, first, {}};
  for (int c = first; c <= last; ++c) run.cells.push_back(con.screen().at(row, c));
  runs_.push_back(std::move(run));
}

void SavedCells::GiveBack(Console& con) {
  // Both are read before the loop, which changes the attribute for each cell, and put back after
  // it.
  const TextAttribute attribute = con.Attribute();
  const ScreenState state = con.state();
  for (auto run = runs_.rbegin(); run != runs_.rend(); ++run) {
    for (std::size_t i = 0; i < run->cells.size(); ++i) {
      con.SetAttribute(run->cells[i].attr);
      con.PrintClipped(run->row, run->column + static_cast<int>(i), std::string(1, static_cast<char>(run->cells[i].ch)));
    }
  }
  runs_.clear();
  con.SetCursor(state.cursorRow, state.cursorColumn);
  con.SetAttribute(attribute);
}

bool SavedCells::Covers(int top, int left, int rows, int columns) const {
  return std::any_of(runs_.begin(), runs_.end(), [&](const Run& run) {
    // The last column of the run: 5 cells from column 10 end at 14, so a rectangle from 14 on
    // overlaps and one from 15 on does not.
    const int right = run.column + static_cast<int>(run.cells.size()) - 1;
    return run.row >= top && run.row < top + rows && run.column < left + columns && right >= left;
  });
}

}  // namespace zelvaro
