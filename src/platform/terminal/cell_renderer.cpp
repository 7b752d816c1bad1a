#include "platform/terminal/cell_renderer.h"

#include <climits>
#include <cwchar>

#include "shell/cp437.h"
#include "platform/terminal/terminal_colours.h"

namespace zelvaro {
namespace {

// Blue, green, cyan, red, magenta, brown, grey in ANSI order.
constexpr int kTextToCurses[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr char kLowStandIns[33] = " @@HDCS*#o#><!!*><|!PS_|^v><L-^v";
constexpr char kHighStandIns[129] =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--//!<>"
    "###|++++++|+++++"
    "++++-++++++++-++"
    "+++++++++++#####"
    "aBGpSsut#OOd8fen"
    "=+><()/~o..vn2# ";

}  // namespace

int CursesColour(int textColour) {
  // Swaps the red and blue bits and keeps the bright bit: 12 has low bits 4, which map to 1, and
  // so gives 9.
  return kTextToCurses[textColour & 7] | (textColour & 8);
}

char AsciiStandIn(std::uint8_t ch) {
  if (ch < 32) return kLowStandIns[ch];
  if (ch == 127) return '^';
  if (ch > 127) return kHighStandIns[ch - 128];
  return static_cast<char>(ch);
}

GlyphSet::GlyphSet(bool all) {
  for (int ch = 0; ch < 256; ++ch) has_[ch] = all || (ch >= 0x20 && ch < 0x7f);
}

GlyphSet GlyphSet::OfLocale() {
  // Codes below 0x80 keep the ASCII-only answer. The rest depend on the locale in force when this
  // runs, so setlocale must come first.
  GlyphSet set(false);
  for (int ch = 0x80; ch < 256; ++ch) {
    const char32_t glyph = Cp437Glyph(static_cast<std::uint8_t>(ch));
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    // One cell wide, as the screen's cells are (not so in some CJK charsets).
    set.has_[ch] = glyph != 0xA0 && wcwidth(static_cast<wchar_t>(glyph)) == 1 &&
                   std::wcrtomb(bytes, static_cast<wchar_t>(glyph), &state) != static_cast<std::size_t>(-1);
  }
  return set;
}

CellLook LookOf(std::uint8_t ch, std::uint8_t attribute, ColourMode mode, const GlyphSet& glyphs,
                BlinkAs blinkAs) {
  CellLook look;
  look.glyph = glyphs.Has(ch) ? Cp437Glyph(ch) : static_cast<char32_t>(AsciiStandIn(ch));
  if (look.glyph == 0xA0) look.glyph = U' ';  // no-break space: a plain blank cell
  if (mode == ColourMode::Eight) attribute = EightColourAttribute(attribute);
  // Attribute 0x9E has the blink bit, background 1 and foreground 14; with sixteen colours these
  // become curses colours 4 and 11.
  int fg = attribute & 0x0F;
  int bg = (attribute >> 4) & 0x07;
  look.blink = (attribute & 0x80) != 0;
  switch (mode) {
    case ColourMode::Monochrome: {
      const MonochromeMarks marks = MonochromeMarksOf(attribute);
      look.bold = marks.bold;
      look.reverse = marks.reverse;
      look.underline = marks.underline;
      break;
    }
    case ColourMode::Eight:
      look.fg = CursesColour(fg & 7);
      look.bg = CursesColour(bg);
      look.bold = (fg & 8) != 0;
      if (fg == 0 && bg == 0) look.glyph = U' ';  // shares white on black's pair
      break;
    case ColourMode::Sixteen:
      look.fg = CursesColour(fg);
      look.bg = CursesColour(bg);
      break;
  }
  if (look.blink && blinkAs != BlinkAs::Blink) {
    look.blink = false;
    // A blinking blank looks like a blank: only what shows a glyph is marked.
    if (look.glyph == U' ') return look;
    // Flipped rather than set, so that a cell already reversed in monochrome still changes its
    // look.
    if (blinkAs == BlinkAs::Reverse) look.reverse = !look.reverse;
    else look.underline = true;
  }
  return look;
}

CellLook BorderLook(int colour, ColourMode mode) {
  CellLook look;
  if (mode == ColourMode::Monochrome) return look;
  int c = mode == ColourMode::Eight ? (colour & 7) : (colour & 15);
  look.fg = CursesColour(c);
  look.bg = CursesColour(c);
  return look;
}

int PairNumber(int fg, int bg, ColourMode mode) {
  // Foreground 11 on background 4 gives 1 + 11 + 64, pair 76.
  if (mode == ColourMode::Sixteen) return 1 + (fg & 15) + 16 * (bg & 15);
  if (mode == ColourMode::Eight) {
    int pair = (fg & 7) + 8 * (bg & 7);
    return pair == 0 ? 7 : pair;
  }
  return 0;
}

}  // namespace zelvaro
