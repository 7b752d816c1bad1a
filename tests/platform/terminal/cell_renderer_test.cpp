/*
 * Checks how a text-mode cell, a character byte and an attribute byte, turns into the glyph,
 * colours and attributes a terminal can show. LookOf does most of that, steered by the colour
 * mode, by whether the terminal takes Unicode, and by what replaces blinking. The numbers it must
 * agree with are checked too: colour pairs, the border's colours and entries of the 256-colour
 * cube. The tests share no state and can run in any order.
 */
#include "platform/terminal/cell_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace zelvaro {
namespace {

// curses numbers: black 0, red 1, green 2, yellow 3, blue 4, magenta 5, cyan 6, white 7.
TEST(CellRenderer, AttributeColours) {
  struct Case {
    std::uint8_t attr;
    ColourMode mode;
    // -1 stands for the terminal's own colour, the result for both in monochrome.
    int fg, bg;
    bool bold, blink, reverse;
  };
  // The low four bits are the foreground, the next three the background, the top bit blink. Red
  // and blue trade places on the way to curses: 0x1e is foreground 14 on background 1, which gives
  // 11 on 4. With eight colours the bright bit moves to bold, so 11 becomes 3 and bold.
  const Case cases[] = {
      {0x1e, ColourMode::Sixteen, 11, 4, false, false, false},  // yellow on blue
      {0x1d, ColourMode::Sixteen, 13, 4, false, false, false},  // light magenta
      {0x9e, ColourMode::Sixteen, 11, 4, false, true, false},   // blinking
      {0x4f, ColourMode::Sixteen, 15, 1, false, false, false},  // white on red
      {0x63, ColourMode::Sixteen, 6, 3, false, false, false},   // cyan on brown
      {0x07, ColourMode::Sixteen, 7, 0, false, false, false},
      {0x1e, ColourMode::Eight, 3, 4, true, false, false},  // bright as bold
      {0x17, ColourMode::Eight, 7, 4, false, false, false},
      {0xfc, ColourMode::Eight, 1, 7, true, true, false},
      {0x70, ColourMode::Monochrome, -1, -1, false, false, true},  // grey background: reverse
      {0x0f, ColourMode::Monochrome, -1, -1, true, false, false},
      {0x87, ColourMode::Monochrome, -1, -1, false, true, false},
      {0x1f, ColourMode::Monochrome, -1, -1, true, false, false},
  };
  for (const Case& c : cases) {
    CellLook look = LookOf('A', c.attr, c.mode, true);
    // The cast matters: a uint8_t would print as a character, not as a hex number.
    EXPECT_EQ(look.fg, c.fg) << std::hex << int(c.attr);
    EXPECT_EQ(look.bg, c.bg) << std::hex << int(c.attr);
    EXPECT_EQ(look.bold, c.bold) << std::hex << int(c.attr);
    EXPECT_EQ(look.blink, c.blink) << std::hex << int(c.attr);
    EXPECT_EQ(look.reverse, c.reverse) << std::hex << int(c.attr);
  }
}

TEST(CellRenderer, GlyphsAndStandIns) {
  const std::pair<std::uint8_t, char32_t> utf8[] = {
      {0xC9, U'╔'}, {0xB0, U'░'}, {3, U'♥'}, {6, U'♠'}, {0x11, U'◄'},
      {0x1B, U'←'}, {0x07, U'•'}, {0xA8, U'¿'}, {0, U' '}, {0xFF, U' '}};
  for (auto [ch, glyph] : utf8) EXPECT_EQ(LookOf(ch, 0x1f, ColourMode::Sixteen, true).glyph, glyph) << int(ch);
  const std::pair<std::uint8_t, char> ascii[] = {{0xC9, '+'}, {0xC4, '-'}, {0xBA, '|'}, {3, 'H'},
                                                 {6, 'S'},    {0xA8, '?'}, {0xA4, 'n'}, {'x', 'x'}};
  for (auto [ch, c] : ascii) EXPECT_EQ(LookOf(ch, 0x1f, ColourMode::Sixteen, false).glyph, char32_t(c)) << int(ch);
  // An int counter, since a uint8_t would wrap at 255 and the loop would not end.
  for (int ch = 0; ch < 256; ++ch) {
    char c = AsciiStandIn(static_cast<std::uint8_t>(ch));
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << ch;  // never a control code
    char32_t g = LookOf(static_cast<std::uint8_t>(ch), 0x07, ColourMode::Sixteen, true).glyph;
    EXPECT_TRUE(g >= 0x20 && g != 0x7F && !(g >= 0x80 && g < 0xA0)) << ch;
  }
}

TEST(CellRenderer, PairsAreDistinctAndBorderIsSolid) {
  std::set<int> sixteen, eight;
  for (int fg = 0; fg < 16; ++fg) {
    for (int bg = 0; bg < 16; ++bg) sixteen.insert(PairNumber(fg, bg, ColourMode::Sixteen));
  }
  // Size, lowest and highest together prove that the numbers 1 to 256 are each used once.
  EXPECT_EQ(sixteen.size(), 256u);
  EXPECT_EQ(*sixteen.begin(), 1);
  EXPECT_EQ(*sixteen.rbegin(), 256);
  for (int fg = 0; fg < 8; ++fg) {
    for (int bg = 0; bg < 8; ++bg) eight.insert(PairNumber(fg, bg, ColourMode::Eight));
  }
  EXPECT_EQ(eight.size(), 63u);  // black on black shares white on black's
  EXPECT_EQ(*eight.begin(), 1);  // never pair 0, the terminal's own colours
  EXPECT_EQ(*eight.rbegin(), 63);
  EXPECT_EQ(PairNumber(0, 0, ColourMode::Eight), PairNumber(7, 0, ColourMode::Eight));
  // Sharing that pair would show black on black as white, so the glyph itself is blanked.
  // Attribute 0x08 has the bright bit and keeps its glyph.
  EXPECT_EQ(LookOf('X', 0x00, ColourMode::Eight, true).glyph, U' ');
  EXPECT_EQ(LookOf('X', 0x08, ColourMode::Eight, true).glyph, U'X');

  CellLook border = BorderLook(1, ColourMode::Sixteen);
  EXPECT_EQ(border.fg, 4);
  EXPECT_EQ(border.bg, 4);
  EXPECT_EQ(BorderLook(9, ColourMode::Sixteen).bg, 12);
  EXPECT_EQ(BorderLook(9, ColourMode::Eight).bg, 4);
}

}  // namespace
}  // namespace zelvaro

namespace zelvaro {
namespace {

TEST(CellRenderer, WithoutBlinkTheBitShowsAsTheAttributeTheTerminalHas) {
  // A marked poker label (0xdf) against an unmarked one (0x3f), and a
  // blinking cell that is reverse already (grey background).
  for (ColourMode mode : {ColourMode::Monochrome, ColourMode::Sixteen}) {
    EXPECT_TRUE(LookOf('1', 0xdf, mode, true, BlinkAs::Blink).blink);
    CellLook reverse = LookOf('1', 0xdf, mode, true, BlinkAs::Reverse);
    EXPECT_FALSE(reverse.blink);
    EXPECT_TRUE(reverse.reverse);
    CellLook underline = LookOf('1', 0xdf, mode, true, BlinkAs::Underline);
    EXPECT_FALSE(underline.blink);
    EXPECT_TRUE(underline.underline);
    EXPECT_FALSE(underline.reverse);
    // 0x5f is 0xdf with only the blink bit cleared.
    EXPECT_NE(reverse, LookOf('1', 0x5f, mode, true, BlinkAs::Reverse));  // unmarked stays plain
  }
  // Reversing toggles: 0x70 is reversed already, so the blink bit turns it back to plain and the
  // two still differ.
  EXPECT_FALSE(LookOf('1', 0xf0, ColourMode::Monochrome, true, BlinkAs::Reverse).reverse);
}

TEST(CellRenderer, CubeEntriesNearestTheTextColours) {
  const int levels[6] = {0, 95, 135, 175, 215, 255};
  std::set<int> entries;
  for (int curses = 0; curses < 16; ++curses) {
    const int c = CursesColour(curses);  // the game's colour: blue 1, red 4
    const int bright = (c & 8) ? 85 : 0;
    // Dark yellow has its green halved to make brown, 170, 85, 0; the bright one does not.
    const int pc[3] = {(c & 4 ? 170 : 0) + bright, c == 6 ? 85 : (c & 2 ? 170 : 0) + bright,
                       (c & 1 ? 170 : 0) + bright};
    // The cube starts at entry 16, as 36 * red + 6 * green + blue. Brown fits levels 175, 95, 0,
    // so 3 * 36 + 6 = 114, entry 130.
    const int e = CubeColour(curses) - 16;
    // Has to stop the test here, as a value out of range would index past levels.
    ASSERT_TRUE(e >= 0 && e < 216) << curses;
    const int cube[3] = {levels[e / 36], levels[e / 6 % 6], levels[e % 6]};
    // 10 is the gap from 85 to 95, the widest needed; the next nearest level is at least 35 away,
    // so just one entry passes for each colour.
    for (int k = 0; k < 3; ++k) EXPECT_LE(std::abs(cube[k] - pc[k]), 10) << curses << " channel " << k;
    entries.insert(e);
  }
  EXPECT_EQ(entries.size(), 16u);
}

}  // namespace
}  // namespace zelvaro
