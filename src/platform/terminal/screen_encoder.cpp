#include "platform/terminal/screen_encoder.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <utility>

#include "shell/cp437.h"

namespace zelvaro {
namespace {

bool IsDigitOrSemicolon(char c) { return (c >= '0' && c <= '9') || c == ';'; }

// The older colour strings (setf, setb) number blue and red the other way.
int OlderColourNumber(int c) { return ((c & 1) << 2) | (c & 2) | ((c & 4) >> 2) | (c & ~7); }

void Keep(std::string& best, std::string candidate) {
  if (!candidate.empty() && candidate.size() < best.size()) best = std::move(candidate);
}

}  // namespace

std::string CombineSgr(const std::vector<std::string>& pieces) {
  std::string out;
  std::vector<std::string> params;  // of the SGR sequences waiting to be joined
  auto flush = [&] {
    if (params.empty()) return;
    out += "\x1b[";
    if (params.size() == 1) {
      out += params[0];
    } else {
      for (std::size_t i = 0; i < params.size(); ++i) {
        if (i > 0) out += ';';
        out += params[i].empty() ? "0" : params[i];
      }
    }
    out += 'm';
    params.clear();
  };
  for (const std::string& piece : pieces) {
    std::size_t i = 0;
    while (i < piece.size()) {
      if (piece[i] == '\x1b' && i + 1 < piece.size() && piece[i + 1] == '[') {
        std::size_t j = i + 2;
        while (j < piece.size() && IsDigitOrSemicolon(piece[j])) ++j;
        if (j < piece.size() && piece[j] == 'm') {
          params.push_back(piece.substr(i + 2, j - i - 2));
          i = j + 1;
          continue;
        }
      }
      flush();
      out += piece[i++];
    }
  }
  flush();
  return out;
}

ScreenEncoder::ScreenEncoder(TerminalStrings strings) : s_(std::move(strings)) {}

ScreenEncoder::Pen ScreenEncoder::PenOf(const CellLook& look) {
  return Pen{look.fg, look.bg, look.bold, look.blink, look.reverse, look.underline};
}

std::string ScreenEncoder::Colour(const std::string& ansi, const std::string& older, int colour) const {
  if (!ansi.empty()) return Expand(ansi, colour);
  return Expand(older, OlderColourNumber(colour));
}

// sgr0, and in it the choice of the ASCII character set some entries add
// (ESC ( B): once sent it holds, since nothing here chooses another, so
// later resets leave it out until the terminal is drawn afresh.
std::string ScreenEncoder::Reset() {
  std::string reset = Expand(s_.sgr0);
  if (!charsetChosen_) {
    charsetChosen_ = true;
    return reset;
  }
  for (std::size_t at = reset.find("\x1b("); at != std::string::npos && at + 2 < reset.size();
       at = reset.find("\x1b(", at)) {
    reset.erase(at, 3);
  }
  return reset;
}

void ScreenEncoder::SetPen(std::string& out, const Pen& want) {
  if (penKnown_ && want == pen_) return;
  // terminfo has no string that turns one attribute off: all off, then on
  // again what stays.
  const bool reset = !penKnown_ || (pen_.bold && !want.bold) || (pen_.blink && !want.blink) ||
                     (pen_.reverse && !want.reverse) || (pen_.underline && !want.underline) ||
                     (want.fg < 0 && pen_.fg >= 0) || (want.bg < 0 && pen_.bg >= 0);
  Pen from = reset ? Pen{} : pen_;
  std::vector<std::string> pieces;
  if (reset) pieces.push_back(Reset());
  if (want.bold && !from.bold) pieces.push_back(Expand(s_.bold));
  if (want.blink && !from.blink) pieces.push_back(Expand(s_.blink));
  if (want.reverse && !from.reverse) pieces.push_back(Expand(s_.rev));
  if (want.underline && !from.underline) pieces.push_back(Expand(s_.smul));
  if (want.fg >= 0 && want.fg != from.fg) pieces.push_back(Colour(s_.setaf, s_.setf, want.fg));
  if (want.bg >= 0 && want.bg != from.bg) pieces.push_back(Colour(s_.setab, s_.setb, want.bg));
  out += CombineSgr(pieces);
  pen_ = want;
  penKnown_ = true;
}

void ScreenEncoder::MoveTo(std::string& out, int row, int column, const std::vector<CellLook>& cells) {
  if (row == row_ && column == column_) return;
  std::string best = Expand(s_.cup, row, column);
  if (row == row_) {
    Keep(best, Expand(s_.hpa, column));
    if (column_ >= 0 && column > column_) {
      Keep(best, Expand(s_.cuf, column - column_));
      // Writing the cells in between again costs their characters, where
      // they are in the pen already.
      std::string again;
      int c = column_;
      for (; c < column && penKnown_ && again.size() < best.size(); ++c) {
        const CellLook& look = cells[static_cast<std::size_t>(row * columns_ + c)];
        if (!(PenOf(look) == pen_)) break;
        AppendGlyph(again, look.glyph);
      }
      if (c == column) Keep(best, again);
    }
  }
  out += best;
  row_ = row;
  column_ = column;
}

void ScreenEncoder::AppendGlyph(std::string& out, char32_t glyph) const {
  if (!inLocale_ || glyph < 0x80) {
    AppendUtf8(out, glyph);
    return;
  }
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t n = std::wcrtomb(bytes, static_cast<wchar_t>(glyph), &state);
  if (n == static_cast<std::size_t>(-1)) out += '?';
  else out.append(bytes, n);
}

void ScreenEncoder::PutCell(std::string& out, int row, int column, const CellLook& look,
                            const std::vector<CellLook>& cells) {
  MoveTo(out, row, column, cells);
  SetPen(out, PenOf(look));
  AppendGlyph(out, look.glyph);
  // In the last column the cursor stays, waiting to wrap; where it is then
  // differs between terminals.
  if (column + 1 < columns_) ++column_;
  else row_ = column_ = -1;
}

// A run of one character in one look, up to column `end` of the row, as
// the character and the terminal's repeat, where that is shorter than the
// changed cells of the run; how many cells it covers, or 0.
int ScreenEncoder::RepeatWherePays(std::string& out, int row, int column, int end,
                                   const std::vector<CellLook>& cells) {
  const CellLook& look = cells[static_cast<std::size_t>(row * columns_ + column)];
  if (s_.rep.empty() || look.glyph >= 0x80) return 0;  // the string repeats a single byte
  int length = 0, changed = 0;
  for (int c = column; c < end; ++c, ++length) {
    const std::size_t i = static_cast<std::size_t>(row * columns_ + c);
    if (!(cells[i] == look)) break;
    changed += !(shown_[i] == look);
  }
  if (length < 4) return 0;
  const std::string repeat = Expand(s_.rep, static_cast<int>(look.glyph), length);
  if (repeat.empty() || static_cast<int>(repeat.size()) >= changed) return 0;
  MoveTo(out, row, column, cells);
  SetPen(out, PenOf(look));
  out += repeat;
  for (int c = column; c < column + length; ++c) shown_[static_cast<std::size_t>(row * columns_ + c)] = look;
  // A repeat leaves the cursor after it, as the characters would, but near
  // the margin, where terminals differ (libvterm's waits to wrap once it
  // reaches the last column): there the next cell is placed anew.
  if (column + length < columns_ - 1) column_ = column + length;
  else row_ = column_ = -1;
  return length;
}

// A blank the terminal's erase makes: no attribute, and in the colours set
// where erasing takes them (else only in the terminal's own).
bool ScreenEncoder::Erasable(const CellLook& look) const {
  return look.glyph == U' ' && !look.bold && !look.blink && !look.reverse && !look.underline &&
         (s_.backColourErase || (look.fg < 0 && look.bg < 0));
}

void ScreenEncoder::ClearTo(std::string& out, const CellLook& blank) {
  SetPen(out, PenOf(blank));
  const std::size_t cells = static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_);
  if (s_.clear.empty()) {
    // Nothing to clear with: every cell is drawn, none taken as known.
    CellLook unknown;
    unknown.glyph = U'\uFFFF';
    shown_.assign(cells, unknown);
    return;
  }
  out += Expand(s_.clear);
  row_ = column_ = 0;
  shown_.assign(cells, blank);
}

// Clears the screen to the blank that most cells are to become, where that
// saves more cells than it costs: a screen cleared by the game, say.
void ScreenEncoder::ClearWhereItPays(std::string& out, const std::vector<CellLook>& cells) {
  if (s_.clear.empty()) return;
  struct Candidate {
    CellLook blank;
    int gained = 0, kept = 0;  // cells it makes right / that stay right
  };
  std::vector<Candidate> candidates;
  int right = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const bool same = cells[i] == shown_[i];
    right += same;
    if (!Erasable(cells[i])) continue;
    auto at = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& c) { return c.blank == cells[i]; });
    if (at == candidates.end()) at = candidates.insert(candidates.end(), Candidate{cells[i]});
    (same ? at->kept : at->gained) += 1;
  }
  const Candidate* best = nullptr;
  int bestNet = 0;
  for (const Candidate& c : candidates) {
    const int net = c.gained - (right - c.kept);  // cells right now that would need drawing again
    if (net > bestNet) {
      best = &c;
      bestNet = net;
    }
  }
  // Worth a clear (a few dozen bytes) only for many cells.
  if (best != nullptr && bestNet > 64) ClearTo(out, best->blank);
}

// From a changed erasable blank to the end of the row: erased at once where
// fewer cells are then left to draw.
bool ScreenEncoder::EraseRowWherePays(std::string& out, int row, int column, const std::vector<CellLook>& cells) {
  if (s_.el.empty()) return false;
  const CellLook& blank = cells[static_cast<std::size_t>(row * columns_ + column)];
  int toDraw = 0, afterErase = 0;
  for (int c = column; c < columns_; ++c) {
    const std::size_t i = static_cast<std::size_t>(row * columns_ + c);
    toDraw += !(cells[i] == shown_[i]);
    afterErase += !(cells[i] == blank);
  }
  if (afterErase + 8 >= toDraw) return false;
  SetPen(out, PenOf(blank));
  MoveTo(out, row, column, cells);
  out += Expand(s_.el);
  for (int c = column; c < columns_; ++c) shown_[static_cast<std::size_t>(row * columns_ + c)] = blank;
  return true;
}

std::string ScreenEncoder::Frame(const std::vector<CellLook>& cells, int rows, int columns,
                                 const CursorWanted& cursor) {
  std::string out;
  if (!valid_ || rows != rows_ || columns != columns_) {
    rows_ = rows;
    columns_ = columns;
    valid_ = true;
    // Every cell is to be drawn: cleared to the blank most of them are.
    penKnown_ = false;
    charsetChosen_ = false;
    shown_.assign(cells.size(), CellLook{});
    CellLook blank;
    int most = 0;
    std::vector<std::pair<CellLook, int>> counts;
    for (const CellLook& look : cells) {
      if (!Erasable(look)) continue;
      auto at = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == look; });
      if (at == counts.end()) at = counts.insert(counts.end(), {look, 0});
      if (++at->second > most) {
        most = at->second;
        blank = look;
      }
    }
    ClearTo(out, blank);
  } else {
    ClearWhereItPays(out, cells);
  }
  if (!cursor.shown && cursorVisible_ != 0) {
    out += Expand(s_.civis);
    cursorVisible_ = 0;
  }
  // With automatic margins and no late wrap, the bottom-right cell scrolls
  // the screen: written with the margins off, or not at all.
  const bool cornerScrolls = s_.autoMargins && !s_.lateWrap;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const std::size_t i = static_cast<std::size_t>(r * columns + c);
      if (cells[i] == shown_[i]) continue;
      if (Erasable(cells[i]) && EraseRowWherePays(out, r, c, cells)) continue;
      const int last = cornerScrolls && r == rows - 1 ? columns - 1 : columns;
      if (const int repeated = RepeatWherePays(out, r, c, last, cells)) {
        c += repeated - 1;
        continue;
      }
      if (cornerScrolls && r == rows - 1 && c == columns - 1) {
        if (s_.rmam.empty() || s_.smam.empty()) {
          shown_[i] = cells[i];
          continue;
        }
        out += Expand(s_.rmam);
        PutCell(out, r, c, cells[i], cells);
        out += Expand(s_.smam);
      } else {
        PutCell(out, r, c, cells[i], cells);
      }
      shown_[i] = cells[i];
    }
  }
  if (cursor.shown) {
    if (cursor.row >= 0 && cursor.row < rows && cursor.column >= 0 && cursor.column < columns) {
      MoveTo(out, cursor.row, cursor.column, cells);
    }
    if (cursorVisible_ != 1) {
      out += Expand(s_.cnorm);
      cursorVisible_ = 1;
    }
  }
  return out;
}

}  // namespace zelvaro
