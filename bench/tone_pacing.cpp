/*
 * Times two fixed tone sequences against the sum of their durations, in two halves that run in
 * separate processes. The parent half makes a temporary directory, starts the given program in a
 * pseudo-terminal and waits for it to exit. The child half plays the sequences on a real terminal
 * and writes its figures to a text file, the only channel for results between the two. The parent
 * reads that file only after an exit status of 0.
 */
#include "tone_pacing.h"

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "e2e/pty_session.h"
#include "platform/terminal/terminal.h"
#include "platform/sound/tone_clock.h"

namespace zelvaro::bench {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Plays tones as the console does: the screen is presented before each one.
class Player {
 public:
  Player(Terminal& terminal, ToneClock& clock) : terminal_(terminal), clock_(clock) {
    for (auto& row : screen_.cells) row.fill(Cell{' ', 0x1f});
    state_.cursorShown = false;
    state_.border = 1;
  }
  void Mark(int row, int column, char ch, std::uint8_t attr) {
    screen_.at(row, column) = Cell{static_cast<std::uint8_t>(ch), attr};
  }
  // Drawing happens inside the timed span but is not in the expected sum, so its cost shows up in
  // the measured figure.
  void Tone(int hertz, int ms) {
    terminal_.Present(screen_, state_);
    clock_.Tone(hertz, ms);
  }
  double TimedMs(const std::function<void()>& sequence) {
    const auto start = SteadyClock::now();
    sequence();
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
  }

 private:
  Terminal& terminal_;
  ToneClock& clock_;
  Screen screen_;
  ScreenState state_;
};

}  // namespace

int PlayToneSequences(const std::string& outPath) {
  std::vector<PacingFigure> figures;
  {
    Terminal terminal;
    ToneClock clock(terminal);
    Player player(terminal, clock);

    // A count of 100 coins: each coin shows the new balance, then sounds
    // 880 Hz and 660 Hz for 50 units each.
    const double count = player.TimedMs([&] {
      for (int coin = 1; coin <= 100; ++coin) {
        std::string shown = std::to_string(coin);
        // The balance only grows, so each number covers the last one without clearing; 100 fills
        // columns 71 to 73.
        for (std::size_t i = 0; i < shown.size(); ++i) player.Mark(16, 71 + static_cast<int>(i), shown[i], 0x1f);
        player.Tone(880, 50);
        player.Tone(660, 50);
      }
    });
    figures.push_back({"count of 100 coins (200 tones)", 100 * (50 + 50), count});

    // A reveal of 20 numbers with 5 hits: a hit sounds 660 Hz then marks and
    // sounds 880 Hz, a miss marks and sounds 880 Hz, 100 units each.
    const double reveal = player.TimedMs([&] {
      for (int k = 0; k < 20; ++k) {
        // True for k = 2, 6, 10, 14 and 18, the 5 hits that the expected sum below counts on.
        const bool hit = k % 4 == 2;
        if (hit) player.Tone(660, 100);
        // Ten marks to a row: k = 13 lands on row 4, column 20.
        player.Mark(2 + 2 * (k / 10), 5 * (k % 10 + 1), 'X', hit ? 0x6e : 0x5e);
        player.Tone(880, 100);
      }
    });
    // 15 misses of one tone and 5 hits of two: 2500 ms.
    figures.push_back({"keno reveal, 20 numbers, 5 hits", 15 * 100 + 5 * 200, reveal});
    terminal.Restore();
  }
  std::ofstream out(outPath);
  // The name goes last because it contains spaces; the reader takes the rest of the line as the
  // name.
  for (const PacingFigure& f : figures) out << f.expectedMs << ' ' << f.measuredMs << ' ' << f.what << '\n';
  return out ? 0 : 1;
}

std::vector<PacingFigure> MeasureToneClock(const std::string& self, std::string& error) {
  using namespace std::chrono_literals;
  std::string dir = (std::filesystem::temp_directory_path() / "zelvaro-bench-XXXXXX").string();
  // Replaces the X's in place, so `dir` holds the real path from here on.
  if (!mkdtemp(dir.data())) {
    error = "no temporary directory";
    return {};
  }
  const std::string outPath = dir + "/tones.txt";
  e2e::PtyOptions options;
  options.argv = {self, "--play-tones", outPath};
  options.workDir = dir;
  std::vector<PacingFigure> figures;
  {
    e2e::PtySession player(options);
    const std::optional<int> status = player.WaitExit(60000ms);
    // An empty status, meaning the wait ran out, also compares unequal to 0 and lands here.
    if (status != 0) {
      error = status ? "the tone player ended with status " + std::to_string(*status)
                     : std::string("the tone player did not end in time");
      std::error_code ignored;
      std::filesystem::remove_all(dir, ignored);
      return figures;
    }
  }
  std::ifstream in(outPath);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    PacingFigure f;
    fields >> f.expectedMs >> f.measuredMs;
    std::getline(fields >> std::ws, f.what);
    if (fields || !f.what.empty()) figures.push_back(f);
  }
  if (figures.empty()) error = "the tone player wrote no figures";
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return figures;
}

}  // namespace zelvaro::bench
