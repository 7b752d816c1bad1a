// The command line of the built game: options answered without a terminal,
// and an unknown argument that leaves the terminal as it was.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "e2e/pty_session.h"

namespace zelvaro::e2e {
namespace {

struct Piped {
  int status = -1;
  std::string out;
};

// The game with stdout a pipe, stdin /dev/null and no TERM at all.
Piped RunPiped(const std::string& arguments) {
  const std::string command = "env -u TERM " + std::string(ZELVARO_BINARY) + " " + arguments + " </dev/null 2>&1";
  Piped run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(CommandLineEndToEnd, OptionsAnswerWithoutATerminal) {
  const Piped odds = RunPiped("--odds");
  EXPECT_EQ(odds.status, 0);
  EXPECT_NE(odds.out.find("Video Keno"), std::string::npos) << odds.out;
  EXPECT_EQ(odds.out.find('\x1b'), std::string::npos);

  const Piped version = RunPiped("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "zelvaro 4.10s\n");

  struct Case {
    const char* arguments;
    int status;
    const char* start;
  };
  // Short options combine, help beats an unknown argument, "--" ends the
  // options (what follows it is no option, so it is refused).
  for (const Case& c : {Case{"--help", 0, "Usage: zelvaro"}, Case{"-h", 0, "Usage: zelvaro"},
                        Case{"--nope -ch", 0, "Usage: zelvaro"},
                        Case{"-- -c --help", 2, "zelvaro: unknown argument '-c'; see zelvaro --help\n"}}) {
    const Piped run = RunPiped(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_EQ(run.out.rfind(c.start, 0), 0u) << run.out;
  }

  const Piped unknown = RunPiped("--nope");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "zelvaro: unknown argument '--nope'; see zelvaro --help\n");
}

TEST(CommandLineEndToEnd, WithoutATerminalItSaysWhichStreamIsNotOne) {
  const Piped neither = RunPiped("");
  EXPECT_EQ(neither.status, 1);
  EXPECT_EQ(neither.out,
            "zelvaro: it needs a terminal, and neither its standard input nor its standard output is one\n");
  struct Case {
    const char* redirect;
    const char* message;
  };
  for (const Case& c : {Case{"</dev/null", "zelvaro: it needs a terminal, and its standard input is not one\r\n"},
                        Case{">/dev/null", "zelvaro: it needs a terminal, and its standard output is not one\r\n"}}) {
    PtyOptions options;
    options.argv = {"/bin/sh", "-c", std::string("exec ") + ZELVARO_BINARY + " " + c.redirect};
    PtySession s(options);
    EXPECT_EQ(s.WaitExit(), 1) << c.redirect;
    EXPECT_EQ(s.Output(), c.message);
  }
}

TEST(CommandLineEndToEnd, AnUnknownArgumentLeavesTheTerminalUntouched) {
  PtyOptions options;
  options.argv = {ZELVARO_BINARY, "--coach", "--bogus"};
  PtySession s(options);
  EXPECT_EQ(s.WaitExit(), 2);
  // Only the message reached the terminal: no mode, screen or keypad change.
  EXPECT_EQ(s.Output(), "zelvaro: unknown argument '--bogus'; see zelvaro --help\r\n");
  EXPECT_TRUE(s.TerminalCooked());
  EXPECT_FALSE(s.AltScreen());
}

// Rules that cannot be read stop a game that would be played, before the
// terminal is touched.
TEST(CommandLineEndToEnd, RulesThatCannotBeReadLeaveTheTerminalUntouched) {
  PtyOptions options;
  options.argv = {ZELVARO_BINARY, "--rules", "six-deck,splits=9", "--coach"};
  PtySession s(options);
  EXPECT_EQ(s.WaitExit(), 2);
  EXPECT_EQ(s.Output(), "zelvaro: rules option 'splits=9' cannot be read; see zelvaro --rules list\r\n");
  EXPECT_TRUE(s.TerminalCooked());
  EXPECT_FALSE(s.AltScreen());
}

}  // namespace
}  // namespace zelvaro::e2e
