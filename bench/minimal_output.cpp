/*
 * Adds up the bytes of an imagined encoder without sending any. Update compares the emulated
 * screen with the one it saw last and, for each changed cell, adds the cost of the move, the pen
 * and the character. Cursor, pen and screen are carried from one call to the next, so every output
 * must be followed in order.
 */
#include "minimal_output.h"

#include <algorithm>
#include <vector>

namespace zelvaro::bench {
namespace {

int Utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

bool Same(const e2e::CellInfo& a, const e2e::CellInfo& b) {
  const char32_t ca = a.ch == 0 ? U' ' : a.ch, cb = b.ch == 0 ? U' ' : b.ch;
  return ca == cb && a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink &&
         a.reverse == b.reverse && a.underline == b.underline;
}

long long Length(const std::string& s) { return static_cast<long long>(s.size()); }

}  // namespace

MinimalOutput::MinimalOutput(const std::string& term) : s_(TerminalStrings::Named(term.c_str())) {}

// Rows and columns count from 0. With the position unknown (-1) no row matches, which leaves only
// the absolute move.
long long MinimalOutput::MoveCost(int row, int column) const {
  if (row == row_ && column == column_) return 0;
  long long best = Length(Expand(s_.cup, row, column));
  if (row == row_ && !s_.hpa.empty()) best = std::min(best, Length(Expand(s_.hpa, column)));
  if (row == row_ && column > column_ && !s_.cuf.empty()) {
    best = std::min(best, Length(Expand(s_.cuf, column - column_)));
  }
  return best;
}

long long MinimalOutput::PenCost(const Pen& to) const {
  if (to == pen_) return 0;
  // Attributes and colours are switched off only by a full reset here. After it everything still
  // wanted is set again: from bold white on blue to plain white on blue costs the reset and both
  // colours.
  const bool off = (pen_.bold && !to.bold) || (pen_.blink && !to.blink) || (pen_.reverse && !to.reverse) ||
                   (pen_.underline && !to.underline) || (to.fg < 0 && pen_.fg >= 0) || (to.bg < 0 && pen_.bg >= 0);
  const Pen from = off ? Pen{} : pen_;
  std::vector<std::string> pieces;
  if (off) pieces.push_back(Expand(s_.sgr0));
  if (to.bold && !from.bold) pieces.push_back(Expand(s_.bold));
  if (to.blink && !from.blink) pieces.push_back(Expand(s_.blink));
  if (to.reverse && !from.reverse) pieces.push_back(Expand(s_.rev));
  if (to.underline && !from.underline) pieces.push_back(Expand(s_.smul));
  if (to.fg >= 0 && to.fg != from.fg) pieces.push_back(Expand(s_.setaf, to.fg));
  if (to.bg >= 0 && to.bg != from.bg) pieces.push_back(Expand(s_.setab, to.bg));
  return Length(CombineSgr(pieces));
}

void MinimalOutput::Update(const e2e::PtySession& game) {
  for (int r = 0; r < 25; ++r) {
    for (int c = 0; c < 80; ++c) {
      const e2e::CellInfo cell = game.Cell(r + 1, c + 1);
      e2e::CellInfo& old = shown_[static_cast<std::size_t>(r * 80 + c)];
      if (Same(cell, old)) continue;
      bytes_ += MoveCost(r, c);
      const Pen pen{cell.fg, cell.bg, cell.bold, cell.blink, cell.reverse, cell.underline};
      bytes_ += PenCost(pen);
      pen_ = pen;
      bytes_ += Utf8Length(cell.ch == 0 ? U' ' : cell.ch);
      // After the last column the cursor's place is taken as unknown, so the next cell pays for a
      // full move.
      row_ = c + 1 < 80 ? r : -1;
      column_ = c + 1 < 80 ? c + 1 : -1;
      old = cell;
    }
  }
  if (game.CursorVisible() != cursorVisible_) {
    cursorVisible_ = game.CursorVisible();
    bytes_ += Length(Expand(cursorVisible_ ? s_.cnorm : s_.civis));
  }
  // A hidden cursor may stay where the last cell left it; a visible one has to be brought to the
  // game's position.
  if (cursorVisible_) {
    bytes_ += MoveCost(game.CursorRow() - 1, game.CursorCol() - 1);
    row_ = game.CursorRow() - 1;
    column_ = game.CursorCol() - 1;
  }
}

}  // namespace zelvaro::bench
