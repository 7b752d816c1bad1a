#pragma once
// The main menu as the player sees it: each line's place, attribute and
// text; every other cell is blank.
#include <cstdint>

namespace zelvaro::menu_screen {

struct MenuLine {
  int row, column;
  std::uint8_t attr;
  const char* text;
};

inline constexpr MenuLine kMenuLines[] = {
    {1, 37, 0x1d, "Zelvaro"},
    {3, 13, 0x1f, "The following games are all very close approximations of"},
    {4, 13, 0x1f, "The Video Poker, Blackjack and Keno machines as found on"},
    {5, 13, 0x1f, "the Strip and Downtown Las Vegas. We hope you enjoy them"},
    {6, 13, 0x1f, "and that your luck is improved by practicing with them."},
    {9, 21, 0x1f, "English                        Espanol"},
    {10, 21, 0x1f, "Ingles                         Spanish"},
    {12, 23, 0x1e, "[F1]       Video Poker        [F5]"},
    {14, 23, 0x1b, "[F2]       Video Keno         [F6]"},
    {16, 23, 0x1d, "[F3]     Video Blackjack      [F7]"},
    {18, 23, 0x1a, "[F4]    Blackjack Strategy    [F8]"},
    {20, 36, 0x1f, "[F9] Exit"},
    {22, 17, 0x1f, "All numeric entries may be made from the keypad"},
    {25, 34, 0x1a, "Version 4.10s"},
};

}  // namespace zelvaro::menu_screen
