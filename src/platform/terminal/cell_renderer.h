#pragma once
// How one screen cell (a code-page-437 character and an attribute byte) looks
// on the real terminal: its glyph and its curses colours and attributes.
// Pure, so the mapping can be tested without a terminal.
#include <bitset>
#include <cstdint>

#include "platform/terminal/terminal_colours.h"

namespace zelvaro {

enum class ColourMode {
  Monochrome,  // no colour: attributes as a monochrome adapter shows them
  Eight,       // 8 colours: bright foregrounds as bold
  Sixteen,     // 16 colours or more
};

// How a terminal shows the blink bit: blinking where it can, else with the
// one attribute it has that marks a cell as plainly.
enum class BlinkAs { Blink, Reverse, Underline };

struct CellLook {
  char32_t glyph = U' ';
  int fg = -1;  // curses colour numbers (COLOR_BLACK.., +8 bright); -1 in monochrome
  int bg = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool underline = false;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

// The curses colour of one of the 16 text colours (blue first, red fourth).
int CursesColour(int textColour);

// Which code-page-437 glyphs the terminal's character set has; the others
// show as plain ASCII stand-ins.
class GlyphSet {
 public:
  // true: every glyph (UTF-8); false: printable ASCII only.
  GlyphSet(bool all = true);
  // Those the current locale's character set can encode (Latin-1 has "¿").
  static GlyphSet OfLocale();
  bool Has(std::uint8_t ch) const { return has_[ch]; }

 private:
  std::bitset<256> has_;
};

// Control codes show as their glyphs too: nothing on the screen can ever be
// sent as a control code.
CellLook LookOf(std::uint8_t ch, std::uint8_t attribute, ColourMode mode, const GlyphSet& glyphs,
                BlinkAs blinkAs = BlinkAs::Blink);

// A blank cell of the area around the 80x25 screen in the border colour.
CellLook BorderLook(int colour, ColourMode mode);

// A printable ASCII character that stands for a code-page-437 glyph.
char AsciiStandIn(std::uint8_t ch);

// The colour pair of a curses foreground and background. Sixteen: pairs 1 to
// 256. Eight: 1 to 63 (such terminals have 64 and pair 0 means the
// terminal's own colours, which may be dark on light): black on black shares
// white on black's pair, its text shown as blanks.
int PairNumber(int fg, int bg, ColourMode mode);

}  // namespace zelvaro
