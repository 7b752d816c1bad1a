#pragma once
// Start-up, the main menu with its language choice, and leaving the program.
#include "shell/console.h"
#include "shell/machines.h"
#include "shell/session.h"

namespace zelvaro {

inline constexpr const char* kVersionText = "4.10s";

// Prepares keyboard and screen and loads the built-in tables.
GameTables StartUp(Console& con, Session& session);
// Never returns: the run ends by ExitProgram (or "S" at a file error).
[[noreturn]] void MainMenuLoop(Console& con, Session& session, const GameTables& tables);
void DrawMainMenu(Console& con);
[[noreturn]] void ExitProgram(Console& con);

// The whole program on the given platform; the exit status.
int RunZelvaro(Ports ports);
// The same on a console and session of the caller's, which may watch them.
int RunZelvaro(Console& con, Session& session);

}  // namespace zelvaro
