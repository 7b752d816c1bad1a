#pragma once
// What a sound output plays: the game's tones from the queue, rendered into
// the buffers the device asks for, each placed so that it is heard a
// constant latency after the game scheduled it (see OutputTimeline). Also
// says when the output may pause (nothing to play for a while, or the game
// rests) and when it must play again (a tone is due). Used by the device
// thread only, apart from the queue and the rest flag.
#include <atomic>
#include <chrono>
#include <cstdint>

#include "platform/sound/output_timeline.h"
#include "platform/sound/tone_queue.h"
#include "platform/sound/tone_synth.h"
#include "platform/posix/waiter.h"

namespace zelvaro {

class SoundFeed {
 public:
  static constexpr int kRate = 48000;
  // From the game's schedule to the speaker. It covers a carried start (a
  // tone handed over that long after its start is still heard whole) and the
  // device's own buffer.
  static constexpr auto kLatency = std::chrono::milliseconds(30);
  // A stream with nothing to play this long is paused.
  static constexpr auto kIdleAfter = std::chrono::seconds(3);

  SoundFeed(ToneQueue& queue, MonoTime epoch) : queue_(queue), epoch_(epoch), synth_(kRate), timeline_(kRate) {}

  // Fills `frames` samples whose first is heard `untilHeard` from now.
  void Fill(float* out, unsigned long frames, std::chrono::nanoseconds untilHeard);

  // The stream was emptied and paused; the next Fill places anew.
  void Restart() { timeline_.Restart(); }
  // A tone waits to be played.
  bool Wanted() const { return synth_.Upcoming(queue_).has_value(); }
  // Nothing sounds, and nothing has for a while, or the game rests.
  bool Idle(MonoTime now) const;

  void Rest(bool resting) { resting_.store(resting, std::memory_order_relaxed); }

  std::int64_t SampleAt(MonoTime t) const;

 private:
  ToneQueue& queue_;
  const MonoTime epoch_;
  ToneSynth synth_;
  OutputTimeline timeline_;
  std::int64_t lastSound_ = 0;  // timeline sample of the last frame that sounded
  std::int64_t next_ = 0;       // timeline sample after the last buffer
  std::atomic<bool> resting_{false};
};

}  // namespace zelvaro
