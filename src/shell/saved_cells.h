#pragma once
// Cells kept before a text of the coach covers them, and given back exactly
// (character and attribute) when the text goes, whatever was under it.
#include <vector>

#include "shell/console.h"

namespace zelvaro {

class SavedCells {
 public:
  // Keeps a run of cells of one row, clipped to the screen. Runs may
  // overlap: they are given back in reverse, so the first state wins.
  void Keep(const Console& con, int row, int column, int count);
  // Writes every kept cell back, the latest kept first, and forgets them;
  // the cursor and the attribute stay as they were.
  void GiveBack(Console& con);
  bool empty() const { return runs_.empty(); }
  // True when a kept cell lies in the rectangle.
  bool Covers(int top, int left, int rows, int columns) const;

 private:
  struct Run {
    int row;
    int column;
    std::vector<Cell> cells;
  };
  std::vector<Run> runs_;
};

}  // namespace zelvaro
