#pragma once
// Where on the tone timeline each buffer that the device asks for begins, so
// that every tone is heard the same time after the game scheduled it: the
// first of a session, the first after a silence and every later one.
//
// The device asks for samples at its own pace and clock. The timeline runs
// on the monotonic clock. A buffer is placed so that its end lies a margin
// behind "now" at the times the device asks soonest; that placement is
// measured once the device's start-up burst is over, and kept: drift between
// the two clocks is taken back where nothing sounds, or a sample at a time
// inside a tone, and at once only after the device stalled.
#include <cstdint>
#include <limits>
#include <optional>

#include "shell/platform/tone_synth.h"

namespace zelvaro {

class OutputTimeline {
 public:
  explicit OutputTimeline(int rate);

  // The device asks for `frames` when the timeline is at `now`; returns the
  // timeline sample of the buffer's first frame, or nothing while the
  // placement is still being measured (the buffer is then silence).
  std::optional<std::int64_t> Place(std::int64_t now, unsigned long frames, const ToneSynth& synth);

  bool Measured() const { return measured_; }

 private:
  static constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();

  void Shift(std::int64_t samples);
  std::int64_t Ms(double ms) const { return static_cast<std::int64_t>(ms * rate_ / 1000); }

  int rate_;
  std::int64_t rendered_ = 0;  // frames given to the device so far
  std::int64_t offset_ = 0;    // timeline sample of frame 0
  std::int64_t firstAsk_ = kNone;
  std::int64_t lastAsk_ = kNone;
  std::int64_t maxLead_ = kNone;
  bool measured_ = false;
  std::int64_t windowStart_ = 0;
  std::int64_t windowMax_ = kNone;
  std::int64_t pending_ = 0;  // a shift to make where nothing sounds
};

}  // namespace zelvaro
