#pragma once
// The yardstick for the game's output: the bytes a plain encoder would need
// for the same screens, seen after each read of the game's output. It sends
// each changed cell and nothing else, moves the cursor only where the next
// changed cell is not under it (the shortest of the terminal's moves), and
// changes colours and attributes in one combined sequence, with the
// terminal's own terminfo strings; no erase, no reset after a screen.
#include <array>
#include <string>

#include "e2e/pty_session.h"
#include "platform/terminal/screen_encoder.h"

namespace zelvaro::bench {

class MinimalOutput {
 public:
  explicit MinimalOutput(const std::string& term);
  // Adds what it takes to go from the screen seen last to this one.
  void Update(const e2e::PtySession& game);
  long long bytes() const { return bytes_; }

 private:
  struct Pen {
    int fg = -1, bg = -1;
    bool bold = false, blink = false, reverse = false, underline = false;
    friend bool operator==(const Pen&, const Pen&) = default;
  };
  long long MoveCost(int row, int column) const;
  long long PenCost(const Pen& to) const;

  TerminalStrings s_;
  std::array<e2e::CellInfo, 25 * 80> shown_{};
  Pen pen_;
  int row_ = 0, column_ = 0;  // -1: not known
  bool cursorVisible_ = true;
  long long bytes_ = 0;
};

}  // namespace zelvaro::bench
