// Starts the game in a pseudo-terminal, lets it wait at the menu for five
// seconds and prints the CPU it used meanwhile as a percentage of one core.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "e2e/pty_session.h"

namespace {

// User plus system time in clock ticks, from /proc/PID/stat.
long CpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(in, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string skip;
  for (int i = 3; i < 14; ++i) fields >> skip;  // state .. cmajflt
  long utime = 0, stime = 0;
  fields >> utime >> stime;
  return utime + stime;
}

// Nanoseconds on a CPU, from /proc/PID/schedstat where the kernel has it.
long long CpuNanos(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = -1;
  in >> ns;
  return in ? ns : -1;
}

}  // namespace

int main() {
  using namespace std::chrono_literals;
  zelvaro::e2e::PtySession game;
  if (!game.WaitForText("Version 4.10s", 5000ms) || !game.Settle()) {
    std::fprintf(stderr, "the menu did not show\n%s", game.Dump().c_str());
    return 1;
  }
  constexpr double kSeconds = 5.0;
  long ticks = CpuTicks(game.Pid());
  long long nanos = CpuNanos(game.Pid());
  auto start = std::chrono::steady_clock::now();
  game.Pump(std::chrono::milliseconds(static_cast<int>(kSeconds * 1000)));
  std::this_thread::sleep_until(start + std::chrono::milliseconds(static_cast<int>(kSeconds * 1000)));
  long usedTicks = CpuTicks(game.Pid()) - ticks;
  long long usedNanos = nanos >= 0 ? CpuNanos(game.Pid()) - nanos : -1;
  double percent = 100.0 * usedTicks / sysconf(_SC_CLK_TCK) / kSeconds;
  std::printf("idle CPU at the menu over %.0f s: %.2f%% of one core", kSeconds, percent);
  if (usedNanos >= 0) std::printf(" (scheduler: %.4f%%)", 100.0 * usedNanos / 1e9 / kSeconds);
  std::printf("\n");
  game.Send("\x1b");
  game.WaitExit();
  return 0;
}
