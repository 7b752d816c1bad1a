#pragma once
// The game's sound as a player hears it: a private PulseAudio server's sink
// is recorded while the game plays keno picks (after silences of various
// lengths, the first of the session among them) and a reveal; the tones in
// the recording are timed against their durations and their starts.
#include <string>

namespace zelvaro::bench {

struct SoundFigure {
  int tones = 0;               // tones timed (a run of one pitch counts once)
  double maxErrorMs = 0;       // the largest error of a tone's duration
  double meanErrorMs = 0;      // the mean of the errors' sizes
  double latencySpreadMs = 0;  // largest minus smallest start offset
  int picks = 0;               // picks whose start offsets were compared
};

// Throws std::runtime_error when the server or the game fails.
SoundFigure MeasureSound(const std::string& gamePath);

}  // namespace zelvaro::bench
