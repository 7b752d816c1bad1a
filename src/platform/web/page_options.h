#pragma once
// The trainer's settings on the page: the command line's own option words
// ("--coach", "--warn", "--rules six-deck"..., as the page's settings list
// names them), read as the command line is, and taken up by the
// running session as far as it can change mid-game.
#include <string>
#include <vector>

#include "record/record_keeper.h"
#include "shell/command_line.h"
#include "shell/session.h"

namespace zelvaro {

// The page's option words, one a line, as a command line; a line the game
// does not understand leaves every setting off.
CommandLine PageCommandLine(const std::string& words);

// The coach, its warning, its threshold, the lesson and the count follow the
// settings at once; a drill (a balance never loaded or stored) and a count
// drill only while the menu waits, so that no visit changes its kind halfway. The record is the session's while the coach is on.
void TakeUpOptions(const CommandLine& command, Session& session, RecordKeeper* record, bool atMenu);

}  // namespace zelvaro
