#pragma once
// The yardsticks for the game's output: the bytes other encoders would need
// for the same screens, seen after each read of the game's output, with the
// terminal's own terminfo strings and one combined colour sequence for each
// change of pen, never a reset after a screen.
//   Plain: each changed cell and nothing else, the cursor moved only where
//   the next changed cell is not under it (the shortest of the terminal's
//   moves); no erase, no repeat.
//   Least: as plain, and besides a clear, an erase to the end of the row and
//   a repeat of one character wherever each saves bytes, cells already
//   right written again where that is shorter than a move, the cursor taken
//   as known after a repeat that stops short of the margin, and a reset
//   without the character-set choice that the terminal's sgr0 may hold
//   (sent whole once: nothing chooses another set).
#include <array>
#include <string>

#include "e2e/pty_session.h"
#include "platform/terminal/screen_encoder.h"

namespace zelvaro::bench {

class MinimalOutput {
 public:
  enum class Kind { Plain, Least };
  explicit MinimalOutput(const std::string& term, Kind kind = Kind::Plain);
  // Adds what it takes to go from the screen seen last to this one.
  void Update(const e2e::PtySession& game);
  long long bytes() const { return bytes_; }

 private:
  struct Pen {
    int fg = -1, bg = -1;
    bool bold = false, blink = false, reverse = false, underline = false;
    friend bool operator==(const Pen&, const Pen&) = default;
  };
  static Pen PenOf(const e2e::CellInfo& cell);
  long long MoveCost(int row, int column) const;
  long long PenCost(const Pen& to) const;
  bool Erasable(const e2e::CellInfo& cell) const;
  void Set(const Pen& pen);
  void ClearWherePays(const std::array<e2e::CellInfo, 25 * 80>& want);
  // Least only: an erase from (row, column) to the end of the row, or a
  // repeat from there, where it pays; the cells it covers, 0 if none.
  int EraseWherePays(int row, int column, const std::array<e2e::CellInfo, 25 * 80>& want);
  int RepeatWherePays(int row, int column, const std::array<e2e::CellInfo, 25 * 80>& want);

  TerminalStrings s_;
  Kind kind_;
  std::string reset_;  // sgr0, its character-set choice left out once sent
  bool resetSent_ = false;
  std::array<e2e::CellInfo, 25 * 80> shown_{};
  Pen pen_;
  int row_ = 0, column_ = 0;  // -1: not known
  bool cursorVisible_ = true;
  long long bytes_ = 0;
};

}  // namespace zelvaro::bench
