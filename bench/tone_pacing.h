#pragma once
// The tone clock on its own: the exact tone sequences of a pay-out count and
// of a keno reveal, played on the real terminal's wait loop with the sound
// off, timed against the sum of their durations.
#include <string>
#include <vector>

namespace zelvaro::bench {

struct PacingFigure {
  std::string what;
  double expectedMs = 0;
  double measuredMs = 0;
};

// Runs in a terminal (the benchmark starts it in a pseudo-terminal); writes
// one "expected measured what" line per sequence to `outPath`. Exit status 0
// on success.
int PlayToneSequences(const std::string& outPath);

// Starts this program in a pseudo-terminal to play them and reads the figures.
std::vector<PacingFigure> MeasureToneClock(const std::string& self, std::string& error);

}  // namespace zelvaro::bench
