#pragma once
// The whole terminal as cells: the game's 80x25 screen in the middle, the
// rest in the border colour, colours numbered as the terminal takes them.
// What the screen encoder is given; pure, so it is tested without a terminal.
#include <vector>

#include "platform/terminal/cell_renderer.h"
#include "platform/terminal/screen_encoder.h"
#include "shell/screen.h"

namespace zelvaro {

struct TerminalLooks {
  ColourMode mode = ColourMode::Sixteen;
  bool cube = false;  // the 256-colour cube's entries for the sixteen colours
  GlyphSet glyphs = GlyphSet(true);  // those the terminal's character set has
  BlinkAs blinkAs = BlinkAs::Blink;
};

// Needs rows >= kRows and columns >= kColumns.
std::vector<CellLook> TerminalGrid(const Screen& screen, int border, int rows, int columns,
                                   const TerminalLooks& looks);

// Where the game's cursor is on that grid.
CursorWanted CursorOnGrid(const ScreenState& state, int rows, int columns);

}  // namespace zelvaro
