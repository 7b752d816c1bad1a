#include "platform/terminal/screen_encoder.h"

#include <gtest/gtest.h>
#include <vterm.h>

#include <random>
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

// Each frame's bytes, fed to a terminal emulator after those before it,
// give exactly the cells wanted: glyph, colours and attributes, in each
// colour mode.
TEST(ScreenEncoder, ASessionReplaysToTheSameScreensInATerminalEmulator) {
  const std::vector<Frame> frames = SessionFrames();
  ASSERT_GT(frames.size(), 200u);
  struct Mode {
    const char* term;
    TerminalLooks looks;
  };
  const Mode modes[] = {
      {"xterm-256color", {ColourMode::Sixteen, true, true, BlinkAs::Blink}},
      {"xterm-256color", {ColourMode::Sixteen, false, true, BlinkAs::Blink}},
      {"xterm", {ColourMode::Eight, false, true, BlinkAs::Blink}},
      // No colour, padding in every string, no erase in colour.
      {"vt100", {ColourMode::Monochrome, false, true, BlinkAs::Blink}},
  };
  for (const Mode& mode : modes) {
    SCOPED_TRACE(std::string(mode.term) + (mode.looks.cube ? " cube" : ""));
    const TerminalStrings strings = TerminalStrings::Named(mode.term);
    ASSERT_FALSE(strings.cup.empty()) << "no terminfo entry";
    ScreenEncoder encoder(strings);
    VTerm* vt = vterm_new(kRows, kColumns);
    vterm_set_utf8(vt, 1);
    VTermScreen* vts = vterm_obtain_screen(vt);
    vterm_screen_reset(vts, 1);
    std::size_t bytes = 0;
    int wrong = 0;
    for (std::size_t f = 0; f < frames.size() && wrong == 0; ++f) {
      const std::vector<CellLook> grid = TerminalGrid(frames[f].screen, frames[f].state.border, kRows, kColumns, mode.looks);
      const CursorWanted cursor = CursorOnGrid(frames[f].state, kRows, kColumns);
      const std::string out = encoder.Frame(grid, kRows, kColumns, cursor);
      bytes += out.size();
      vterm_input_write(vt, out.data(), out.size());
      for (int r = 0; r < kRows && wrong < 5; ++r) {
        for (int c = 0; c < kColumns && wrong < 5; ++c) {
          VTermScreenCell cell{};
          vterm_screen_get_cell(vts, VTermPos{r, c}, &cell);
          const CellLook& want = grid[static_cast<std::size_t>(r * kColumns + c)];
          const char32_t glyph = cell.chars[0] == 0 ? U' ' : cell.chars[0];
          const bool same = glyph == want.glyph && VtermIndex(cell.fg) == want.fg && VtermIndex(cell.bg) == want.bg &&
                            bool(cell.attrs.bold) == want.bold && bool(cell.attrs.blink) == want.blink &&
                            bool(cell.attrs.reverse) == want.reverse && (cell.attrs.underline != 0) == want.underline;
          if (!same) {
            ++wrong;
            ADD_FAILURE() << "frame " << f << " row " << r + 1 << " col " << c + 1 << ": U+" << std::hex
                          << static_cast<int>(glyph) << " fg " << std::dec << VtermIndex(cell.fg) << " bg "
                          << VtermIndex(cell.bg) << ", want U+" << std::hex << static_cast<int>(want.glyph)
                          << " fg " << std::dec << want.fg << " bg " << want.bg;
          }
        }
      }
      if (cursor.shown && cursor.row >= 0) {
        VTermPos pos{};
        vterm_state_get_cursorpos(vterm_obtain_state(vt), &pos);
        EXPECT_EQ(pos.row, cursor.row) << "frame " << f;
        EXPECT_EQ(pos.col, cursor.column) << "frame " << f;
      }
      // Nothing changed, nothing sent: no reset after a frame.
      EXPECT_EQ(encoder.Frame(grid, kRows, kColumns, cursor), "") << "frame " << f;
    }
    EXPECT_LT(bytes, frames.size() * 600) << "far more than the cells that changed";
    vterm_free(vt);
  }
}

}  // namespace
}  // namespace zelvaro
