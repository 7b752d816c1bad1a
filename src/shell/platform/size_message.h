#pragma once
// What a terminal too small for the 80x25 screen shows instead.
#include <string>
#include <vector>

namespace zelvaro {

// One line with the size needed and the size the terminal has, in as many
// words as its width allows, so that neither size is ever cut off.
std::string SizeMessage(int columns, int rows);

struct SizeAdvice {
  bool insideTmux = false;   // its status line takes a row of the window
  bool resizeKey = false;    // R asks the terminal to resize its window
  bool resizeAsked = false;  // ... and has been pressed
};

// The whole message: the line above, then how to get to 80x25 in a player's
// words, wrapped to the width. Keys do nothing else while it is shown.
std::vector<std::string> SizeMessageLines(int columns, int rows, const SizeAdvice& advice);

}  // namespace zelvaro
