/*
 * Counts the bytes an encoder would send to take a terminal from one screen to the next, without
 * sending any. Update copies the game's screen, lets the Least kind try a clear, then walks the
 * rows left to right and adds up moves, pen changes and characters for cells that differ. MoveCost
 * and PenCost only price a step; their callers add the price and then bring shown_, the pen and
 * the cursor in line with it. Later prices rest on that state, so screens must come in the order
 * they appeared.
 */
#include "minimal_output.h"

#include <algorithm>
#include <vector>

namespace zelvaro::bench {
namespace {

constexpr int kRowsSeen = 25, kColumnsSeen = 80;

int Utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

char32_t Glyph(const e2e::CellInfo& c) { return c.ch == 0 ? U' ' : c.ch; }

bool Same(const e2e::CellInfo& a, const e2e::CellInfo& b) {
  return Glyph(a) == Glyph(b) && a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink &&
         a.reverse == b.reverse && a.underline == b.underline;
}

long long Length(const std::string& s) { return static_cast<long long>(s.size()); }

// sgr0 without ESC ( B and the like.
std::string WithoutCharacterSet(std::string s) {
  // ESC, the bracket and the set's letter go together, three bytes at a time; a sequence cut off
  // at the end of the string stays and ends the loop.
  for (std::size_t at = s.find("\x1b("); at != std::string::npos && at + 2 < s.size(); at = s.find("\x1b(")) {
    s.erase(at, 3);
  }
  return s;
}

}  // namespace

MinimalOutput::MinimalOutput(const std::string& term, Kind kind)
    : s_(TerminalStrings::Named(term.c_str())), kind_(kind) {
  reset_ = Expand(s_.sgr0);
}

MinimalOutput::Pen MinimalOutput::PenOf(const e2e::CellInfo& cell) {
  return Pen{cell.fg, cell.bg, cell.bold, cell.blink, cell.reverse, cell.underline};
}

long long MinimalOutput::MoveCost(int row, int column) const {
  if (row == row_ && column == column_) return 0;
  // An absolute move works from anywhere, so it is the price to beat. The other moves need a known
  // row: with row_ at -1 none of them applies.
  long long best = Length(Expand(s_.cup, row, column));
  if (row == row_ && !s_.hpa.empty()) best = std::min(best, Length(Expand(s_.hpa, column)));
  if (row == row_ && column > column_ && !s_.cuf.empty()) {
    best = std::min(best, Length(Expand(s_.cuf, column - column_)));
  }
  if (kind_ == Kind::Least && row == row_ && column > column_ && column_ >= 0) {
    // The cells in between written again, where they are in the pen already.
    long long again = 0;
    for (int c = column_; c < column && again < best; ++c) {
      const e2e::CellInfo& cell = shown_[static_cast<std::size_t>(row * kColumnsSeen + c)];
      // One cell in another pen rules this way out, as pen changes would have to be paid too.
      // Going from column 10 to 12 over two ASCII cells in the current pen costs 2 bytes.
      if (!(PenOf(cell) == pen_)) return best;
      again += Utf8Length(Glyph(cell));
    }
    best = std::min(best, again);
  }
  return best;
}

long long MinimalOutput::PenCost(const Pen& to) const {
  if (to == pen_) return 0;
  // Attributes and colours are switched off only by a reset, which drops everything else as well.
  // From bold white on blue to plain white on blue, the price is therefore the reset plus both
  // colours again, joined into one sequence.
  const bool off = (pen_.bold && !to.bold) || (pen_.blink && !to.blink) || (pen_.reverse && !to.reverse) ||
                   (pen_.underline && !to.underline) || (to.fg < 0 && pen_.fg >= 0) || (to.bg < 0 && pen_.bg >= 0);
  const Pen from = off ? Pen{} : pen_;
  std::vector<std::string> pieces;
  if (off) pieces.push_back(kind_ == Kind::Least && resetSent_ ? WithoutCharacterSet(reset_) : reset_);
  if (to.bold && !from.bold) pieces.push_back(Expand(s_.bold));
  if (to.blink && !from.blink) pieces.push_back(Expand(s_.blink));
  if (to.reverse && !from.reverse) pieces.push_back(Expand(s_.rev));
  if (to.underline && !from.underline) pieces.push_back(Expand(s_.smul));
  if (to.fg >= 0 && to.fg != from.fg) pieces.push_back(Expand(s_.setaf, to.fg));
  if (to.bg >= 0 && to.bg != from.bg) pieces.push_back(Expand(s_.setab, to.bg));
  return Length(CombineSgr(pieces));
}

void MinimalOutput::Set(const Pen& pen) {
  if (pen == pen_) return;
  // Priced before resetSent_ changes, so that the first reset counts at its full length and only
  // later ones at the shorter one.
  bytes_ += PenCost(pen);
  const bool off = (pen_.bold && !pen.bold) || (pen_.blink && !pen.blink) || (pen_.reverse && !pen.reverse) ||
                   (pen_.underline && !pen.underline) || (pen.fg < 0 && pen_.fg >= 0) || (pen.bg < 0 && pen_.bg >= 0);
  resetSent_ = resetSent_ || off;
  pen_ = pen;
}

bool MinimalOutput::Erasable(const e2e::CellInfo& cell) const {
  // An erase leaves blanks without attributes, and coloured ones only where the terminal erases in
  // the current background; elsewhere just the default colours qualify.
  return Glyph(cell) == U' ' && !cell.bold && !cell.blink && !cell.reverse && !cell.underline &&
         (s_.backColourErase || (cell.fg < 0 && cell.bg < 0));
}

void MinimalOutput::ClearWherePays(const std::array<e2e::CellInfo, 25 * 80>& want) {
  if (s_.clear.empty()) return;
  // The blank that most changed cells become, against the right cells a
  // clear would make wrong; a clear, its pen and the cells' characters.
  const e2e::CellInfo* best = nullptr;
  long long bestGain = 0;
  std::vector<const e2e::CellInfo*> tried;
  for (const e2e::CellInfo& cell : want) {
    if (!Erasable(cell)) continue;
    // Each distinct blank is weighed once, which keeps the full pass over the screen from running
    // for every blank cell.
    if (std::any_of(tried.begin(), tried.end(), [&](const e2e::CellInfo* t) { return Same(*t, cell); })) continue;
    tried.push_back(&cell);
    long long gain = 0;
    for (std::size_t i = 0; i < want.size(); ++i) {
      const bool right = Same(want[i], shown_[i]);
      // Cells that are wrong before and after the clear count for nothing, as they must be drawn
      // either way. With 600 wrong cells turned right and 100 right ones spoiled, the gain is 500.
      if (Same(want[i], cell)) gain += !right;
      else gain -= right;
    }
    if (gain > bestGain) {
      best = &cell;
      bestGain = gain;
    }
  }
  if (best == nullptr) return;
  const long long cost = PenCost(PenOf(*best)) + Length(Expand(s_.clear));
  if (bestGain <= cost) return;
  // The pen comes first because the clear fills the screen with its background. Afterwards the
  // cursor is at the top left, which the next move is priced from.
  Set(PenOf(*best));
  bytes_ += Length(Expand(s_.clear));
  shown_.fill(*best);
  row_ = column_ = 0;
}

int MinimalOutput::EraseWherePays(int row, int column, const std::array<e2e::CellInfo, 25 * 80>& want) {
  const e2e::CellInfo& blank = want[static_cast<std::size_t>(row * kColumnsSeen + column)];
  if (s_.el.empty() || !Erasable(blank)) return 0;
  long long toDraw = 0, afterErase = 0;
  for (int c = column; c < kColumnsSeen; ++c) {
    const std::size_t i = static_cast<std::size_t>(row * kColumnsSeen + c);
    // Both counts run to the end of the row: cells to draw as things stand, and cells to draw
    // after the erase. If 60 cells are wrong and 10 of the row's cells differ from the blank, the
    // erase saves 50 and must cost less than that.
    toDraw += !Same(want[i], shown_[i]);
    afterErase += !Same(want[i], blank);
  }
  // Each cell drawn costs a byte at the least.
  if (toDraw - afterErase <= Length(Expand(s_.el)) + PenCost(PenOf(blank))) return 0;
  bytes_ += MoveCost(row, column);
  Set(PenOf(blank));
  bytes_ += Length(Expand(s_.el));
  // Erasing does not move the cursor, so it stays at the first erased cell.
  row_ = row;
  column_ = column;
  for (int c = column; c < kColumnsSeen; ++c) shown_[static_cast<std::size_t>(row * kColumnsSeen + c)] = blank;
  return 1;
}

int MinimalOutput::RepeatWherePays(int row, int column, const std::array<e2e::CellInfo, 25 * 80>& want) {
  const e2e::CellInfo& cell = want[static_cast<std::size_t>(row * kColumnsSeen + column)];
  if (s_.rep.empty() || Glyph(cell) >= 0x80) return 0;
  // Where the corner scrolls, a repeat stops short of it.
  const int end = s_.autoMargins && !s_.lateWrap && row == kRowsSeen - 1 ? kColumnsSeen - 1 : kColumnsSeen;
  int length = 0, changed = 0;
  for (int c = column; c < end; ++c, ++length) {
    const std::size_t i = static_cast<std::size_t>(row * kColumnsSeen + c);
    // The run follows the wanted screen, so it may pass over cells that are already right; only
    // the changed ones count as savings. A run of 40 with 4 changed cells is worth a repeat of 3
    // bytes at most.
    if (!Same(want[i], cell)) break;
    changed += !Same(want[i], shown_[i]);
  }
  const std::string repeat = Expand(s_.rep, static_cast<int>(Glyph(cell)), length);
  if (length < 2 || repeat.empty() || Length(repeat) >= changed) return 0;
  bytes_ += MoveCost(row, column);
  Set(PenOf(cell));
  bytes_ += Length(repeat);
  for (int c = column; c < column + length; ++c) shown_[static_cast<std::size_t>(row * kColumnsSeen + c)] = cell;
  row_ = column + length < kColumnsSeen ? row : -1;
  column_ = column + length < kColumnsSeen ? column + length : -1;
  return length;
}

void MinimalOutput::Update(const e2e::PtySession& game) {
  std::array<e2e::CellInfo, 25 * 80> want{};
  for (int r = 0; r < kRowsSeen; ++r) {
    for (int c = 0; c < kColumnsSeen; ++c) want[static_cast<std::size_t>(r * kColumnsSeen + c)] = game.Cell(r + 1, c + 1);
  }
  // The clear has to come before the cell loop, which then draws whatever the clear made wrong.
  if (kind_ == Kind::Least) ClearWherePays(want);
  for (int r = 0; r < kRowsSeen; ++r) {
    for (int c = 0; c < kColumnsSeen; ++c) {
      const std::size_t i = static_cast<std::size_t>(r * kColumnsSeen + c);
      const e2e::CellInfo& cell = want[i];
      if (Same(cell, shown_[i])) continue;
      if (kind_ == Kind::Least) {
        if (EraseWherePays(r, c, want) && Same(cell, shown_[i])) continue;
        if (const int repeated = RepeatWherePays(r, c, want)) {
          // The loop's own step adds the last one: a repeat of 5 from column 10 sets c to 14, and
          // the loop goes on at 15.
          c += repeated - 1;
          continue;
        }
      }
      bytes_ += MoveCost(r, c);
      Set(PenOf(cell));
      bytes_ += Utf8Length(Glyph(cell));
      // After the last column the cursor's place depends on how the terminal wraps, so it is
      // marked unknown and the next move is priced as an absolute one.
      row_ = c + 1 < kColumnsSeen ? r : -1;
      column_ = c + 1 < kColumnsSeen ? c + 1 : -1;
      shown_[i] = cell;
    }
  }
  if (game.CursorVisible() != cursorVisible_) {
    cursorVisible_ = game.CursorVisible();
    bytes_ += Length(Expand(cursorVisible_ ? s_.cnorm : s_.civis));
  }
  // A hidden cursor may stay where drawing left it; only a visible one has to be brought to the
  // game's position.
  if (cursorVisible_) {
    bytes_ += MoveCost(game.CursorRow() - 1, game.CursorCol() - 1);
    row_ = game.CursorRow() - 1;
    column_ = game.CursorCol() - 1;
  }
}

}  // namespace zelvaro::bench
