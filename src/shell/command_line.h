#pragma once
// The command line, read before the terminal is touched: play (with or
// without the coach), or answer on stdout and stderr and end.
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace zelvaro {

enum class CommandAction { Play, Odds, Help, Version, Refuse };

struct CommandLine {
  CommandAction action = CommandAction::Play;
  bool coach = false;
  std::string refused;  // the first argument not understood
};

// The arguments after the program's name. An unknown argument anywhere
// refuses the whole line; otherwise help comes before version, version
// before the odds, and the odds before play.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);
CommandLine ParseCommandLine(int argc, const char* const* argv);

// Answers what needs no terminal and gives the exit status; nothing when
// the game is to be played.
std::optional<int> AnswerWithoutTerminal(const CommandLine& command, std::ostream& out, std::ostream& err);

}  // namespace zelvaro
