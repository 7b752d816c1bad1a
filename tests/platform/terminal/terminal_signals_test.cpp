#include "platform/terminal/terminal_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>

namespace zelvaro {
namespace {

// The child's pipe, for the handler installed before the game's.
int gReportFd = -1;

void EarlierHandler(int, siginfo_t*, void*) {
  ssize_t ignored = write(gReportFd, "[earlier handler]", 17);
  (void)ignored;
  _exit(42);
}

// A write to an unmapped page: a fault the kernel raises.
void Fault() {
  volatile std::uintptr_t address = 16;  // hidden from the compiler's checks
  *reinterpret_cast<volatile int*>(address) = 1;
}

struct Outcome {
  std::string written;  // what reached the "terminal", in order
  int status = 0;
};

// In a child: a handler is there before the game's (as a sanitizer's is),
// the game installs its own, then `crash` runs.
template <typename Crash>
Outcome RunChild(Crash crash) {
  int out[2];
  EXPECT_EQ(pipe(out), 0);
  pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    gReportFd = out[1];
    struct sigaction earlier {};
    earlier.sa_sigaction = EarlierHandler;
    earlier.sa_flags = SA_SIGINFO;
    sigemptyset(&earlier.sa_mask);
    sigaction(SIGSEGV, &earlier, nullptr);
    InstallSignalHandlers(out[1], "[restore]", termios{}, -1);
    crash();
    _exit(0);
  }
  close(out[1]);
  Outcome outcome;
  char buf[256];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) outcome.written.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  waitpid(child, &outcome.status, 0);
  return outcome;
}

TEST(CrashSignals, AFaultReachesTheEarlierHandlerOnceTheTerminalIsBack) {
  Outcome outcome = RunChild(Fault);
  EXPECT_EQ(outcome.written, "[restore][earlier handler]");
  ASSERT_TRUE(WIFEXITED(outcome.status));
  EXPECT_EQ(WEXITSTATUS(outcome.status), 42);
}

TEST(CrashSignals, TheSignalSentFromOutsideOnlyEndsTheProcess) {
  Outcome outcome = RunChild([] { kill(getpid(), SIGSEGV); });
  EXPECT_EQ(outcome.written, "[restore]");
  ASSERT_TRUE(WIFSIGNALED(outcome.status));
  EXPECT_EQ(WTERMSIG(outcome.status), SIGSEGV);
}

TEST(CrashSignals, RemovingTheHandlersPutsTheEarlierOneBack) {
  Outcome outcome = RunChild([] {
    RemoveSignalHandlers();
    Fault();
  });
  EXPECT_EQ(outcome.written, "[earlier handler]");
}

}  // namespace
}  // namespace zelvaro
