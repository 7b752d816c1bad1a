/*
 * Turns the program's arguments into a CommandLine and answers the requests that need neither a
 * game nor a machine's own report. The table kOptions drives both halves: ParseCommandLine looks
 * up its rows and runs them, and Usage builds the help text from the same rows. Options either set
 * flags or raise the command's action, and the first refusal is kept while parsing goes on.
 * AnswerWithoutTerminal then acts on the finished command, returning an exit status or nothing
 * when the caller has to carry on.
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
  // Run by the parser for an option without a value. For one with a value it serves only ActionOf,
  // which needs to know where the usage text lists it, so it must ask for the same action as
  // `take`. Short names always run `apply`, so an option with a value should have none.
  void (*apply)(CommandLine&);
  std::string_view help;  // its lines, each ended by '\n'
  // An option that takes a value ("--game ID" or "--game=ID"): its name in
  // the usage text, and what it does with it.
  std::string_view valueName = {};
  // Null marks an option without a value; the parser and the usage text both go by this.
  void (*take)(CommandLine&, std::string_view) = nullptr;
};

// The action can only rise, so the order of the values in CommandAction decides which request
// wins, whatever the order of the arguments.
void Ask(CommandLine& command, CommandAction action) { command.action = std::max(command.action, action); }

// The first refusal is the one the message names.
void RefuseWhy(CommandLine& command, std::string why) {
  // The text must be stored before Ask raises the action, since the test relies on no refusal
  // having been made yet.
  if (command.action < CommandAction::Refuse) command.refusal = std::move(why);
  Ask(command, CommandAction::Refuse);
}

// "0.005", "1", "0": a cost per coin, at most ten coins; nothing for
// anything else (a sign, an exponent, a comma).
std::optional<double> CostPerCoin(std::string_view text) {
  // For "0.005" the scale falls to 0.1, 0.01 and 0.001, and the 5 adds 5 * 0.001. A second point
  // matches no branch and is refused. Digits on one side of the point are enough, so ".5" and "5."
  // are read, but "." alone is not.
  double whole = 0, fraction = 0, scale = 1;
  bool digits = false, point = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      if (point) {
        scale /= 10;
        fraction += (c - '0') * scale;
      } else {
        whole = whole * 10 + (c - '0');
      }
      // Tested after every digit, so a long run of digits stops early instead of growing without
      // limit.
      if (whole > 10) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  return whole + fraction;
}

// The order of rows matters beyond looks: in the usage line the first row asking for Analyze or
// Chart stands bare and later ones go in brackets, so "analyze" must precede "coins" and "chart"
// must precede "tier".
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
    {"warn-above", 0,
     [](CommandLine& c) {
       c.coach = true;
       c.warn = true;
     },
     "the coach's warning only for a play that costs at least C\n"
     "per coin bet (0.005 if not given: the cheaper ones are\n"
     "minor errors, counted apart in the summary); 0 warns of\n"
     "every play worse than the best\n",
     "C",
     [](CommandLine& c, std::string_view cost) {
       // The parser does not run `apply` when there is a value, so the flags have to be set here
       // again.
       c.coach = c.warn = true;
       const std::optional<double> read = CostPerCoin(cost);
       if (read) {
         c.warnAbove = *read;
       } else {
         RefuseWhy(c, "--warn-above takes a cost per coin such as 0.005, not '" + std::string(cost) + "'");
       }
     }},
    {"lesson", 0, [](CommandLine& c) { c.coach = c.lesson = true; },
     "the coach, and a poker hold worse than the best is not\n"
     "drawn: find the best one; after two wrong tries the\n"
     "chart's line is shown, then the best hold\n"},
    {"drill", 0, [](CommandLine& c) { c.coach = c.warn = c.drill = true; },
     "the coach with its warning, dealing your recorded\n"
     "mistakes again until each is played right twice running,\n"
     "then close calls; no credits are loaded or stored\n"},
    {"count", 0,
     [](CommandLine& c) {
       c.coach = true;
       c.count = true;
     },
     "the coach with card counting practice at Video Blackjack:\n"
     "the Hi-Lo running count asked between rounds, index\n"
     "plays shown with the true count\n"},
    {"count-drill", 0,
     [](CommandLine& c) {
       c.coach = true;
       c.countDrill = true;
     },
     "Video Blackjack deals the shoe card by card at a pace you\n"
     "set, then asks the running count, timed\n"},
    {"record", 0, [](CommandLine& c) { Ask(c, CommandAction::Record); },
     "print the coach's record: lifetime figures, the last\n"
     "session against them, the ten costliest mistakes (kept\n"
     "in $XDG_DATA_HOME/zelvaro/record)\n"},
    {"odds", 0, [](CommandLine& c) { Ask(c, CommandAction::Odds); },
     "print every machine's return and the odds of its pays\n"
     "(with --game, that game's Video Poker section)\n"},
    {"game", 0, [](CommandLine&) {},
     "the Video Poker machine's game: a name from --games, or\n"
     "a table of your own, FAMILY:PAYS (see --games)\n",
     "ID", [](CommandLine& c, std::string_view id) { c.game = id; }},
    {"rules", 0, [](CommandLine&) {},
     "play Video Blackjack by these rules: a preset, or a\n"
     "preset with options (six-deck,h17); --rules list\n"
     "shows them; with --odds, the odds for these rules\n",
     "RULES", [](CommandLine& c, std::string_view rules) { c.rules = rules; }},
    {"games", 0, [](CommandLine& c) { Ask(c, CommandAction::Games); },
     "list the Video Poker games, their tables and the families\n"},
    {"analyze", 0, [](CommandLine& c) { Ask(c, CommandAction::Analyze); },
     "rank the 32 holds of five cards (\"AH KH QH JH 2C\", ten as\n"
     "10 or T, the joker JK) for --game's table and --coins\n",
     "CARDS",
     [](CommandLine& c, std::string_view cards) {
       Ask(c, CommandAction::Analyze);
       c.analyze = cards;
     }},
    {"coins", 0, [](CommandLine& c) { Ask(c, CommandAction::Analyze); },
     "the bet of --analyze, 1 to 5 coins (5 if not given)\n", "N",
     [](CommandLine& c, std::string_view n) {
       // Asking for Analyze here lets the parser notice --coins given without --analyze, which it
       // refuses at the end.
       Ask(c, CommandAction::Analyze);
       if (n.size() == 1 && n[0] >= '1' && n[0] <= '5') {
         c.coins = n[0] - '0';
       } else {
         RefuseWhy(c, "--coins takes 1 to 5, not '" + std::string(n) + "'");
       }
     }},
    {"chart", 0, [](CommandLine& c) { Ask(c, CommandAction::Chart); },
     "print the strategy chart of --game's table at 5 coins,\n"
     "each tier's return played by it and what it costs\n"},
    {"tier", 0, [](CommandLine& c) { Ask(c, CommandAction::Chart); },
     "the chart's tier: 1 (at most 12 lines), 2 (25) or 3 (45,\n"
     "the one printed if not given)\n",
     "N",
     [](CommandLine& c, std::string_view n) {
       Ask(c, CommandAction::Chart);
       if (n.size() == 1 && n[0] >= '1' && n[0] <= '3') {
         c.tier = n[0] - '0';
       } else {
         RefuseWhy(c, "--tier takes 1 to 3, not '" + std::string(n) + "'");
       }
     }},
    {"help", 'h', [](CommandLine& c) { Ask(c, CommandAction::Help); }, "print this text\n"},
    {"version", 0, [](CommandLine& c) { Ask(c, CommandAction::Version); }, "print the name and version\n"},
};

// What an option asks for by itself: to play (only changing how), or an
// answer without playing.
CommandAction ActionOf(const Option& option) {
  // Tries the option on a fresh CommandLine and reads off the action, so the usage text needs no
  // grouping of its own to be kept in step with the table.
  CommandLine command;
  option.apply(command);
  return command.action;
}

std::string Usage() {
  std::string usage = "Usage: zelvaro";
  std::string answers, analysis, chart;
  for (const Option& option : kOptions) {
    const std::string named = "--" + std::string(option.longName) +
                              (option.take ? " " + std::string(option.valueName) : std::string());
    switch (ActionOf(option)) {
      case CommandAction::Play: {
        // Within 78 columns: what does not fit goes on under the first.
        const std::size_t lineStart = usage.rfind('\n') == std::string::npos ? 0 : usage.rfind('\n') + 1;
        // The 3 stands for the blank and the two brackets about to be added. A new line starts
        // with 14 blanks, the length of "Usage: zelvaro", which sets the options under each other.
        if (usage.size() - lineStart + named.size() + 3 > 78) usage += "\n              ";
        usage += " [" + named + "]";
        break;
      }
      case CommandAction::Analyze: analysis += (analysis.empty() ? "" : " [") + named + (analysis.empty() ? "" : "]"); break;
      case CommandAction::Chart: chart += (chart.empty() ? "" : " [") + named + (chart.empty() ? "" : "]"); break;
      default: answers += (answers.empty() ? "" : " | ") + named;
    }
  }
  usage += "\n       zelvaro " + answers + "\n       zelvaro " + analysis + " [--game ID]\n       zelvaro " + chart +
           " [--game ID]\n\n";
  usage +=
      "Video Poker, Video Keno, Video Blackjack and a Blackjack Strategy chart\n"
      "on an 80x25 terminal, in English and in Spanish. The keys of every\n"
      "machine are in the manual page: man 6 zelvaro.\n\n";
  constexpr std::size_t kHelpColumn = 17;
  for (const Option& option : kOptions) {
    // A short name such as "  -c, " takes six columns, and six blanks stand in for a missing one,
    // so the long names line up.
    std::string names = option.shortName ? std::string("  -") + option.shortName + ", " : std::string(6, ' ');
    names += "--" + std::string(option.longName);
    if (option.take) names += " " + std::string(option.valueName);
    // A name of 16 characters still leaves one blank before the help text; at 17 it would touch
    // it. "--warn-above C" comes to 20 with its indent and so gets its own line.
    if (names.size() >= kHelpColumn) {  // a long name stands on a line of its own
      usage += names + "\n";
      names.clear();
    }
    names.resize(kHelpColumn, ' ');
    std::string_view help = option.help;
    // Takes one line at a time, the name before the first and blanks before the rest. Text after
    // the last '\n' would not be printed, hence the rule that every help line ends with one.
    for (std::size_t end; (end = help.find('\n')) != std::string_view::npos; help.remove_prefix(end + 1)) {
      usage += names + std::string(help.substr(0, end + 1));
      names.assign(kHelpColumn, ' ');
    }
  }
  return usage;
}

// Only the full name matches; shortened names are not accepted. Null when there is no such option.
const Option* FindLong(std::string_view name) {
  for (const Option& option : kOptions) {
    if (name == option.longName) return &option;
  }
  return nullptr;
}

const Option* FindShort(char name) {
  for (const Option& option : kOptions) {
    if (option.shortName != 0 && name == option.shortName) return &option;
  }
  return nullptr;
}

// The first argument not understood is the one the refusal names.
void Refuse(CommandLine& command, std::string_view argument) {
  // Leaves `refusal` empty, which is how AnswerWithoutTerminal tells an unknown argument from a
  // refusal with a reason.
  if (command.action < CommandAction::Refuse) command.refused = argument;
  Ask(command, CommandAction::Refuse);
}

}  // namespace

// Arguments are repeated in error messages, where a control byte could act on the terminal, so
// each becomes '?': a tab in "a\tb" gives "a?b". The unsigned cast lets UTF-8 bytes from 0x80 up
// through unchanged.
std::string Printable(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return shown;
}

CommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
  CommandLine command;
  bool options = true;
  const Option* wanting = nullptr;  // the option whose value comes next
  bool moreCards = false;           // the cards of --analyze may come one by one
  bool cardsGiven = false;
  for (std::string_view argument : arguments) {
    // A value that is due is taken whatever it looks like, even if it starts with a dash, so this
    // test must come before all the others.
    if (wanting != nullptr) {
      wanting->take(command, argument);
      moreCards = wanting->longName == "analyze";
      wanting = nullptr;
    } else if (options && argument == "--") {
      // After "--" nothing is an option any more and no cards are awaited, so any further argument
      // is refused.
      options = false;
      moreCards = false;
    } else if (options && argument.size() > 2 && argument.substr(0, 2) == "--") {
      // Without a '=' the length passed is far larger than the text and substr cuts it to the end;
      // "--game=x" gives a length of 6 - 2 = 4, "game".
      const std::string_view name = argument.substr(2, argument.find('=') - 2);
      const Option* option = FindLong(name);
      moreCards = false;
      cardsGiven = cardsGiven || name == "analyze";
      // The second test catches a value given to an option that takes none, as in "--coach=1".
      if (option == nullptr || (option->take == nullptr && name.size() + 2 != argument.size())) {
        Refuse(command, argument);
      } else if (option->take == nullptr) {
        option->apply(command);
      } else if (name.size() + 2 < argument.size()) {
        // The 3 skips the two dashes and the '='. "--game=" therefore hands over an empty value
        // instead of waiting for the next argument.
        option->take(command, argument.substr(name.size() + 3));
        moreCards = option->longName == "analyze";
      } else {
        wanting = option;
      }
    } else if (moreCards && !(options && argument.size() > 1 && argument[0] == '-')) {
      // Loose cards are joined with blanks, so --analyze AH KH QH JH 2C ends up the same as the
      // quoted form.
      command.analyze += " " + std::string(argument);
    } else if (options && argument.size() > 1 && argument[0] == '-') {
      // Letters may share one dash: "-ch" is -c and -h. Unlike long options, these do not end the
      // list of cards.
      for (char name : argument.substr(1)) {
        const Option* option = FindShort(name);
        option ? option->apply(command) : Refuse(command, std::string{'-', name});
      }
    } else {
      Refuse(command, argument);
    }
  }
  if (wanting != nullptr) RefuseWhy(command, "--" + std::string(wanting->longName) + " needs a value");
  // An action still at Analyze without --analyze can only have come from --coins.
  if (command.action == CommandAction::Analyze && !cardsGiven) RefuseWhy(command, "--coins goes with --analyze CARDS");
  return command;
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  std::vector<std::string_view> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return ParseCommandLine(arguments);
}

// Nothing means the caller still has work to do: play, print the record or have the machines
// answer. Otherwise the result is the exit status: 0 for an answer written, 1 when writing failed,
// 2 for a refused command line, whose message goes to `err`.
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
      if (command.refusal.empty()) {
        err << "zelvaro: unknown argument '" << Printable(command.refused) << "'; see zelvaro --help\n";
      } else {
        err << "zelvaro: " << Printable(command.refusal) << "; see zelvaro --help\n";
      }
      return 2;
    case CommandAction::Analyze:
    case CommandAction::Chart:
    case CommandAction::Games:
      return std::nullopt;  // the machines' own answers
  }
  // Flushing first brings out a write error still hidden in the buffer, so that the stream's
  // state, and with it the exit status, can show it.
  out.flush();
  return out ? 0 : 1;
}

}  // namespace zelvaro
