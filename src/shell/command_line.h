#pragma once
// The command line, read before the terminal is touched: play (with or
// without the coach), or answer on stdout and stderr and end.
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "shell/coach.h"
#include "shell/machine.h"

namespace zelvaro {

// What the command line asks for, the weaker first: of several, the
// strongest is done (help before a refusal, a refusal before version,
// version before the odds, the odds before the games' list, that before a
// poker chart, that before a hand's analysis, and that before the record).
enum class CommandAction { Play, Record, Analyze, Chart, Games, Odds, Version, Refuse, Help };

struct CommandLine {
  CommandAction action = CommandAction::Play;
  bool coach = false;
  bool warn = false;  // implies the coach
  bool drill = false;  // implies the coach
  bool count = false;  // implies the coach
  bool countDrill = false;  // implies the coach
  std::string refused;  // the first argument not understood
  std::string refusal;  // why, when it is not an unknown argument
  std::string game;     // --game's text, read by the machine; empty: the classic one
  int coins = 5;        // --coins, for --analyze
  std::string analyze;  // --analyze's cards, as typed
  int tier = 3;         // --chart's tier, 1 (shortest) to 3
  double warnAbove = kDefaultWarnAbove;  // --warn-above's cost per coin
  bool lesson = false;  // implies the coach
  std::string rules;    // --rules's text, read by the blackjack machine; empty: classic
};

// The arguments after the program's name, read as GNU tools read them:
// short options may be combined ("-ch"), "--" ends the options, and the
// game takes no other arguments. An unknown argument anywhere refuses the
// whole line, unless help is asked for too.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments);
CommandLine ParseCommandLine(int argc, const char* const* argv);

// An argument as it can be shown safely: control codes would act on the
// terminal, so they show as "?".
std::string Printable(std::string_view text);

// Answers what needs no terminal and gives the exit status; nothing when
// the game is to be played or the record printed (which reads the disk).
std::optional<int> AnswerWithoutTerminal(const CommandLine& command, const Machines& machines, std::ostream& out,
                                         std::ostream& err);

}  // namespace zelvaro
