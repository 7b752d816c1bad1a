/*
 * Follows a game's emulated screen and counts what changed between reads, and takes CPU and memory
 * figures from /proc. WaitFor, WaitForTextAt, Settle and Idle all read through Pump, which hands
 * over to Compare, so the counters and the yardstick encoders see the same screens. Reading the
 * session directly in between would merge several steps into one.
 */
#include "screen_watch.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zelvaro::bench {
namespace {

bool SameCell(const e2e::CellInfo& a, const e2e::CellInfo& b) {
  // An empty cell and a blank look alike.
  const char32_t ca = a.ch == 0 ? U' ' : a.ch, cb = b.ch == 0 ? U' ' : b.ch;
  return ca == cb && a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink &&
         a.reverse == b.reverse && a.underline == b.underline;
}

}  // namespace

ScreenWatch::ScreenWatch(e2e::PtySession& game, const std::string& minimalFor) : game_(game) {
  if (!minimalFor.empty()) {
    minimal_.emplace(minimalFor);
    least_.emplace(minimalFor, MinimalOutput::Kind::Least);
  }
  // The screen as it stands is the starting point, so cells already drawn do not count as changes.
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) shown_[(r - 1) * 80 + (c - 1)] = game_.Cell(r, c);
  }
}

void ScreenWatch::Compare() {
  const std::size_t now = game_.Output().size();
  // No new output means no new screen, so an empty wait adds neither a read nor a comparison.
  if (now == seenBytes_) return;
  seenBytes_ = now;
  ++reads_;
  if (minimal_) minimal_->Update(game_);
  if (least_) least_->Update(game_);
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      e2e::CellInfo cell = game_.Cell(r, c);
      e2e::CellInfo& old = shown_[(r - 1) * 80 + (c - 1)];
      if (!SameCell(cell, old)) {
        // A cell rewritten several times within one read counts once, and not at all if it ends up
        // looking as before.
        ++cellChanges_;
        old = cell;
      }
    }
  }
}

void ScreenWatch::Pump(Millis timeout) {
  game_.Pump(timeout);
  Compare();
}

bool ScreenWatch::WaitFor(const std::function<bool()>& condition, Millis timeout) {
  const auto deadline = SteadyClock::now() + timeout;
  for (;;) {
    // Output already waiting is taken in before the first test, so even a zero timeout sees the
    // current screen.
    Pump();
    if (condition()) return true;
    const auto left = std::chrono::duration_cast<Millis>(deadline - SteadyClock::now());
    if (left <= Millis(0) || game_.WaitExit(Millis(0))) return false;  // WaitExit reaps an ended game
    Pump(std::min(left, Millis(20)));
    if (condition()) return true;
  }
}

bool ScreenWatch::WaitForTextAt(int row, int col, const std::string& utf8, Millis timeout) {
  int length = 0;
  // Counts characters, not bytes, by leaving out UTF-8 continuation bytes: "é" is two bytes but
  // adds one column.
  for (unsigned char c : utf8) length += (c & 0xC0) != 0x80;
  return WaitFor([&] { return game_.Text(row, col, length) == utf8; }, timeout);
}

bool ScreenWatch::Settle(Millis quiet, Millis timeout) {
  const auto deadline = SteadyClock::now() + timeout;
  for (;;) {
    const std::size_t before = game_.Output().size();
    Pump(quiet);
    // Quiet means that a whole wait added no bytes. The deadline is looked at only after new
    // output.
    if (game_.Output().size() == before) return true;
    if (SteadyClock::now() >= deadline) return false;
  }
}

void ScreenWatch::Idle(Millis time) {
  const auto deadline = SteadyClock::now() + time;
  for (auto now = SteadyClock::now(); now < deadline; now = SteadyClock::now()) {
    // The cast drops fractions: with 0.4 ms left it gives 0, and the extra millisecond keeps the
    // loop from spinning without waiting.
    Pump(std::chrono::duration_cast<Millis>(deadline - now) + Millis(1));
  }
}

CpuUse ReadCpuUse(pid_t pid) {
  CpuUse use;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The process name may itself hold blanks and brackets, so fields are counted from the last
  // closing one; two characters on begins field 3.
  const std::size_t close = line.rfind(')');
  if (close != std::string::npos && close + 2 < line.size()) {
    std::istringstream fields(line.substr(close + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i) fields >> skip;  // state .. cmajflt
    long utime = 0, stime = 0;
    fields >> utime >> stime;
    use.ticks = utime + stime;
  }
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream sched(task.path() / "schedstat");
    long long ns = 0;
    // The first readable thread replaces the -1, so a true total of 0 stays distinct from no
    // figure.
    if (sched >> ns) use.nanos = (use.nanos < 0 ? 0 : use.nanos) + ns;
  }
  return use;
}

long StatusKilobytes(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // The field needs its colon, since the number is read from right behind it: "VmHWM:   5120 kB"
    // gives 5120.
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
  }
  return -1;
}

CpuFigure MeasureIdleCpu(ScreenWatch& watch, Millis time) {
  const pid_t pid = watch.game().Pid();
  const CpuUse before = ReadCpuUse(pid);
  const auto start = SteadyClock::now();
  watch.Idle(time);
  const CpuUse after = ReadCpuUse(pid);
  // Divides by the time that really passed, as Idle can run over. At 100 ticks a second, 10 ticks
  // in 5 s make 2 percent.
  const double seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
  CpuFigure figure;
  figure.tickPercent = 100.0 * static_cast<double>(after.ticks - before.ticks) /
                       static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
  if (before.nanos >= 0 && after.nanos >= 0) {
    figure.nanoPercent = 100.0 * static_cast<double>(after.nanos - before.nanos) / 1e9 / seconds;
  }
  return figure;
}

}  // namespace zelvaro::bench
