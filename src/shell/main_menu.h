#pragma once
// Start-up, the main menu with its language choice, and leaving the program.
#include <array>
#include <functional>

#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

inline constexpr const char* kVersionText = "4.10s";

// What start-up runs while "Loading....Please Wait" shows: the loading of
// the machines' tables.
using LoadTables = std::function<void()>;
// The four entries behind F1..F4 (and F5..F8 in Spanish), each run in the
// session's language until the player leaves it.
using MenuEntry = std::function<void(Console&, Session&)>;
using MenuEntries = std::array<MenuEntry, 4>;

// Prepares keyboard and screen and loads the tables.
void StartUp(Console& con, Session& session, const LoadTables& loadTables);
// Never returns: the run ends by ExitProgram (or "S" at a file error).
[[noreturn]] void MainMenuLoop(Console& con, Session& session, const MenuEntries& entries);
// The menu's choice for a key: 1..8 an entry, 9 leave (F9, and Esc), 0 a key
// the menu ignores. Only the key's last character counts, so ";" is F1.
int MenuChoiceOf(const Key& key);
void DrawMainMenu(Console& con);
[[noreturn]] void ExitProgram(Console& con);

// Start-up, then the menu until the player leaves; the exit status.
int RunMenu(Console& con, Session& session, const LoadTables& loadTables, const MenuEntries& entries);

}  // namespace zelvaro
