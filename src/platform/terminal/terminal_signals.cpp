#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <vector>

#include "platform/posix/pending_file.h"

namespace zelvaro {
namespace {

// What the handlers use; written before they are installed, read only after.
int gTtyFd = -1;
int gPipe[2] = {-1, -1};
int gStderrFd = -1;
char gRestore[512];
std::size_t gRestoreLength = 0;
termios gModes;
volatile sig_atomic_t gRestored = 0;

// Every signal whose default action ends the process, so that none of them
// leaves the terminal raw.
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP,    SIGINT,  SIGQUIT, SIGUSR1, SIGUSR2,
                                  SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS, SIGTRAP};
constexpr int kEventSignals[] = {SIGWINCH, SIGTSTP, SIGCONT};

alignas(16) char gAltStack[64 * 1024];

// The crash handlers found at start (a sanitizer's, say): called once the
// terminal is back, so their report is not lost.
struct sigaction gPreviousCrash[std::size(kCrashSignals)];

void WriteAll(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;
    p += w;
    n -= static_cast<std::size_t>(w);
  }
}

void RestoreFromHandler() {
  if (gRestored) return;
  gRestored = 1;
  WriteAll(gTtyFd, gRestore, gRestoreLength);
  tcsetattr(gTtyFd, TCSANOW, &gModes);
  if (gStderrFd >= 0) dup2(gStderrFd, STDERR_FILENO);
}

void OnEnding(int sig) {
  int saved = errno;
  RemovePendingFileFromHandler();
  RestoreFromHandler();
  signal(sig, SIG_DFL);
  raise(sig);  // delivered with the default action once the handler returns
  errno = saved;
}

struct sigaction& PreviousCrash(int sig) {
  std::size_t i = 0;
  while (i + 1 < std::size(kCrashSignals) && kCrashSignals[i] != sig) ++i;
  return gPreviousCrash[i];
}

// A fault the kernel raised (si_code > 0) goes on to the handler from before;
// the same signal sent by kill or raise only ends the process, as any ending
// signal does.
void OnCrash(int sig, siginfo_t* info, void* context) {
  RemovePendingFileFromHandler();
  RestoreFromHandler();
  const struct sigaction& previous = PreviousCrash(sig);
  if (info->si_code > 0 && (previous.sa_flags & SA_SIGINFO)) return previous.sa_sigaction(sig, info, context);
  if (info->si_code > 0 && previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
    return previous.sa_handler(sig);
  }
  signal(sig, SIG_DFL);
  raise(sig);
}

void OnEvent(int sig) {
  int saved = errno;
  char c = static_cast<char>(sig == SIGWINCH  ? SignalEvent::Resize
                             : sig == SIGTSTP ? SignalEvent::Suspend
                                              : SignalEvent::Continue);
  ssize_t ignored = write(gPipe[1], &c, 1);
  (void)ignored;
  errno = saved;
}

void Handle(int sig, void (*handler)(int), int flags) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = flags;
  sigaction(sig, &sa, nullptr);
}

void HandleCrash(int sig, int flags) {
  struct sigaction sa {};
  sa.sa_sigaction = OnCrash;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_SIGINFO | flags;
  struct sigaction previous {};
  sigaction(sig, &sa, &previous);
  if (previous.sa_sigaction != OnCrash) PreviousCrash(sig) = previous;  // not ours from a first call
}

// Non-blocking: a handler must never wait on a full pipe.
bool OpenEventPipe() {
  if (pipe(gPipe) != 0) return false;
  for (int fd : gPipe) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0 || fcntl(fd, F_SETFD, FD_CLOEXEC) != 0) {
      for (int& end : gPipe) {
        close(end);
        end = -1;
      }
      return false;
    }
  }
  return true;
}

}  // namespace

void SetRestoreBytes(const std::string& restore) {
  // No handler may see half of it.
  EndingSignalsBlocked blocked;
  gRestoreLength = std::min(restore.size(), sizeof gRestore);
  std::memcpy(gRestore, restore.data(), gRestoreLength);
}

int InstallSignalHandlers(int ttyFd, std::string restore, const termios& modes, int stderrFd) {
  // A second call replaces what installed handlers use: none may see half.
  EndingSignalsBlocked blocked;
  gTtyFd = ttyFd;
  gStderrFd = stderrFd;
  gModes = modes;
  SetRestoreBytes(restore);
  gRestored = 0;
  if (gPipe[0] < 0 && !OpenEventPipe()) return -1;
  // A stack overflow can still restore; without the stack, only it cannot.
  stack_t stack{};
  stack.ss_sp = gAltStack;
  stack.ss_size = sizeof gAltStack;
  const bool altStack = sigaltstack(&stack, nullptr) == 0;

  for (int sig : kEndingSignals) Handle(sig, OnEnding, 0);
  for (int sig : kCrashSignals) HandleCrash(sig, altStack ? SA_ONSTACK : 0);
  for (int sig : kEventSignals) Handle(sig, OnEvent, SA_RESTART);
  return gPipe[0];
}

void RemoveSignalHandlers() {
  for (int sig : kEndingSignals) signal(sig, SIG_DFL);
  for (int sig : kCrashSignals) sigaction(sig, &PreviousCrash(sig), nullptr);
  for (int sig : kEventSignals) signal(sig, SIG_DFL);
}

void StopForSuspend() {
  signal(SIGTSTP, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);  // stops here until SIGCONT
  Handle(SIGTSTP, OnEvent, SA_RESTART);
}

EndingSignalsBlocked::EndingSignalsBlocked() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kEndingSignals) sigaddset(&set, sig);
  sigprocmask(SIG_BLOCK, &set, &old_);
}

EndingSignalsBlocked::~EndingSignalsBlocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

}  // namespace zelvaro
