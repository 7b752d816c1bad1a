/*
 * Turns the program's arguments into a CommandLine and answers the requests that need no terminal.
 * One table of options drives both halves: parsing looks a name up and calls its row's function,
 * and the usage text is built from the same rows. Requests are ranked, so the strongest wins
 * whatever the order of the arguments. The caller parses first, then passes the result to
 * AnswerWithoutTerminal, which gives an exit status, or nothing when the caller has to go on.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <vector>

#include "shell/odds_report.h"

namespace zelvaro {
namespace {

// One option: its names, what it does to the command line, and its lines
// of the usage text. A new option is one more row.
struct Option {
  std::string_view longName;  // without the "--"
  char shortName;             // 0: none
  // Also called by ChangesPlay on a blank CommandLine while the usage is built, so it must do
  // nothing beyond changing its argument.
  void (*apply)(CommandLine&);
  // Usage copies up to each '\n'; text after the last one would be dropped.
  std::string_view help;  // its lines, each ended by '\n'
};

// Relies on the enum running from weakest to strongest: --record and --odds together end as Odds
// in either order.
void Ask(CommandLine& command, CommandAction action) { command.action = std::max(command.action, action); }

constexpr Option kOptions[] = {
    {"coach", 'c', [](CommandLine& c) { c.coach = true; },
     "play with the coach: the best hold in Video Poker on the\n"
     "space bar, what a weaker poker hold or blackjack play cost,\n"
     "the return of the keno spots picked, and a summary of the\n"
     "session when the game ends; \"?\" ranks the plays of a poker\n"
     "hand or a blackjack decision by their values\n"},
    {"warn", 0,
     [](CommandLine& c) {
       c.coach = true;
       c.warn = true;
     },
     "the coach, and a warning before a poker hold or blackjack\n"
     "play worse than the best, or keno spots picked twice\n"},
    {"drill", 0, [](CommandLine& c) { c.coach = c.warn = c.drill = true; },
     "the coach with its warning, dealing your recorded\n"
     "mistakes again until each is played right twice running,\n"
     "then close calls; no credits are loaded or stored\n"},
    {"record", 0, [](CommandLine& c) { Ask(c, CommandAction::Record); },
     "print the coach's record: lifetime figures, the last\n"
     "session against them, the ten costliest mistakes (kept\n"
     "in $XDG_DATA_HOME/zelvaro/record)\n"},
    {"odds", 0, [](CommandLine& c) { Ask(c, CommandAction::Odds); },
     "print every machine's return and the odds of its pays\n"},
    {"help", 'h', [](CommandLine& c) { Ask(c, CommandAction::Help); }, "print this text\n"},
    {"version", 0, [](CommandLine& c) { Ask(c, CommandAction::Version); }, "print the name and version\n"},
};

// Options that only change how the game is played, as against those that
// answer without playing.
bool ChangesPlay(const Option& option) {
  // The option is tried on a fresh command line: --warn sets only flags and leaves Play, --odds
  // moves the action. So a new row needs no mark to say which kind it is.
  CommandLine command;
  option.apply(command);
  return command.action == CommandAction::Play;
}

std::string Usage() {
  std::string usage = "Usage: zelvaro";
  std::string answers;
  for (const Option& option : kOptions) {
    if (ChangesPlay(option)) {
      usage += " [--" + std::string(option.longName) + "]";
    } else {
      answers += (answers.empty() ? "--" : " | --") + std::string(option.longName);
    }
  }
  usage += "\n       zelvaro " + answers + "\n\n";
  usage +=
      "Video Poker, Video Keno, Video Blackjack and a Blackjack Strategy chart\n"
      "on an 80x25 terminal, in English and in Spanish. The keys of every\n"
      "machine are in the manual page: man 6 zelvaro.\n\n";
  constexpr std::size_t kHelpColumn = 17;
  for (const Option& option : kOptions) {
    // Six blanks are as wide as "  -c, ", so long names line up with or without a short one.
    std::string names = option.shortName ? std::string("  -") + option.shortName + ", " : std::string(6, ' ');
    names += "--" + std::string(option.longName);
    // "  -h, --help" has 12 characters and is padded to 17; a name too long for the column still
    // gets one blank before its help.
    names.resize(std::max(kHelpColumn, names.size() + 1), ' ');
    std::string_view help = option.help;
    for (std::size_t end; (end = help.find('\n')) != std::string_view::npos; help.remove_prefix(end + 1)) {
      usage += names + std::string(help.substr(0, end + 1));
      names.assign(kHelpColumn, ' ');
    }
  }
  return usage;
}

const Option* FindLong(std::string_view name) {
  for (const Option& option : kOptions) {
    if (name == option.longName) return &option;
  }
  return nullptr;
}

const Option* FindShort(char name) {
  for (const Option& option : kOptions) {
    // Without the test for 0, a NUL character would match the first row that has no short name.
    if (option.shortName != 0 && name == option.shortName) return &option;
  }
  return nullptr;
}

// The first argument not understood is the one the refusal names.
void Refuse(CommandLine& command, std::string_view argument) {
  // Must come before Ask, which raises the action to Refuse and so shuts out later arguments.
  // After --help nothing is kept, as the help is printed instead.
  if (command.action < CommandAction::Refuse) command.refused = argument;
  Ask(command, CommandAction::Refuse);
}

// The argument as it can be shown safely: control codes would act on the
// terminal, so they show as "?".
std::string Printable(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    // The cast keeps the bytes of UTF-8 characters, negative where char is signed, from passing as
    // control codes.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return shown;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine command;
  bool options = true;
  for (std::string_view argument : arguments) {
    // Only the first "--" ends the options. What follows, a second "--" included, falls to the
    // last branch and is refused, as is a lone "-".
    if (options && argument == "--") {
      options = false;
    } else if (options && argument.size() > 2 && argument.substr(0, 2) == "--") {
      const Option* option = FindLong(argument.substr(2));
      option ? option->apply(command) : Refuse(command, argument);
    } else if (options && argument.size() > 1 && argument[0] == '-') {
      // Letters are applied one by one: "-cx" turns the coach on, then refuses "-x".
      for (char name : argument.substr(1)) {
        const Option* option = FindShort(name);
        option ? option->apply(command) : Refuse(command, std::string{'-', name});
      }
    } else {
      Refuse(command, argument);
    }
  }
  return command;
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  std::vector<std::string_view> arguments;
  // Starts at 1 to pass over the program's name.
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return ParseCommandLine(arguments);
}

std::optional<int> AnswerWithoutTerminal(const CommandLine& command, const Machines& machines, std::ostream& out,
                                         std::ostream& err) {
  switch (command.action) {
    case CommandAction::Play:
    case CommandAction::Record:
      return std::nullopt;
    case CommandAction::Help:
      out << Usage();
      break;
    case CommandAction::Version:
      out << "zelvaro " << kVersionText << '\n';
      break;
    case CommandAction::Odds:
      WriteOddsReport(out, machines);
      break;
    case CommandAction::Refuse:
      err << "zelvaro: unknown argument '" << Printable(command.refused) << "'; see zelvaro --help\n";
      return 2;
  }
  // Flushed before the test, so that a write failing only now, as on a full disk, still gives
  // status 1.
  out.flush();
  return out ? 0 : 1;
}

}  // namespace zelvaro
