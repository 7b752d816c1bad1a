#include "platform/terminal/screen_encoder.h"

#include <gtest/gtest.h>
#include <vterm.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/terminal/terminal_grid.h"
#include "support/test_rig.h"
#include "zelvaro.h"

namespace zelvaro {
namespace {

TEST(ScreenEncoder, SgrSequencesThatFollowEachOtherAreJoined) {
  struct Case {
    std::vector<std::string> pieces;
    std::string joined;
  };
  const Case cases[] = {
      {{"\x1b(B\x1b[m", "\x1b[1m", "\x1b[38;5;231m", "\x1b[48;5;19m"}, "\x1b(B\x1b[0;1;38;5;231;48;5;19m"},
      {{"\x1b[m"}, "\x1b[m"},
      {{"\x1b[34m", "\x1b[41m"}, "\x1b[34;41m"},
      // Anything else between them keeps them apart, in order.
      {{"\x1b[1m", "\x1b[?25h", "\x1b[5m"}, "\x1b[1m\x1b[?25h\x1b[5m"},
      {{"\x1b[0m\x1b[1m", "\x0e", "\x1b[7m"}, "\x1b[0;1m\x0e\x1b[7m"},
  };
  for (const Case& c : cases) EXPECT_EQ(CombineSgr(c.pieces), c.joined);
}

// Where a character in the last cell scrolls the screen (automatic margins,
// no late wrap), the bottom-right cell is written with the margins off, or
// left alone where they cannot be turned off.
TEST(ScreenEncoder, TheBottomRightCellNeverScrolls) {
  TerminalStrings vt;
  vt.cup = "\x1b[%i%p1%d;%p2%dH";
  vt.clear = "\x1b[H\x1b[J";
  vt.sgr0 = "\x1b[m";
  vt.autoMargins = true;
  for (const bool marginsOff : {true, false}) {
    SCOPED_TRACE(marginsOff);
    TerminalStrings t = vt;
    if (marginsOff) {
      t.rmam = "\x1b[?7l";
      t.smam = "\x1b[?7h";
    }
    ScreenEncoder encoder(t);
    std::vector<CellLook> cells(2 * 3);
    encoder.Frame(cells, 2, 3, CursorWanted{});
    cells.back().glyph = U'X';
    cells.front().glyph = U'Y';
    const std::string out = encoder.Frame(cells, 2, 3, CursorWanted{});
    EXPECT_EQ(out, marginsOff ? "Y\x1b[?7l\x1b[2;3HX\x1b[?7h" : "Y");
    EXPECT_EQ(encoder.Frame(cells, 2, 3, CursorWanted{}), "");
  }
}

// What costs bytes for nothing: sgr0's choice of the ASCII character set
// with every reset (it holds once made, until the terminal is drawn afresh),
// and a cursor move after a repeat that leaves the cursor where the next
// cell goes.
TEST(ScreenEncoder, NoBytesForWhatTheTerminalHasAlready) {
  const TerminalStrings xterm = TerminalStrings::Named("xterm-256color");
  ASSERT_NE(Expand(xterm.sgr0).find("\x1b(B"), std::string::npos) << "the entry's sgr0 has no choice of set";
  auto count = [](const std::string& out, const std::string& what) {
    int n = 0;
    for (std::size_t at = out.find(what); at != std::string::npos; at = out.find(what, at + 1)) ++n;
    return n;
  };
  ScreenEncoder encoder(xterm);
  std::vector<CellLook> cells(2 * 20);
  for (int c = 0; c < 8; ++c) {
    cells[c].glyph = U'a' + c;
    cells[c].fg = 3;
    cells[c].bg = 4;
    cells[c].blink = c % 2 == 0;  // each blink off a reset
  }
  for (int c = 0; c < 10; ++c) cells[20 + c].glyph = U'x';
  cells[30].glyph = U'y';
  const std::string first = encoder.Frame(cells, 2, 20, CursorWanted{});
  EXPECT_EQ(count(first, "\x1b(B"), 1) << first;
  EXPECT_GE(count(first, "\x1b[0;"), 3) << first;
  EXPECT_NE(first.find(Expand(xterm.rep, 'x', 10) + "y"), std::string::npos) << first;
  encoder.Invalidate();
  EXPECT_EQ(count(encoder.Frame(cells, 2, 20, CursorWanted{}), "\x1b(B"), 1) << "drawn afresh, chosen again";
}

// Without a clear, the first frame draws every cell, blanks included.
TEST(ScreenEncoder, WithoutAClearEveryCellIsDrawn) {
  TerminalStrings t;
  t.cup = "\x1b[%i%p1%d;%p2%dH";
  t.sgr0 = "\x1b[m";
  ScreenEncoder encoder(t);
  const std::vector<CellLook> cells(2 * 3);
  EXPECT_EQ(encoder.Frame(cells, 2, 3, CursorWanted{}), "\x1b[m\x1b[1;1H   \x1b[2;1H   ");
}

// The frames of a fixed session: every screen the game presented, through
// every machine and the chart, keys chosen by a seeded generator.
struct Frame {
  Screen screen;
  ScreenState state;
};

class RecordingDisplay final : public Display {
 public:
  void Present(const Screen& s, const ScreenState& st) override { frames.push_back({s, st}); }
  bool IsMonochrome() override { return false; }
  void Bell() override {}
  std::vector<Frame> frames;
};

class SessionKeys final : public KeySource {
 public:
  explicit SessionKeys(const RecordingDisplay& display) : display_(display) {}
  bool KeyWaiting() override { return false; }
  Key TakeKey() override { return {}; }
  Key WaitKey() override {
    if (++keys_ > 2000) throw ProgramEnd{0};
    const Screen& s = display_.frames.back().screen;
    const bool atMenu = s.at(12, 23).ch == '[' && s.at(12, 24).ch == 'F';
    if (atMenu) {
      entryKeys_ = 0;
      return ++entry_ <= 4 ? FunctionKey(entry_) : keys::F9;
    }
    if (++entryKeys_ > 120) {
      static const char kLeave[] = {'\r', '\x1b', 'N'};
      return Key(kLeave[entryKeys_ % 3]);
    }
    static const std::string kKeys = "12345*\r.NY DS*\r5\r";
    return Key(kKeys[std::uniform_int_distribution<std::size_t>(0, kKeys.size() - 1)(rng_)]);
  }
  void SetNumLock(bool) override {}

 private:
  const RecordingDisplay& display_;
  std::mt19937 rng_{20261225};
  int keys_ = 0, entry_ = 0, entryKeys_ = 0;
};

std::vector<Frame> SessionFrames() {
  testing::VirtualClock clock;
  testing::StackedRandom random;
  testing::MemoryFiles files;
  RecordingDisplay display;
  display.frames.push_back({});
  SessionKeys keys(display);
  Session session;
  RunZelvaro(Ports{keys, display, clock, random, files}, session);
  display.frames.erase(display.frames.begin());
  return std::move(display.frames);
}

int VtermIndex(const VTermColor& c) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
  return VTERM_COLOR_IS_INDEXED(&c) ? c.indexed.idx : -2;
}

// A terminal emulator fed an encoder's frames, byte by byte, with what
// libvterm cannot show checked as the bytes go in. It always wraps late:
// where the terminal's entry says a character in the bottom-right cell
// scrolls (automatic margins, no late wrap), the corner must never be
// written while the margins are on. Its erase takes the whole pen, where
// terminals differ: an erase must be made with no attribute on, and in the
// terminal's own colours unless erased cells take the background.
class Replay {
 public:
  Replay(const TerminalStrings& strings, int rows, int columns)
      : rows_(rows), columns_(columns), vt_(vterm_new(rows, columns)),
        cornerScrolls_(strings.autoMargins && !strings.lateWrap), colourErase_(strings.backColourErase),
        rmam_(Expand(strings.rmam)), smam_(Expand(strings.smam)) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_reset(screen_, 1);
  }
  ~Replay() { vterm_free(vt_); }
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  void Feed(const std::string& bytes) {
    for (char b : bytes) {
      const bool erase = state_ == 2 && (b == 'J' || b == 'K');
      if (erase && !PenErases()) wrongErase_ = true;
      const VTermScreenCell before = Cell(rows_ - 1, columns_ - 1);
      vterm_input_write(vt_, &b, 1);
      recent_ = (recent_ + b).substr(recent_.size() + 1 > 16 ? recent_.size() - 15 : 0);
      if (!rmam_.empty() && recent_.ends_with(rmam_)) marginsOn_ = false;
      if (!smam_.empty() && recent_.ends_with(smam_)) marginsOn_ = true;
      // An erase may blank the corner: only a character written there scrolls.
      state_ = b == '\x1b' ? 1 : state_ == 1 && b == '[' ? 2 : state_ == 2 && (b < 0x40 || b > 0x7e) ? 2 : 0;
      const VTermScreenCell after = Cell(rows_ - 1, columns_ - 1);
      if (cornerScrolls_ && marginsOn_ && !erase && std::memcmp(&before, &after, sizeof before) != 0) {
        cornerWritten_ = true;
      }
    }
  }

  bool CornerWritten() const { return cornerWritten_; }
  bool ErasedInAPen() const { return wrongErase_; }

  // The first few cells that differ from `want`, as text; empty when none.
  // Where the corner cannot be written at all, it is left out.
  std::string Differences(const std::vector<CellLook>& want, bool cornerLeftAlone) const {
    std::string out;
    int wrong = 0;
    for (int r = 0; r < rows_ && wrong < 5; ++r) {
      for (int c = 0; c < columns_ && wrong < 5; ++c) {
        if (cornerLeftAlone && r == rows_ - 1 && c == columns_ - 1) continue;
        const VTermScreenCell cell = Cell(r, c);
        const CellLook& w = want[static_cast<std::size_t>(r * columns_ + c)];
        const char32_t glyph = cell.chars[0] == 0 ? U' ' : cell.chars[0];
        const bool same = glyph == w.glyph && VtermIndex(cell.fg) == w.fg && VtermIndex(cell.bg) == w.bg &&
                          bool(cell.attrs.bold) == w.bold && bool(cell.attrs.blink) == w.blink &&
                          bool(cell.attrs.reverse) == w.reverse && (cell.attrs.underline != 0) == w.underline;
        if (same) continue;
        ++wrong;
        std::ostringstream text;
        text << "row " << r + 1 << " col " << c + 1 << ": U+" << std::hex << static_cast<int>(glyph) << std::dec
             << " fg " << VtermIndex(cell.fg) << " bg " << VtermIndex(cell.bg) << " b" << int(cell.attrs.bold) << "k"
             << int(cell.attrs.blink) << "r" << int(cell.attrs.reverse) << "u" << int(cell.attrs.underline)
             << ", want U+" << std::hex << static_cast<int>(w.glyph) << std::dec << " fg " << w.fg << " bg " << w.bg
             << " b" << w.bold << "k" << w.blink << "r" << w.reverse << "u" << w.underline << "\n";
        out += text.str();
      }
    }
    return out;
  }

  std::pair<int, int> Cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return {pos.row, pos.col};
  }

 private:
  bool PenErases() const {
    VTermState* state = vterm_obtain_state(vt_);
    VTermValue v{};
    for (VTermAttr attr : {VTERM_ATTR_BOLD, VTERM_ATTR_BLINK, VTERM_ATTR_REVERSE, VTERM_ATTR_UNDERLINE}) {
      vterm_state_get_penattr(state, attr, &v);
      if (attr == VTERM_ATTR_UNDERLINE ? v.number != 0 : v.boolean != 0) return false;
    }
    if (colourErase_) return true;
    vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &v);
    return VTERM_COLOR_IS_DEFAULT_BG(&v.color);
  }

  VTermScreenCell Cell(int r, int c) const {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
    return cell;
  }

  int rows_, columns_;
  VTerm* vt_;
  VTermScreen* screen_ = nullptr;
  bool cornerScrolls_, colourErase_;
  std::string rmam_, smam_, recent_;
  bool marginsOn_ = true;
  int state_ = 0;  // 1 after ESC, 2 inside a control sequence
  bool cornerWritten_ = false;
  bool wrongErase_ = false;
};

// The terminals the replays run under: real entries, and entries made from
// them with the capabilities that take other roads through the encoder.
struct Entry {
  std::string name;
  TerminalStrings strings;
  TerminalLooks looks;
};

std::vector<Entry> Entries() {
  std::vector<Entry> entries;
  auto named = [&](const char* name, TerminalLooks looks) {
    entries.push_back({name, TerminalStrings::Named(name), looks});
    return &entries.back().strings;
  };
  named("xterm-256color", {ColourMode::Sixteen, true, true, BlinkAs::Blink});
  named("xterm-256color", {ColourMode::Sixteen, false, true, BlinkAs::Blink});
  named("xterm", {ColourMode::Eight, false, true, BlinkAs::Blink});
  // No colour, padding in every string, no erase in colour.
  named("vt100", {ColourMode::Monochrome, false, true, BlinkAs::Blink});
  // No colour, no blink: blinking cells reversed.
  named("xterm-mono", {ColourMode::Monochrome, false, true, BlinkAs::Reverse});
  // Automatic margins without the late wrap and no way to turn them off,
  // a repeat, no erase in colour.
  named("ansi", {ColourMode::Eight, false, true, BlinkAs::Blink});
  // The older colour strings alone, which number blue and red the other way.
  TerminalStrings* older = named("xterm", {ColourMode::Eight, false, true, BlinkAs::Blink});
  older->setaf.clear();
  older->setab.clear();
  entries.back().name = "xterm with setf and setb";
  // Automatic margins that can be turned off, without the late wrap, and a
  // repeat.
  TerminalStrings* early = named("xterm-256color", {ColourMode::Sixteen, true, true, BlinkAs::Blink});
  early->lateWrap = false;
  entries.back().name = "xterm-256color without xenl";
  return entries;
}

// Each frame's bytes, fed to a terminal emulator after those before it,
// give exactly the cells wanted: glyph, colours and attributes, under each
// terminal.
TEST(ScreenEncoder, ASessionReplaysToTheSameScreensInATerminalEmulator) {
  const std::vector<Frame> frames = SessionFrames();
  ASSERT_GT(frames.size(), 200u);
  for (const Entry& entry : Entries()) {
    SCOPED_TRACE(entry.name + (entry.looks.cube ? " cube" : ""));
    ASSERT_FALSE(entry.strings.cup.empty()) << "no terminfo entry";
    const bool cornerLeftAlone =
        entry.strings.autoMargins && !entry.strings.lateWrap && (entry.strings.rmam.empty() || entry.strings.smam.empty());
    ScreenEncoder encoder(entry.strings);
    Replay replay(entry.strings, kRows, kColumns);
    std::size_t bytes = 0;
    for (std::size_t f = 0; f < frames.size(); ++f) {
      const std::vector<CellLook> grid =
          TerminalGrid(frames[f].screen, frames[f].state.border, kRows, kColumns, entry.looks);
      const CursorWanted cursor = CursorOnGrid(frames[f].state, kRows, kColumns);
      const std::string out = encoder.Frame(grid, kRows, kColumns, cursor);
      bytes += out.size();
      replay.Feed(out);
      const std::string wrong = replay.Differences(grid, cornerLeftAlone);
      ASSERT_EQ(wrong, "") << "frame " << f;
      ASSERT_FALSE(replay.CornerWritten()) << "frame " << f << ": the bottom-right cell written, the screen scrolls";
      ASSERT_FALSE(replay.ErasedInAPen()) << "frame " << f << ": erased with an attribute or colour the terminal may not take";
      if (cursor.shown && cursor.row >= 0) {
        EXPECT_EQ(replay.Cursor(), std::pair(cursor.row, cursor.column)) << "frame " << f;
      }
      // Nothing changed, nothing sent: no reset after a frame.
      ASSERT_EQ(encoder.Frame(grid, kRows, kColumns, cursor), "") << "frame " << f;
    }
    EXPECT_LT(bytes, frames.size() * 600) << "far more than the cells that changed";
  }
}

// Frames of cells in any look the terminal can show (the game's screens
// never go back to the terminal's own colours, say), changed a run, a row's
// end or a block at a time, replay as they are under each terminal.
TEST(ScreenEncoder, AnyCellsReplayToTheSameScreensInATerminalEmulator) {
  constexpr int rows = 6, columns = 12;
  for (const Entry& entry : Entries()) {
    SCOPED_TRACE(entry.name);
    const TerminalStrings& t = entry.strings;
    const bool colour = (!t.setaf.empty() && !t.setab.empty()) || (!t.setf.empty() && !t.setb.empty());
    const bool cornerLeftAlone = t.autoMargins && !t.lateWrap && (t.rmam.empty() || t.smam.empty());
    std::mt19937 rng(25);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // A few looks, so that runs and blanks in one look come often.
    std::vector<CellLook> looks;
    for (int i = 0; i < 10; ++i) {
      CellLook look;
      look.glyph = U" xX="[pick(4)];
      if (colour) {
        look.fg = pick(3) == 0 ? -1 : pick(8);
        look.bg = pick(3) == 0 ? -1 : pick(8);
      }
      look.bold = !t.bold.empty() && pick(4) == 0;
      look.blink = !t.blink.empty() && pick(5) == 0;
      look.reverse = !t.rev.empty() && pick(3) == 0;
      look.underline = !t.smul.empty() && pick(5) == 0;
      looks.push_back(look);
    }
    ScreenEncoder encoder(t);
    Replay replay(t, rows, columns);
    std::vector<CellLook> grid(rows * columns, looks[0]);
    for (int f = 0; f < 400; ++f) {
      const CellLook& look = looks[static_cast<std::size_t>(pick(10))];
      const int r = pick(rows), c = pick(columns);
      switch (pick(3)) {
        case 0:  // a run
          for (int x = c; x < std::min(columns, c + 1 + pick(8)); ++x) grid[r * columns + x] = look;
          break;
        case 1:  // to the end of the row
          for (int x = c; x < columns; ++x) grid[r * columns + x] = look;
          break;
        default:  // a block, the whole screen now and then
          for (int y = f % 7 == 0 ? 0 : r; y < rows; ++y) {
            for (int x = f % 7 == 0 ? 0 : c; x < columns; ++x) grid[y * columns + x] = look;
          }
      }
      grid[static_cast<std::size_t>(pick(rows * columns))] = looks[static_cast<std::size_t>(pick(10))];
      replay.Feed(encoder.Frame(grid, rows, columns, CursorWanted{}));
      ASSERT_EQ(replay.Differences(grid, cornerLeftAlone), "") << "frame " << f;
      ASSERT_FALSE(replay.CornerWritten()) << "frame " << f << ": the bottom-right cell written, the screen scrolls";
      ASSERT_FALSE(replay.ErasedInAPen()) << "frame " << f << ": erased with an attribute or colour the terminal may not take";
    }
  }
}

}  // namespace
}  // namespace zelvaro
