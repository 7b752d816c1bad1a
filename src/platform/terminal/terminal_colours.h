#pragma once
// How the text-mode colours are given to terminals with fewer or other
// colours than a VGA screen: the colour-cube entries of a 256-colour
// terminal, the pairs an 8-colour terminal can show legibly, and what a
// terminal without colour reverses.
#include <cstdint>

namespace zelvaro {

// The entry of a 256-colour terminal's 6x6x6 colour cube nearest a curses
// colour (0-15): the same colours in every terminal, whatever its theme.
int CubeColour(int cursesColour);

// An attribute as an 8-colour terminal shows it (bright foregrounds as bold):
// the pair itself where it is legible there, else the nearest legible pair.
// Contrast is measured on xterm's default colours, bold ones bright; 3:1 is
// legible. The blink bit is kept; a foreground equal to its background
// (blanking) is left alone.
std::uint8_t EightColourAttribute(std::uint8_t attribute);

// The xterm default colour (0xRRGGBB) of a curses colour 0-15 (8-15: bold).
std::uint32_t XtermDefaultColour(int cursesColour);

// How a terminal without colour shows an attribute: bold for a bright
// foreground and reverse video on a light grey background, as a monochrome
// adapter does, and other looks for the few marks that would otherwise look
// like the cells they mark.
struct MonochromeMarks {
  bool bold = false, reverse = false, underline = false;
};
MonochromeMarks MonochromeMarksOf(std::uint8_t attribute);

}  // namespace zelvaro
