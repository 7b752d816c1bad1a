#include "shell/command_line.h"

#include <vector>

#include "shell/main_menu.h"
#include "odds_report.h"

namespace zelvaro {
namespace {

constexpr std::string_view kUsage =
    "Usage: zelvaro [--coach]\n"
    "       zelvaro --odds | --help | --version\n"
    "\n"
    "Video Poker, Video Keno, Video Blackjack and a Blackjack Strategy chart\n"
    "on an 80x25 terminal, in English and in Spanish.\n"
    "\n"
    "  -c, --coach    play with the coach: the best hold in Video Poker on the\n"
    "                 space bar, what a weaker poker hold or blackjack play cost,\n"
    "                 the return of the keno spots picked, and a summary of the\n"
    "                 session when the game ends\n"
    "      --odds     print every machine's return and the odds of its pays\n"
    "  -h, --help     print this text\n"
    "      --version  print the name and version\n";

// The argument as it can be shown safely: control codes would act on the
// terminal, so they show as "?".
std::string Printable(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return shown;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine command;
  bool odds = false, help = false, version = false;
  for (std::string_view argument : arguments) {
    if (argument == "--coach" || argument == "-c") {
      command.coach = true;
    } else if (argument == "--odds") {
      odds = true;
    } else if (argument == "--help" || argument == "-h") {
      help = true;
    } else if (argument == "--version") {
      version = true;
    } else {
      command.action = CommandAction::Refuse;
      command.refused = argument;
      return command;
    }
  }
  command.action = help      ? CommandAction::Help
                   : version ? CommandAction::Version
                   : odds    ? CommandAction::Odds
                             : CommandAction::Play;
  return command;
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  std::vector<std::string_view> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return ParseCommandLine(arguments);
}

std::optional<int> AnswerWithoutTerminal(const CommandLine& command, std::ostream& out, std::ostream& err) {
  switch (command.action) {
    case CommandAction::Play:
      return std::nullopt;
    case CommandAction::Help:
      out << kUsage;
      break;
    case CommandAction::Version:
      out << "zelvaro " << kVersionText << '\n';
      break;
    case CommandAction::Odds:
      WriteOddsReport(out);
      break;
    case CommandAction::Refuse:
      err << "zelvaro: unknown argument '" << Printable(command.refused) << "'; see zelvaro --help\n";
      return 2;
  }
  out.flush();
  return out ? 0 : 1;
}

}  // namespace zelvaro
