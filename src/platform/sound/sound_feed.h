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
#include <deque>
#include <optional>
#include <vector>

#include "platform/sound/output_timeline.h"
#include "platform/sound/tone_queue.h"
#include "platform/sound/tone_synth.h"
#include "platform/posix/waiter.h"

namespace zelvaro {

class SoundFeed {
 public:
  static constexpr int kRate = 48000;
  // From the game's schedule to the speaker, at least. It covers a carried
  // start (a tone handed over that long after its start is still heard
  // whole) and the buffer of a device of the usual kind; a slower device
  // makes it longer (Follow).
  static constexpr auto kLatency = std::chrono::milliseconds(30);
  // A stream with nothing to play this long is paused.
  static constexpr auto kIdleAfter = std::chrono::seconds(3);

  SoundFeed(ToneQueue& queue, MonoTime epoch) : queue_(queue), epoch_(epoch), synth_(kRate), timeline_(kRate) {}

  // Fills `frames` samples, which follow those filled so far in the device's
  // buffer, the first heard `untilHeard` from now.
  void Fill(float* out, unsigned long frames, std::chrono::nanoseconds untilHeard);
  // Where the next Fill goes in the device's buffer, in frames since the
  // device began.
  std::int64_t Written() const { return written_; }

  // A device whose buffer is written ahead: the tones queued since, rendered
  // into the frames filled already that they change, from frame `from` on
  // (the first the device has not taken yet) to the end of what was filled.
  // `out` then holds them and the frame where they begin is returned;
  // nothing when no filled frame changes.
  std::optional<std::int64_t> Rewrite(std::int64_t from, std::vector<float>& out);

  // The stream was paused; the next Fill places anew, at frame `at` of the
  // device's buffer.
  void Restart(std::int64_t at = 0);
  // A tone waits to be played, or to be heard.
  bool Wanted() const;
  // Nothing sounds, and nothing has for a while, or the game rests.
  bool Idle(MonoTime now) const;

  void Rest(bool resting) { resting_.store(resting, std::memory_order_relaxed); }

  // The device says the least latency at which a tone handed over now is
  // still heard whole (a wireless headset holds 200 ms). Tones are then that
  // late and a little more, or kLatency where that is more: it grows at once
  // when the device needs it, and comes down only where the device begins
  // anew (after a Restart) and needs far less, so that tones are all equally
  // late.
  void Follow(std::chrono::nanoseconds least);
  std::chrono::nanoseconds Latency() const { return latency_; }

  std::int64_t SampleAt(MonoTime t) const;

 private:
  // A stretch of the device's buffer and the timeline samples it holds.
  struct Stretch {
    std::int64_t at = 0;     // device frame
    std::int64_t first = 0;  // timeline sample
    std::int64_t frames = 0;
  };
  void Keep(std::int64_t at, std::int64_t first, std::int64_t frames);
  std::int64_t TimelineAt(std::int64_t at) const;
  std::optional<std::int64_t> FrameOf(std::int64_t sample) const;
  void Drop(std::int64_t before);

  ToneQueue& queue_;
  const MonoTime epoch_;
  ToneSynth synth_;
  OutputTimeline timeline_;
  std::int64_t lastSound_ = 0;  // timeline sample of the last frame that sounded
  std::int64_t next_ = 0;       // timeline sample after the last buffer
  std::int64_t written_ = 0;    // device frame after the last buffer
  std::deque<Stretch> filled_;  // what the device may not have played yet
  std::chrono::nanoseconds latency_ = kLatency;
  std::atomic<bool> resting_{false};
};

}  // namespace zelvaro
