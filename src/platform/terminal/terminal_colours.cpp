#include "platform/terminal/terminal_colours.h"

#include <algorithm>
#include <iterator>

namespace zelvaro {
namespace {

// The text-mode colours as red, green and blue levels of the cube (0, 95,
// 135, 175, 215, 255), nearest the PC's 0, 85, 170 and 255; by game colour.
struct CubeLevels {
  int red, green, blue;
};
constexpr CubeLevels kTextColourCube[16] = {
    {0, 0, 0}, {0, 0, 3}, {0, 3, 0}, {0, 3, 3},  // black, blue, green, cyan
    {3, 0, 0}, {3, 0, 3}, {3, 1, 0}, {3, 3, 3},  // red, magenta, brown, light grey
    {1, 1, 1}, {1, 1, 5}, {1, 5, 1}, {1, 5, 5},  // dark grey, light blue, light green, light cyan
    {5, 1, 1}, {5, 1, 5}, {5, 5, 1}, {5, 5, 5},  // light red, light magenta, yellow, white
};

// Blue, green, cyan, red, magenta, brown, grey in ANSI order.
constexpr int kTextToCurses[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// xterm's default palette, by curses colour.
constexpr std::uint32_t kXtermColours[16] = {
    0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000ee, 0xcd00cd, 0x00cdcd, 0xe5e5e5,
    0x7f7f7f, 0xff0000, 0x00ff00, 0xffff00, 0x5c5cff, 0xff00ff, 0x00ffff, 0xffffff,
};

// Eight colours: the pairs below 3:1, each with the legible pair nearest it
// (the least CIE Lab distance from the VGA colours, a changed background
// counting three times a changed foreground). Attributes without blink.
struct Substitute {
  std::uint8_t from, to;
};
constexpr Substitute kEightColourSubstitutes[] = {
    {0x01, 0x09},  // blue on black, 2.23: light blue on black, 4.43
    {0x10, 0x50},  // black on blue, 2.23: black on magenta, 4.48
    {0x14, 0x16},  // red on blue, 1.61: brown on blue, 5.52
    {0x15, 0x17},  // magenta on blue, 2.00: light grey on blue, 7.46
    {0x18, 0x17},  // dark grey on blue, 2.35: light grey on blue, 7.46
    {0x19, 0x17},  // light blue on blue, 1.98: light grey on blue, 7.46
    {0x1c, 0x17},  // light red on blue, 2.35: light grey on blue, 7.46
    {0x1d, 0x17},  // light magenta on blue, 3.00: light grey on blue, 7.46
    {0x23, 0x20},  // cyan on green, 1.09: black on green, 9.73
    {0x24, 0x20},  // red on green, 2.71: black on green, 9.73
    {0x25, 0x21},  // magenta on green, 2.17: blue on green, 4.36
    {0x26, 0x20},  // brown on green, 1.27: black on green, 9.73
    {0x27, 0x20},  // light grey on green, 1.71: black on green, 9.73
    {0x28, 0x20},  // dark grey on green, 1.86: black on green, 9.73
    {0x29, 0x21},  // light blue on green, 2.20: blue on green, 4.36
    {0x2a, 0x20},  // light green on green, 1.57: black on green, 9.73
    {0x2b, 0x20},  // light cyan on green, 1.72: black on green, 9.73
    {0x2c, 0x20},  // light red on green, 1.85: black on green, 9.73
    {0x2d, 0x21},  // light magenta on green, 1.45: blue on green, 4.36
    {0x2e, 0x20},  // yellow on green, 2.01: black on green, 9.73
    {0x2f, 0x20},  // white on green, 2.16: black on green, 9.73
    {0x32, 0x30},  // green on cyan, 1.09: black on cyan, 10.61
    {0x34, 0x30},  // red on cyan, 2.95: black on cyan, 10.61
    {0x35, 0x31},  // magenta on cyan, 2.37: blue on cyan, 4.75
    {0x36, 0x30},  // brown on cyan, 1.16: black on cyan, 10.61
    {0x37, 0x30},  // light grey on cyan, 1.57: black on cyan, 10.61
    {0x38, 0x30},  // dark grey on cyan, 2.02: black on cyan, 10.61
    {0x39, 0x31},  // light blue on cyan, 2.40: blue on cyan, 4.75
    {0x3a, 0x30},  // light green on cyan, 1.44: black on cyan, 10.61
    {0x3b, 0x30},  // light cyan on cyan, 1.58: black on cyan, 10.61
    {0x3c, 0x30},  // light red on cyan, 2.02: black on cyan, 10.61
    {0x3d, 0x31},  // light magenta on cyan, 1.59: blue on cyan, 4.75
    {0x3e, 0x30},  // yellow on cyan, 1.84: black on cyan, 10.61
    {0x3f, 0x30},  // white on cyan, 1.98: black on cyan, 10.61
    {0x41, 0x40},  // blue on red, 1.61: black on red, 3.60
    {0x42, 0x4a},  // green on red, 2.71: light green on red, 4.26
    {0x43, 0x4b},  // cyan on red, 2.95: light cyan on red, 4.66
    {0x45, 0x40},  // magenta on red, 1.25: black on red, 3.60
    {0x48, 0x40},  // dark grey on red, 1.46: black on red, 3.60
    {0x49, 0x47},  // light blue on red, 1.23: light grey on red, 4.64
    {0x4c, 0x47},  // light red on red, 1.46: light grey on red, 4.64
    {0x4d, 0x47},  // light magenta on red, 1.86: light grey on red, 4.64
    {0x51, 0x50},  // blue on magenta, 2.00: black on magenta, 4.48
    {0x52, 0x5a},  // green on magenta, 2.17: light green on magenta, 3.42
    {0x53, 0x5b},  // cyan on magenta, 2.37: light cyan on magenta, 3.74
    {0x54, 0x50},  // red on magenta, 1.25: black on magenta, 4.48
    {0x56, 0x57},  // brown on magenta, 2.75: light grey on magenta, 3.72
    {0x58, 0x50},  // dark grey on magenta, 1.17: black on magenta, 4.48
    {0x59, 0x57},  // light blue on magenta, 1.01: light grey on magenta, 3.72
    {0x5c, 0x57},  // light red on magenta, 1.17: light grey on magenta, 3.72
    {0x5d, 0x57},  // light magenta on magenta, 1.50: light grey on magenta, 3.72
    {0x62, 0x4a},  // green on brown, 1.27: light green on red, 4.26
    {0x63, 0x4b},  // cyan on brown, 1.16: light cyan on red, 4.66
    {0x65, 0x40},  // magenta on brown, 2.75: black on red, 3.60
    {0x67, 0x47},  // light grey on brown, 1.35: light grey on red, 4.64
    {0x68, 0x40},  // dark grey on brown, 2.35: black on red, 3.60
    {0x69, 0x47},  // light blue on brown, 2.78: light grey on red, 4.64
    {0x6a, 0x4a},  // light green on brown, 1.24: light green on red, 4.26
    {0x6b, 0x4b},  // light cyan on brown, 1.36: light cyan on red, 4.66
    {0x6c, 0x47},  // light red on brown, 2.35: light grey on red, 4.64
    {0x6d, 0x47},  // light magenta on brown, 1.84: light grey on red, 4.64
    {0x6e, 0x4e},  // yellow on brown, 1.59: yellow on red, 5.44
    {0x6f, 0x4f},  // white on brown, 1.70: white on red, 5.84
    {0x72, 0x78},  // green on light grey, 1.71: dark grey on light grey, 3.18
    {0x73, 0x78},  // cyan on light grey, 1.57: dark grey on light grey, 3.18
    {0x76, 0x74},  // brown on light grey, 1.35: red on light grey, 4.64
    {0x7a, 0x78},  // light green on light grey, 1.09: dark grey on light grey, 3.18
    {0x7b, 0x78},  // light cyan on light grey, 1.00: dark grey on light grey, 3.18
    {0x7d, 0x75},  // light magenta on light grey, 2.49: magenta on light grey, 3.72
    {0x7e, 0x78},  // yellow on light grey, 1.17: dark grey on light grey, 3.18
    {0x7f, 0x78},  // white on light grey, 1.26: dark grey on light grey, 3.18
};
static_assert(std::is_sorted(std::begin(kEightColourSubstitutes), std::end(kEightColourSubstitutes),
                             [](Substitute a, Substitute b) { return a.from < b.from; }));

// Keno's board: its numbers bright on blue show bold, a picked spot (green
// on red) plain. Its drawn numbers, yellow on magenta for a miss and on
// brown for a hit, would be bold like the numbers: reversed, and a hit also
// bold and underlined, the board keeps four looks apart.
struct MonochromeMark {
  std::uint8_t colours;
  MonochromeMarks marks;
};
constexpr MonochromeMark kMonochromeMarks[] = {
    {0x5e, {.bold = false, .reverse = true, .underline = false}},  // drawn, missed
    {0x6e, {.bold = true, .reverse = true, .underline = true}},    // hit
};

}  // namespace

int CubeColour(int cursesColour) {
  // The ANSI and the game's colour orders map onto each other both ways.
  const int c = cursesColour & 15;
  const CubeLevels& l = kTextColourCube[kTextToCurses[c & 7] | (c & 8)];
  return 16 + 36 * l.red + 6 * l.green + l.blue;
}

std::uint8_t EightColourAttribute(std::uint8_t attribute) {
  const std::uint8_t colours = attribute & 0x7f;
  const auto* end = std::end(kEightColourSubstitutes);
  const auto* it = std::lower_bound(std::begin(kEightColourSubstitutes), end, colours,
                                    [](Substitute s, std::uint8_t a) { return s.from < a; });
  if (it == end || it->from != colours) return attribute;
  return static_cast<std::uint8_t>((attribute & 0x80) | it->to);
}

std::uint32_t XtermDefaultColour(int cursesColour) { return kXtermColours[cursesColour & 15]; }

MonochromeMarks MonochromeMarksOf(std::uint8_t attribute) {
  const std::uint8_t colours = attribute & 0x7f;
  for (const MonochromeMark& mark : kMonochromeMarks) {
    if (mark.colours == colours) return mark.marks;
  }
  return {.bold = (colours & 0x08) != 0, .reverse = (colours >> 4) == 7, .underline = false};
}

}  // namespace zelvaro
