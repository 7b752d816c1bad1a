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
  double readyMs = 0;          // from start-up to the game's stream on the server
};

// Throws std::runtime_error when the server or the game fails. The
// recorder's latency says whether another low-latency client shares the
// output (5 ms) or the game is alone on it (a large one).
SoundFigure MeasureSound(const std::string& gamePath, int recorderMs);

// The game waiting at its menu for `seconds` with a sound server running:
// CPU of every thread of the game and of the server, the output's state at
// the end, and whether a tone right after is heard whole.
struct IdleSoundFigure {
  double gameCpuPercent = 0, serverCpuPercent = 0;
  std::string sinkState;
  bool wholeAfter = false;
  std::string heard;
};
IdleSoundFigure MeasureIdleSound(const std::string& gamePath, int seconds);

}  // namespace zelvaro::bench
