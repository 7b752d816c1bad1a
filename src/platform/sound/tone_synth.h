#pragma once
// Turns the scheduled tones into samples, the way a PC speaker would sound
// them: a square wave (band-limited, at a modest level), each tone exactly
// its length in samples, tones that meet joined with no gap and the wave
// going on unbroken through a change of pitch. Only a run of sound fades, in
// and out, over a millisecond centred on its edges, so the edges stay where
// the schedule puts them.
#include <cstdint>
#include <optional>

#include "platform/sound/tone_queue.h"

namespace zelvaro {

class ToneSynth {
 public:
  static constexpr float kLevel = 0.25f;

  explicit ToneSynth(int rate);

  // Fills `out` with the samples of the timeline from `first` on, taking the
  // events that are over from the queue. Events are taken in order; one that
  // comes after its start is shortened to fade in where it is first heard.
  void Render(ToneQueue& queue, float* out, unsigned long frames, std::int64_t first);

  // Nothing sounds or fades at `x`, nor is about to (in `queue` or under
  // way): the timeline may be moved here without cutting into a tone.
  bool Quiet(const ToneQueue& queue, std::int64_t x) const;
  // The start of the tone under way or next in `queue`, if any.
  std::optional<std::int64_t> Upcoming(const ToneQueue& queue) const;
  // How far before its start a tone's fade begins.
  std::int64_t FadeLead() const { return half_; }

  int rate() const { return rate_; }

 private:
  float Sample(ToneQueue& queue, std::int64_t x);
  bool Advance(ToneQueue& queue, std::int64_t x);
  double Ramp(std::int64_t k) const;

  int rate_;
  std::int64_t fade_;  // samples of a fade, even
  std::int64_t half_;
  std::optional<ToneEvent> current_;
  bool joinedBefore_ = false;  // the current tone continues the one before
  double phase_ = 0;
};

}  // namespace zelvaro
