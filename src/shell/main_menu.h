#pragma once
// Start-up, the main menu with its language choice, and leaving the program.
#include <array>
#include <functional>

#include "shell/console.h"
#include "shell/machines.h"
#include "shell/session.h"

namespace zelvaro {

inline constexpr const char* kVersionText = "4.10s";

// Prepares keyboard and screen and loads the built-in tables.
GameTables StartUp(Console& con, Session& session);
// Never returns: the run ends by ExitProgram (or "S" at a file error).
[[noreturn]] void MainMenuLoop(Console& con, Session& session, const GameTables& tables);
// The four entries behind F1..F4 (and F5..F8 in Spanish): poker, keno,
// blackjack, the chart. The loop above runs the real machines.
using MenuEntry = std::function<void(Console&, Session&, const GameTables&)>;
using MenuEntries = std::array<MenuEntry, 4>;
const MenuEntries& Machines();
[[noreturn]] void MainMenuLoop(Console& con, Session& session, const GameTables& tables,
                               const MenuEntries& entries);
// The menu's choice for a key: 1..8 an entry, 9 leave (F9, and Esc), 0 a key
// the menu ignores. Only the key's last character counts, so ";" is F1.
int MenuChoiceOf(const Key& key);
void DrawMainMenu(Console& con);
[[noreturn]] void ExitProgram(Console& con);

// The whole program on the given platform; the exit status. The session
// (its coach switched on or not) outlives the run for the summary.
int RunZelvaro(Ports ports, Session& session);
// The same on a console and session of the caller's, which may watch them.
int RunZelvaro(Console& con, Session& session);

}  // namespace zelvaro
