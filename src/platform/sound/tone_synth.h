#pragma once
// Turns the scheduled tones into samples, the way a PC speaker would sound
// them: a square wave (band-limited, at a modest level), each tone exactly
// its length in samples, tones that meet joined with no gap and the wave
// going on unbroken through a change of pitch. Only a run of sound fades, in
// and out, over a millisecond centred on its edges, so the edges stay where
// the schedule puts them.
//
// The tones taken from the queue are kept until they are forgotten, and
// every sample is a function of them alone: a stretch already rendered can
// be rendered again once a new tone has come (a device whose buffer is
// written ahead rewrites the stretch not yet played).
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/sound/tone_queue.h"

namespace zelvaro {

class ToneSynth {
 public:
  static constexpr float kLevel = 0.25f;

  explicit ToneSynth(int rate);

  // Takes the queued tones. Nothing before `earliest` can change any more: a
  // tone that would fade in before it is shortened to fade in there. The
  // first sample whose sound the new tones change, if they change any.
  std::optional<std::int64_t> Take(ToneQueue& queue, std::int64_t earliest);

  // Fills `out` with the samples of the timeline from `first` on, taking the
  // queued tones first (as Take(queue, first)).
  void Render(ToneQueue& queue, float* out, unsigned long frames, std::int64_t first);
  // The same from the tones taken so far; any stretch, any number of times.
  void Render(float* out, unsigned long frames, std::int64_t first) const;

  // The tones over (their fades too) before `x` are dropped.
  void Forget(std::int64_t x);

  // Nothing sounds or fades anywhere in [from, to], taken or queued: the
  // timeline may be moved between the two without cutting into a tone.
  bool Quiet(const ToneQueue& queue, std::int64_t from, std::int64_t to) const;
  bool Quiet(const ToneQueue& queue, std::int64_t x) const { return Quiet(queue, x, x); }
  // The start of the first tone, taken or queued, that is not over at
  // `after`.
  std::optional<std::int64_t> Upcoming(const ToneQueue& queue, std::int64_t after) const;
  // How far before its start a tone's fade begins.
  std::int64_t FadeLead() const { return half_; }

  int rate() const { return rate_; }

 private:
  struct Tone {
    ToneEvent event;
    bool joinedBefore = false, joinedAfter = false;
    double phase = 0;  // of the wave at the tone's start, in cycles
  };
  // Where a tone is heard, its fades included.
  std::int64_t From(const Tone& t) const { return t.event.start - (t.joinedBefore ? 0 : half_); }
  std::int64_t To(const Tone& t) const { return t.event.end() + (t.joinedAfter ? 0 : half_); }

  void Add(ToneEvent event, std::int64_t earliest, std::optional<std::int64_t>& changed);
  void RenderTone(const Tone& tone, float* out, unsigned long frames, std::int64_t first) const;
  double Ramp(std::int64_t k) const;
  bool Spans(const ToneEvent& event, std::int64_t from, std::int64_t to) const {
    return event.start - half_ <= to && event.end() + half_ > from;
  }

  int rate_;
  std::int64_t fade_;  // samples of a fade, even
  std::int64_t half_;
  std::deque<Tone> tones_;  // in order; only fades may overlap
};

}  // namespace zelvaro
