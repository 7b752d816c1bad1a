// The command line: what each argument asks for, and what is answered
// without a terminal.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "support/command_answer.h"
#include "zelvaro.h"

namespace zelvaro {
namespace {

// The views own no text. The callers here pass string literals, which outlive the call, so a
// result that still points into an argument stays readable.
CommandLine Parse(std::vector<std::string_view> arguments) { return ParseCommandLine(arguments); }

// Where a row asks for several things, one action comes out: Odds replaces Record, Version
// replaces Odds, a refusal replaces Version, and Help holds even between two bad arguments. The
// flags are kept beside the action, so "--odds", "--version", "-c" answers Version with the coach
// still on.
TEST(CommandLine, EachArgumentAndTheirCombinations) {
  struct Case {
    std::vector<std::string_view> arguments;
    CommandAction action;
    bool coach;
    // The first argument not understood, kept even where Help wins: "--nope", "-h", "--bad" gives
    // "--nope". From a group of short options only the bad letter is named, with its own dash, and
    // the letters before it still count: "-cx" turns the coach on and refuses "-x".
    std::string refused;
    bool warn = false;
    bool drill = false;
  };
  const Case cases[] = {
      {{}, CommandAction::Play, false, ""},
      {{"--coach"}, CommandAction::Play, true, ""},
      {{"-c"}, CommandAction::Play, true, ""},
      {{"--drill"}, CommandAction::Play, true, "", true, true},  // the coach with its warning
      {{"--record"}, CommandAction::Record, false, ""},
      {{"--record", "--odds"}, CommandAction::Odds, false, ""},
      {{"--drill", "--record"}, CommandAction::Record, true, "", true, true},
      {{"--record", "-h"}, CommandAction::Help, false, ""},
      {{"--odds"}, CommandAction::Odds, false, ""},
      {{"--help"}, CommandAction::Help, false, ""},
      {{"-h"}, CommandAction::Help, false, ""},
      {{"--version"}, CommandAction::Version, false, ""},
      {{"--odds", "--version", "-c"}, CommandAction::Version, true, ""},
      {{"--version", "-h"}, CommandAction::Help, false, ""},
      {{"-x"}, CommandAction::Refuse, false, "-x"},
      {{"--coach", "odds", "--help"}, CommandAction::Help, true, "odds"},  // help beats a refusal
      {{"--nope", "-h", "--bad"}, CommandAction::Help, false, "--nope"},
      {{"--COACH"}, CommandAction::Refuse, false, "--COACH"},
      {{"--coach=yes"}, CommandAction::Refuse, false, "--coach=yes"},
      {{"--version", "-x"}, CommandAction::Refuse, false, "-x"},
      {{""}, CommandAction::Refuse, false, ""},
      {{"-"}, CommandAction::Refuse, false, "-"},
      // Short options combined; the letter not understood is named.
      {{"-ch"}, CommandAction::Help, true, ""},
      {{"-cx"}, CommandAction::Refuse, true, "-x"},
      {{"-xy", "-z"}, CommandAction::Refuse, false, "-x"},
      // "--" ends the options: what follows is an argument the game does not take.
      {{"-c", "--"}, CommandAction::Play, true, ""},
      {{"--", "-c"}, CommandAction::Refuse, false, "-c"},
      {{"--", "--help"}, CommandAction::Refuse, false, "--help"},
      {{"--", "--"}, CommandAction::Refuse, false, "--"},
      {{"--warn"}, CommandAction::Play, true, "", true},  // the warning is the coach's
      {{"-c", "--warn"}, CommandAction::Play, true, "", true},
      {{"--warn", "--odds"}, CommandAction::Odds, true, "", true},
      {{"-w"}, CommandAction::Refuse, false, "-w"},
  };
  for (const Case& c : cases) {
    const CommandLine command = Parse(c.arguments);
    // An empty row has no arguments[0] to read, hence the test. Rows that begin with the same
    // argument share a label.
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : std::string(c.arguments[0]));
    EXPECT_EQ(command.action, c.action);
    EXPECT_EQ(command.coach, c.coach);
    EXPECT_EQ(command.warn, c.warn);
    EXPECT_EQ(command.drill, c.drill);
    EXPECT_EQ(command.refused, c.refused);
  }
}

TEST(CommandLine, ArgvSkipsTheProgramName) {
  const char* argv[] = {"zelvaro", "-c", nullptr};
  EXPECT_TRUE(ParseCommandLine(2, argv).coach);
  // "--odds" stands in the program name's place with a count of 1, so a parser that read index 0
  // would give Odds instead of Play.
  const char* alone[] = {"--odds", nullptr};
  EXPECT_EQ(ParseCommandLine(1, alone).action, CommandAction::Play);
}

using testing::Answer;
using testing::AnswerFor;

TEST(CommandLine, AnswersOnStdoutWithStatusZero) {
  // No status, as against status 0, marks a command line with nothing to answer: both of these
  // parse to Play.
  EXPECT_EQ(AnswerFor({}).status, std::nullopt);
  EXPECT_EQ(AnswerFor({"-c"}).status, std::nullopt);

  const Answer version = AnswerFor({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "zelvaro 4.10s\n");
  EXPECT_EQ(version.err, "");

  const Answer help = AnswerFor({"-h"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  // Searching backwards from position 0 can match only at the very start, so this asks for a
  // prefix.
  EXPECT_EQ(help.out.rfind("Usage: zelvaro", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("man 6 zelvaro"), std::string::npos) << help.out;
  // Help beats an argument not understood, as GNU tools do.
  const Answer helped = AnswerFor({"--colour", "--help"});
  EXPECT_EQ(helped.status, 0);
  EXPECT_EQ(helped.err, "");
  EXPECT_EQ(helped.out, help.out);
  for (const char* option : {"--coach", "-c", "--warn", "--odds", "--help", "-h", "--version"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }

  const Answer odds = AnswerFor({"--odds"});
  EXPECT_EQ(odds.status, 0);
  EXPECT_EQ(odds.err, "");
  for (const char* section : {"Video Poker", "Video Keno", "Video Blackjack"}) {
    EXPECT_NE(odds.out.find(section), std::string::npos) << section;
  }
  std::istringstream lines(odds.out);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;  // fits a terminal
}

TEST(CommandLine, AnUnknownArgumentIsOneLineOnStderrWithStatusTwo) {
  // The good "-c" changes nothing in the answer: stdout stays empty and the line names only the
  // argument refused.
  const Answer a = AnswerFor({"-c", "--colour"});
  EXPECT_EQ(a.status, 2);
  EXPECT_EQ(a.out, "");
  EXPECT_EQ(a.err, "zelvaro: unknown argument '--colour'; see zelvaro --help\n");
  // Control codes in the argument would act on the terminal that shows it.
  EXPECT_EQ(AnswerFor({"\x1b[2J\n"}).err, "zelvaro: unknown argument '?[2J?'; see zelvaro --help\n");
}

TEST(CommandLine, AFailedWriteOfTheAnswerIsAFailure) {
  std::ostringstream out, err;
  // With badbit set beforehand, whatever is written to out fails. Status 1 keeps a lost answer
  // apart from 0, an answer given, and 2, an argument refused.
  out.setstate(std::ios::badbit);
  EXPECT_EQ(AnswerCommandLine(Parse({"--help"}), out, err), 1);
}

// --warn-above takes a cost per coin and brings the warning; --lesson the
// coach. What is not a cost is refused in one line.
TEST(CommandLine, TheWarningsThresholdAndTheLesson) {
  struct Case {
    std::vector<std::string_view> arguments;
    double warnAbove;
  };
  // The cost may be the next argument or follow "=". Zero is a threshold like the others and must
  // not fall back to the default.
  const Case read[] = {{{"--warn"}, kDefaultWarnAbove},
                       {{"--warn-above", "0.02"}, 0.02},
                       {{"--warn-above=0"}, 0},
                       {{"--warn-above", "1"}, 1},
                       {{"--warn-above", ".5"}, 0.5}};
  for (const Case& c : read) {
    const CommandLine command = Parse(c.arguments);
    EXPECT_EQ(command.action, CommandAction::Play);
    EXPECT_TRUE(command.warn && command.coach);
    EXPECT_DOUBLE_EQ(command.warnAbove, c.warnAbove);
  }
  // A sign, a letter, an exponent, a comma or a second point is refused, and so is "11", a
  // well-formed number that is too large. "-0.1" is still taken as the option's value, not as an
  // option of its own, so the message quotes it.
  for (std::string_view bad : {"-0.1", "x", "", "0.0.1", "1e-3", "0,005", "11"}) {
    std::ostringstream out, err;
    EXPECT_EQ(AnswerCommandLine(Parse({"--warn-above", bad}), out, err), 2) << bad;
    EXPECT_EQ(err.str(), "zelvaro: --warn-above takes a cost per coin such as 0.005, not '" + std::string(bad) +
                             "'; see zelvaro --help\n");
  }
  const CommandLine lesson = Parse({"--lesson"});
  EXPECT_TRUE(lesson.lesson && lesson.coach);
  // The lesson needs the coach but not its warning, unlike "--warn", which sets both.
  EXPECT_FALSE(lesson.warn);
}

}  // namespace
}  // namespace zelvaro
