// The yardstick for the start-up figure: the least a program can do to show
// the game's main menu with ncursesw (the same texts and colours, drawn once)
// and wait for F9. Its time to a complete screen is what the game's time to
// the menu is set against.
#include <clocale>

#define NCURSES_NOMACROS
#include <curses.h>

namespace {

struct Line {
  int row, column;
  const char* text;
  short pair;  // 1 white on blue, 2 yellow on blue, 3 light green on blue
};

constexpr Line kMenu[] = {
    {1, 37, "Zelvaro", 1},
    {3, 13, "The following games are all very close approximations of", 1},
    {4, 13, "The Video Poker, Blackjack and Keno machines as found on", 1},
    {5, 13, "the Strip and Downtown Las Vegas. We hope you enjoy them", 1},
    {6, 13, "and that your luck is improved by practicing with them.", 1},
    {9, 21, "English                        Espanol", 1},
    {10, 21, "Ingles                         Spanish", 1},
    {12, 23, "[F1]       Video Poker        [F5]", 2},
    {14, 23, "[F2]       Video Keno         [F6]", 2},
    {16, 23, "[F3]     Video Blackjack      [F7]", 2},
    {18, 23, "[F4]    Blackjack Strategy    [F8]", 2},
    {20, 36, "[F9] Exit", 2},
    {22, 17, "All numeric entries may be made from the keypad", 1},
    {25, 34, "Version 4.10s", 3},
};

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  keypad(stdscr, TRUE);
  curs_set(0);
  start_color();
  init_pair(1, COLOR_WHITE, COLOR_BLUE);
  init_pair(2, COLOR_YELLOW, COLOR_BLUE);
  init_pair(3, COLOR_GREEN, COLOR_BLUE);
  bkgd(COLOR_PAIR(1));
  erase();
  for (const Line& line : kMenu) {
    attr_t bold = line.pair == 1 ? 0 : A_BOLD;
    attrset(COLOR_PAIR(line.pair) | bold);
    mvaddstr(line.row - 1, line.column - 1, line.text);
  }
  refresh();
  while (getch() != KEY_F(9)) {
  }
  endwin();
  return 0;
}
