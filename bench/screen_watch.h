#pragma once
// Drives a game in a pseudo-terminal for the benchmarks: every read of its
// output is followed by a look at the whole emulated screen, so the cells
// that changed between two reads are counted (the least any program could
// have sent). Also the process figures read from /proc.
#include <sys/types.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "e2e/pty_session.h"
#include "minimal_output.h"

namespace zelvaro::bench {

using SteadyClock = std::chrono::steady_clock;
using e2e::Millis;

class ScreenWatch {
 public:
  // With a terminal type, the yardstick encoders follow every screen too.
  explicit ScreenWatch(e2e::PtySession& game, const std::string& minimalFor = "");

  // Reads what the game wrote, waiting at most `timeout` for the first byte.
  void Pump(Millis timeout = Millis(0));
  // True as soon as the condition holds; false on timeout.
  bool WaitFor(const std::function<bool()>& condition, Millis timeout);
  bool WaitForTextAt(int row, int col, const std::string& utf8, Millis timeout);
  // Until the game has written nothing for `quiet`.
  bool Settle(Millis quiet = Millis(60), Millis timeout = Millis(5000));
  // Keeps reading for the whole time.
  void Idle(Millis time);

  e2e::PtySession& game() { return game_; }
  long long cellChanges() const { return cellChanges_; }
  long long reads() const { return reads_; }
  long long minimalBytes() const { return minimal_ ? minimal_->bytes() : -1; }
  long long leastBytes() const { return least_ ? least_->bytes() : -1; }

 private:
  void Compare();

  e2e::PtySession& game_;
  std::size_t seenBytes_ = 0;
  long long cellChanges_ = 0;
  long long reads_ = 0;
  std::array<e2e::CellInfo, 25 * 80> shown_{};
  std::optional<MinimalOutput> minimal_;
  std::optional<MinimalOutput> least_;
};

// User plus system time of a process, every thread of it: clock ticks from
// /proc/PID/stat (threads that ended included) and nanoseconds summed over
// /proc/PID/task/*/schedstat (-1 where the kernel has none).
struct CpuUse {
  long ticks = 0;
  long long nanos = -1;
};
CpuUse ReadCpuUse(pid_t pid);

// A "VmHWM:"-style field of /proc/PID/status in kB, -1 when not there.
long StatusKilobytes(pid_t pid, const std::string& field);

// The share of one core the game used while it sat for `time`, from the
// scheduler's nanoseconds where there are any, else from clock ticks.
struct CpuFigure {
  double tickPercent = 0;
  double nanoPercent = -1;
};
CpuFigure MeasureIdleCpu(ScreenWatch& watch, Millis time);

}  // namespace zelvaro::bench
