/*
 * Runs the program from start-up to its exit status. RunMenu prepares the screen and loads the
 * tables, then the menu loop draws the menu, turns a key into a choice from 1 to 9 and calls the
 * matching entry, which returns when the player leaves it. The loop has no normal exit: leaving,
 * here or at a file error, is a ProgramEnd exception that unwinds to RunMenu. The session carries
 * the chosen language to the entries.
 */
#include "shell/main_menu.h"

namespace zelvaro {
namespace {

constexpr TextAttribute kLoadingAttribute = 0x9e;  // blinking yellow on blue
constexpr TextAttribute kVersionAttribute = 0x1a;  // light green on blue

}  // namespace

void StartUp(Console& con, Session& session, const LoadTables& loadTables) {
  con.ShowCursor(false);
  session.monochromeDisplay = con.DisplayIsMonochrome();
  con.SetNumLock(true);
  con.SetAttribute(kLoadingAttribute);
  con.SetBorder(1);
  con.ClearScreen();
  con.PrintCentred(10, 40, "Loading....Please Wait");
  con.NewLine();
  // Puts the message out before the tables load, as nothing else is presented until loading is
  // over.
  con.Present();
  loadTables();
  con.SetCursor(10, 1);
  con.ClearToEndOfLine();
}

void DrawMainMenu(Console& con) {
  struct Line {
    int row;
    int column;  // 0: centred on column 40
    TextAttribute attribute;
    const char* text;
  };
  static constexpr Line kLines[] = {
      {3, 13, 0x1f, "The following games are all very close approximations of"},
      {4, 13, 0x1f, "The Video Poker, Blackjack and Keno machines as found on"},
      {5, 13, 0x1f, "the Strip and Downtown Las Vegas. We hope you enjoy them"},
      {6, 13, 0x1f, "and that your luck is improved by practicing with them."},
      {9, 0, 0x1f, "English                        Espanol"},
      {10, 0, 0x1f, "Ingles                         Spanish"},
      {12, 0, 0x1e, "[F1]       Video Poker        [F5]"},
      {14, 0, 0x1b, "[F2]       Video Keno         [F6]"},
      {16, 0, 0x1d, "[F3]     Video Blackjack      [F7]"},
      {18, 0, 0x1a, "[F4]    Blackjack Strategy    [F8]"},
      {20, 0, 0x1f, "[F9] Exit"},
      {22, 0, 0x1f, "All numeric entries may be made from the keypad"},
  };
  con.SetAttribute(kTitleAttribute);
  con.PrintCentred(1, 40, "Zelvaro");
  con.NewLine();
  for (const Line& line : kLines) {
    con.SetAttribute(line.attribute);
    if (line.column == 0) {
      con.PrintCentred(line.row, 40, line.text);
    } else {
      con.SetCursor(line.row, line.column);
      con.PrintText(line.text);
    }
  }
  con.SetAttribute(kVersionAttribute);
  con.PrintCentred(25, 40, std::string("Version ") + kVersionText);
}

namespace {

// Each key of the menu with the plain character that chooses the same: only
// a key's last character counts, and the code of ";" is F1's scan code.
struct MenuKey {
  Key key;
  Key sameLastCharacter;
  int choice;
};

constexpr MenuKey kMenuKeys[] = {
    {keys::F1, ';', 1}, {keys::F2, '<', 2}, {keys::F3, '=', 3}, {keys::F4, '>', 4},
    {keys::F5, '?', 5}, {keys::F6, '@', 6}, {keys::F7, 'A', 7}, {keys::F8, 'B', 8},
    {keys::F9, 'C', 9}, {keys::Esc, ExtendedKey(27), 9},
};

}  // namespace

// Both columns of the table are compared, so F6 and a plain @ each give 6; a key in neither gives
// 0, which keeps the menu waiting.
int MenuChoiceOf(const Key& key) {
  for (const MenuKey& k : kMenuKeys) {
    if (key == k.key || key == k.sameLastCharacter) return k.choice;
  }
  return 0;
}

void MainMenuLoop(Console& con, Session& session, const MenuEntries& entries) {
  for (;;) {
    // Set anew on each pass, so a Spanish visit does not carry over to the next choice.
    session.language = kEnglish;
    DrawMainMenu(con);
    int choice = 0;
    con.RestSound();
    while (choice == 0) {
      con.SetAttribute(kTextAttribute);
      con.SetCursor(11, 60);
      // Switched on only around this wait, so that the waits inside an entry do not count as the
      // menu's.
      con.SetMenuWaits(true);
      choice = MenuChoiceOf(con.WaitKey());
      con.SetMenuWaits(false);
    }
    // Must come before the entry is picked: 9 would otherwise count as Spanish and index entry 0.
    if (choice == 9) ExitProgram(con);
    if (choice > 4) session.language = kSpanish;
    session.lastPlayedLanguage = session.language;
    // Choices 5 to 8 fold onto the same four entries: 6 gives (6 - 1) % 4 = 1, the second entry,
    // in Spanish.
    entries[(choice - 1) % 4](con, session);
    con.ClearScreen();
  }
}

// Undoes the keyboard and screen settings of StartUp and closes the console's file, which commits
// one still open for output, before the exception ends the run with status 0.
void ExitProgram(Console& con) {
  con.SetNumLock(false);
  con.SetAttribute(kPlainAttribute);
  con.SetBorder(0);
  con.ShowCursor(true);
  con.ClearScreen();
  con.CloseFiles();
  con.Present();
  throw ProgramEnd{0};
}

int RunMenu(Console& con, Session& session, const LoadTables& loadTables, const MenuEntries& entries) {
  try {
    StartUp(con, session, loadTables);
    MainMenuLoop(con, session, entries);
  } catch (const ProgramEnd& end) {
    // An S at a file error throws without presenting, so the last screen is put out here for both
    // ways of leaving.
    con.Present();
    return end.status;
  }
}

}  // namespace zelvaro
