// The terminal is given back however the game ends, and a suspend from
// outside stops it cleanly and redraws on continue.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>

#include "e2e/pty_session.h"

namespace zelvaro::e2e {
namespace {

void ExpectRestored(const PtySession& s) {
  EXPECT_FALSE(s.AltScreen());
  EXPECT_TRUE(s.CursorVisible());
  EXPECT_TRUE(s.PenIsDefault());
  EXPECT_TRUE(s.TerminalCooked());
}

class EndingSignal : public testing::TestWithParam<int> {};

TEST_P(EndingSignal, RestoresTheTerminalAndDiesOfTheSignal) {
  PtySession s;
  ASSERT_TRUE(s.WaitForText("Version 4.10s"));
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  EXPECT_FALSE(s.TerminalCooked());  // raw while the game runs
  s.Signal(GetParam());
  EXPECT_EQ(s.WaitExit(), 128 + GetParam());
  ExpectRestored(s);
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         testing::Values(SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGABRT,
                                         SIGBUS, SIGFPE, SIGILL, SIGUSR1, SIGALRM, SIGXCPU,
                                         SIGXFSZ, SIGSYS),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

TEST(Suspend, StopsWithTheTerminalRestoredAndRedrawsOnContinue) {
  PtySession s;
  ASSERT_TRUE(s.WaitForText("Version 4.10s"));
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  s.Signal(SIGTSTP);
  ASSERT_TRUE(s.WaitFor([&] { return !s.AltScreen(); })) << "did not leave the screen";
  ExpectRestored(s);
  ASSERT_TRUE(s.WaitFor([&] { return s.ProcessState() == 'T'; })) << "not stopped";
  s.Signal(SIGCONT);
  ASSERT_TRUE(s.WaitFor([&] { return s.AltScreen() && s.Contains("Version 4.10s"); }))
      << s.Dump();
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  EXPECT_EQ(s.Attr(12, 23), 0x1e);
  EXPECT_FALSE(s.TerminalCooked());
  s.Send(keys::kEsc);
  EXPECT_EQ(s.WaitExit(), 0);
}

// A job-control shell puts its own modes back while a job is stopped and
// does not give the job its modes again when it continues it.
void CookWhileStopped(pid_t pid) {
  char tty[64] = {};
  std::string link = "/proc/" + std::to_string(pid) + "/fd/0";
  ASSERT_GT(readlink(link.c_str(), tty, sizeof tty - 1), 0);
  int fd = open(tty, O_RDWR | O_NOCTTY);
  ASSERT_GE(fd, 0) << tty;
  termios modes{};
  tcgetattr(fd, &modes);
  modes.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
  modes.c_iflag |= ICRNL;
  tcsetattr(fd, TCSANOW, &modes);
  close(fd);
}

TEST(Continue, AfterAStopFromOutsideTheGameTakesItsModesBack) {
  PtySession s;
  ASSERT_TRUE(s.WaitForText("Version 4.10s"));
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  s.Signal(SIGSTOP);
  ASSERT_TRUE(s.WaitFor([&] { return s.ProcessState() == 'T'; })) << "not stopped";
  CookWhileStopped(s.Pid());
  ASSERT_TRUE(s.TerminalCooked());
  s.Signal(SIGCONT);
  ASSERT_TRUE(s.WaitFor([&] { return !s.TerminalCooked(); })) << "still in the shell's modes";
  s.Send(keys::F(4));
  EXPECT_TRUE(s.WaitForText("H = HIT")) << s.Dump();
}

TEST(Hangup, AClosedTerminalEndsTheGame) {
  PtySession s;
  ASSERT_TRUE(s.WaitForText("Version 4.10s"));
  s.CloseTerminal();
  EXPECT_EQ(s.WaitExit(), 128 + SIGHUP);  // whether the game or its shell notices first
  EXPECT_NE(kill(s.Pid(), 0), 0) << "the game still runs";
}

TEST(Keys, TypedUtf8AndKeypadReachTheGame) {
  // The chart returns on any key: a key the game cannot take (a Chinese
  // character) must be dropped, one it can ("ñ") must arrive.
  PtySession s;
  ASSERT_TRUE(s.WaitForText("Version 4.10s"));
  s.Send(keys::F(4));
  ASSERT_TRUE(s.WaitForText("H = HIT"));
  s.Send("\xe4\xb8\xad");
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  EXPECT_TRUE(s.Contains("H = HIT"));
  s.Send("\xc3\xb1");
  EXPECT_TRUE(s.WaitForText("[F1]       Video Poker")) << s.Dump();
}

}  // namespace
}  // namespace zelvaro::e2e
