/*
 * Checks how a character and its attribute byte become a cell's look when the terminal lacks
 * colours or blink. ShownContrast, built on Luminance, puts a number on legibility, and the
 * eight-colour test uses it to decide which attributes must stay and which may be replaced. The
 * monochrome and blink tests need no such measure: they compare looks with one another.
 */
#include "platform/terminal/terminal_colours.h"

#include <gtest/gtest.h>

#include <cmath>

#include "keno/keno_screen.h"
#include "platform/terminal/cell_renderer.h"

namespace zelvaro {
namespace {

double Luminance(std::uint32_t rgb) {
  auto channel = [](std::uint32_t c) {
    const double v = c / 255.0;
    // Undoes the sRGB curve, as the weights below apply to linear light. They add up to 1, so
    // black gives 0 and white 1.
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16 & 0xff) + 0.7152 * channel(rgb >> 8 & 0xff) + 0.0722 * channel(rgb & 0xff);
}

// The contrast of a cell as xterm's default eight colours show it: curses
// colours, bold as bright.
double ShownContrast(const CellLook& look) {
  // Bold adds 8 to reach the bright half of the palette, so a bold look must come with a
  // foreground of 0 to 7.
  const double fg = Luminance(XtermDefaultColour(look.fg + (look.bold ? 8 : 0)));
  const double bg = Luminance(XtermDefaultColour(look.bg));
  // Lighter over darker, so swapping the two colours changes nothing. The 0.05 keeps the division
  // finite on black.
  return (std::max(fg, bg) + 0.05) / (std::min(fg, bg) + 0.05);
}

TEST(TerminalColours, XtermsDefaultPaletteAsItsSourcesGiveIt) {
  EXPECT_EQ(XtermDefaultColour(3), 0xcdcd00u);
  EXPECT_EQ(XtermDefaultColour(4), 0x0000eeu);
  EXPECT_EQ(XtermDefaultColour(12), 0x5c5cffu);
  EXPECT_NEAR(ShownContrast(LookOf('7', 0x6e, ColourMode::Sixteen, true)), 1.59, 0.01);  // 14 on 3 as 16 colours
}

TEST(TerminalColours, EveryPairIsLegibleWithEightColoursAndLegibleOnesStay) {
  int substituted = 0;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < 16; ++fg) {
      const auto attr = static_cast<std::uint8_t>(bg << 4 | fg);
      if (fg == bg || attr == 0x00) {
        EXPECT_EQ(EightColourAttribute(attr), attr);  // blanking stays blanking
        continue;
      }
      // The pair as eight colours would show it with nothing replaced: the foreground folded to 0
      // to 7, its brightness moved into bold.
      CellLook exact = LookOf('7', attr, ColourMode::Sixteen, true);
      exact.fg &= 7;
      exact.bold = fg >= 8;
      const CellLook shown = LookOf('7', attr, ColourMode::Eight, true);
      EXPECT_GE(ShownContrast(shown), 3.0) << std::hex << int(attr);
      if (ShownContrast(exact) >= 3.0) {
        EXPECT_EQ(EightColourAttribute(attr), attr) << std::hex << int(attr);
      } else {
        ++substituted;
        // Bit 7 passes through the replacement untouched: 0x6e becomes 0x4e, so 0xee must become
        // 0xce.
        EXPECT_EQ(EightColourAttribute(attr | 0x80), EightColourAttribute(attr) | 0x80);
      }
    }
  }
  // Proves that the branch for illegible pairs ran at all.
  EXPECT_GT(substituted, 0);
  // Keno's hits keep their yellow, on the red nearest brown.
  EXPECT_EQ(EightColourAttribute(0x6e), 0x4e);
  EXPECT_EQ(EightColourAttribute(0x1e), 0x1e);
}

// Without colour the keno board still tells its numbers, the picked spots,
// the drawn numbers that missed and the hits apart; drawn ones reversed.
TEST(TerminalColours, WithoutColourTheKenoBoardHasFourLooks) {
  // The order matters: the two marks for drawn numbers come last, which the test i >= 2 below
  // relies on.
  const std::pair<const char*, std::uint8_t> marks[] = {{"number", kUpperFrameAttribute},
                                                        {"picked", kPickedAttribute},
                                                        {"missed", kMissAttribute},
                                                        {"hit", kHitAttribute}};
  for (std::size_t i = 0; i < std::size(marks); ++i) {
    const CellLook look = LookOf('7', marks[i].second, ColourMode::Monochrome, true);
    EXPECT_EQ(look.reverse, i >= 2) << marks[i].first;
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(look, LookOf('7', marks[j].second, ColourMode::Monochrome, true))
          << marks[i].first << " looks like " << marks[j].first;
    }
  }
  EXPECT_EQ(LookOf('7', kLowerFrameAttribute, ColourMode::Monochrome, true),
            LookOf('7', kUpperFrameAttribute, ColourMode::Monochrome, true));
  EXPECT_FALSE(LookOf('1', 0x3f, ColourMode::Monochrome, true).reverse);  // poker's labels stay as they were
  EXPECT_TRUE(LookOf('1', 0x70, ColourMode::Monochrome, true).reverse);   // on light grey
}

TEST(TerminalColours, TheBlinkStandInMarksOnlyCellsThatShowAGlyph) {
  for (BlinkAs as : {BlinkAs::Reverse, BlinkAs::Underline}) {
    for (std::uint8_t blank : {std::uint8_t{' '}, std::uint8_t{0}, std::uint8_t{0xff}}) {
      const CellLook look = LookOf(blank, 0x9e, ColourMode::Sixteen, true, as);
      // 0x9e is 0x1e with the blink bit, 0x80, set. On a blank cell that bit must change nothing.
      EXPECT_EQ(look, LookOf(blank, 0x1e, ColourMode::Sixteen, true, as)) << int(blank);
    }
    EXPECT_NE(LookOf('L', 0x9e, ColourMode::Sixteen, true, as), LookOf('L', 0x1e, ColourMode::Sixteen, true, as));
  }
}

}  // namespace
}  // namespace zelvaro
