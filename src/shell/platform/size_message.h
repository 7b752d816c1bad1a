#pragma once
// What a terminal too small for the 80x25 screen shows instead.
#include <string>

namespace zelvaro {

// One line with the size needed and the size the terminal has, in as many
// words as its width allows, so that neither size is ever cut off.
std::string SizeMessage(int columns, int rows);

}  // namespace zelvaro
