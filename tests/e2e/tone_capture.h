#pragma once
// What a captured sound stream holds, as tones: runs of sound (no silence
// inside them) split where the pitch changes, with sample-exact edges.
//
// A run starts and ends where the level crosses half the full level; the
// point where one pitch gives way to another is found from the square
// wave's edges around it (the wave runs on unbroken through a change, so
// the half-cycle that holds the change tells where it lies).
#include <string>
#include <vector>

namespace zelvaro::e2e {

struct CapturedTone {
  double hertz = 0;             // measured
  int nominal = 0;              // the pitch it was taken for
  double start = 0, end = 0;    // in samples of the capture
};

struct CapturedRun {
  double start = 0, end = 0;    // in samples of the capture
  std::vector<CapturedTone> tones;
  double lowestLevel = 0;       // the lowest level inside, away from the fades, of full
};

// Runs of sound in `samples` (mono, `rate`), each tone taken for the nearest
// of `pitches` (a half-cycle within 3 % of one).
std::vector<CapturedRun> FindRuns(const std::vector<float>& samples, int rate, const std::vector<int>& pitches);

// Runs and tones as text, for failure messages.
std::string Describe(const std::vector<CapturedRun>& runs, int rate);

}  // namespace zelvaro::e2e
