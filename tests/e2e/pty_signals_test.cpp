// The terminal is given back however the game ends, and a suspend from
// outside stops it cleanly and redraws on continue.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/terminal_restored.h"

namespace zelvaro::e2e {
namespace {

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

std::string ThreadFile(pid_t pid, pid_t tid, const char* name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/" + name);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<pid_t> ThreadsOf(pid_t pid) {
  std::vector<pid_t> threads;
  if (DIR* dir = opendir(("/proc/" + std::to_string(pid) + "/task").c_str())) {
    while (dirent* entry = readdir(dir)) {
      if (entry->d_name[0] != '.') threads.push_back(std::atoi(entry->d_name));
    }
    closedir(dir);
  }
  return threads;
}

// The signals a thread blocks, from its SigBlk line: signal n is bit n - 1.
std::uint64_t BlockedSignals(pid_t pid, pid_t tid) {
  const std::string status = ThreadFile(pid, tid, "status");
  const std::size_t at = status.find("SigBlk:");
  return at == std::string::npos ? 0 : std::strtoull(status.c_str() + at + 7, nullptr, 16);
}

bool BlocksEndingSignals(pid_t pid, pid_t tid) {
  const std::uint64_t blocked = BlockedSignals(pid, tid);
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGALRM}) {
    if (!(blocked >> (sig - 1) & 1)) return false;
  }
  return true;
}

// The system call the main thread is blocked in and its first argument;
// -1 when it is in none.
std::pair<long, unsigned long> BlockedIn(pid_t pid) {
  const std::string call = ThreadFile(pid, pid, "syscall");
  const std::size_t space = call.find(' ');
  if (call.empty() || call[0] == 'r' || space == std::string::npos) return {-1, 0};  // "running"
  return {std::strtol(call.c_str(), nullptr, 10), std::strtoul(call.c_str() + space, nullptr, 0)};
}

// With sound on the device thread runs beside the game's (it looks for a
// device even where there is none). An ending signal must neither run its
// handler on that thread, while the game draws on, nor in the middle of a
// screen update: the terminal would get the restore between the update's
// bytes.
TEST(EndingSignalWithSound, WaitsForTheScreenUpdateAndNeverGoesToTheSoundThread) {
  PtyOptions options;
  options.env = {"ZELVARO_SOUND=auto"};
  PtySession s(options);
  ASSERT_TRUE(s.WaitForText("Version 4.10s")) << s.Dump();
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  ASSERT_TRUE(s.WaitFor([&] { return ThreadsOf(s.Pid()).size() >= 2; })) << "no sound thread";
  for (pid_t tid : ThreadsOf(s.Pid())) {
    if (tid != s.Pid()) {
      EXPECT_TRUE(BlocksEndingSignals(s.Pid(), tid)) << "thread " << tid;
    }
  }
  // Nothing is read from here on: each resize redraws the whole screen until
  // the terminal's buffer is full and the game waits inside an update.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool stuck = false;
  for (int resize = 0; !stuck && std::chrono::steady_clock::now() < deadline; ++resize) {
    s.Resize(25 + resize % 2, 80);
    // Until it waits again, for a key or for the terminal to take more.
    for (;;) {
      const auto [call, fd] = BlockedIn(s.Pid());
      stuck = (call == SYS_write || call == SYS_writev) && fd == STDOUT_FILENO;
      if (stuck || call == SYS_ppoll || std::chrono::steady_clock::now() >= deadline) break;
    }
  }
  ASSERT_TRUE(stuck) << "the game never waited inside a screen update";
  EXPECT_TRUE(BlocksEndingSignals(s.Pid(), s.Pid())) << "ending signals open during an update";
  s.Signal(SIGTERM);
  EXPECT_EQ(s.WaitExit(), 128 + SIGTERM);  // reads again: the update ends, then the signal
  ExpectRestored(s);
}

TEST(Suspend, StopsWithTheTerminalRestoredAndRedrawsOnContinue) {
  PtySession s;
  ASSERT_TRUE(s.WaitForText("Version 4.10s"));
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  s.Signal(SIGTSTP);
  // Stopped, it has done all it does before it stops: the screen left, then
  // the modes put back.
  ASSERT_TRUE(s.WaitFor([&] { return s.ProcessState() == 'T'; })) << "not stopped";
  ASSERT_TRUE(s.WaitFor([&] { return !s.AltScreen(); })) << "did not leave the screen";
  ExpectRestored(s);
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
