#pragma once
// What a terminal too small for the 80x25 screen shows instead.
#include <string>
#include <vector>

namespace zelvaro {

// One line with the size needed and the size the terminal has, in as many
// words as its width allows, so that neither size is ever cut off.
std::string SizeMessage(int columns, int rows);

// Where R, which asks the terminal to resize its window, stands.
enum class ResizeKey {
  NotOffered,  // the terminal is not known to act on the request
  Offered,
  Asked,    // pressed; the new size has not come yet
  Refused,  // pressed, and no new size came
};

struct SizeAdvice {
  bool insideTmux = false;  // its status line takes a row of the window
  ResizeKey resize = ResizeKey::NotOffered;
  bool menuWaits = false;  // F9 leaves from the menu behind the message
};

// The whole message: the line above, then how to get to 80x25 in a player's
// words, wrapped to the width. Keys do nothing else while it is shown but
// the ways out it names.
std::vector<std::string> SizeMessageLines(int columns, int rows, const SizeAdvice& advice);

}  // namespace zelvaro
