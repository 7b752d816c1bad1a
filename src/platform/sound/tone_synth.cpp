/*
 * Turns queued tone events into samples of a band-limited square wave. Take moves the events into
 * an ordered list, where Add settles whether each one joins the tone before, starts late or is
 * dropped. Rendering then works out a sample from that list and its place on the timeline, and
 * tones stay listed until Forget removes them.
 */
#include "platform/sound/tone_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvaro {
namespace {

// The correction of a naive square wave's jump that removes most of its
// aliasing (a polynomial band-limited step).
double Blep(double t, double dt) {
  // t is the place in the cycle and dt the cycles per sample, so only samples less than one step
  // from the jump are corrected. At t = 0 this gives -1, which brings a wave of 1 to 0, midway
  // through the jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double Square(double phase, double dt) {
  double v = phase < 0.5 ? 1.0 : -1.0;
  v += Blep(phase, dt);
  double half = phase + 0.5;
  v -= Blep(half >= 1 ? half - 1 : half, dt);
  return v;
}

void Earliest(std::optional<std::int64_t>& changed, std::int64_t x) {
  if (!changed || x < *changed) changed = x;
}

}  // namespace

// The fade is kept even so that it splits equally around an edge: a rate of 44100 gives 44 and 22,
// while 11025 gives 11, rounded up to 12, and 6.
ToneSynth::ToneSynth(int rate) : rate_(rate), fade_(2 * ((rate / 1000 + 1) / 2)), half_(fade_ / 2) {}

double ToneSynth::Ramp(std::int64_t k) const {
  if (k <= 0) return 0;
  if (k >= fade_) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(k) / static_cast<double>(fade_));
}

void ToneSynth::Add(ToneEvent event, std::int64_t earliest, std::optional<std::int64_t>& changed) {
  Tone tone{event};
  if (!tones_.empty() && event.start <= tones_.back().event.end()) {
    Tone& before = tones_.back();
    const std::int64_t end = event.end();
    if (before.event.end() - half_ >= earliest) {
      // Meets the one before, whose fade-out is not yet heard: joined.
      tone.event.start = before.event.end();
      tone.event.length = end - tone.event.start;
      if (tone.event.length <= 0) return;
      const double dt = static_cast<double>(before.event.hertz) / rate_;
      // At 441 Hz and a rate of 44100, 150 samples from phase 0 make 1.5 cycles, so the new tone
      // starts at phase 0.5.
      const double cycles = before.phase + static_cast<double>(before.event.length) * dt;
      tone.phase = cycles - std::floor(cycles);
      tone.joinedBefore = true;
      before.joinedAfter = true;
      Earliest(changed, tone.event.start - half_);
      tones_.push_back(tone);
      return;
    }
    // Part of the earlier fade-out can no longer change, so it stays, and this tone starts no
    // sooner than the earlier one's end.
    tone.event.start = std::max(tone.event.start, before.event.end());
    tone.event.length = end - tone.event.start;
  }
  if (tone.event.start - half_ < earliest) {  // late: it fades in where it can still be heard
    const std::int64_t end = tone.event.end();
    // With earliest at 1000 and half_ at 24, a tone from 900 to 2000 now runs from 1024 to 2000;
    // its end does not move.
    tone.event.start = earliest + half_;
    tone.event.length = end - tone.event.start;
  }
  if (tone.event.length <= 0) return;
  Earliest(changed, tone.event.start - half_);
  tones_.push_back(tone);
}

std::optional<std::int64_t> ToneSynth::Take(ToneQueue& queue, std::int64_t earliest) {
  std::optional<std::int64_t> changed;
  while (const ToneEvent* event = queue.Peek()) {
    Add(*event, earliest, changed);
    // Popping frees the slot that event points to for the writer, so it comes after the last use.
    queue.Pop();
  }
  return changed;
}

void ToneSynth::Forget(std::int64_t x) {
  while (!tones_.empty() && To(tones_.front()) <= x) tones_.pop_front();
}

bool ToneSynth::Quiet(const ToneQueue& queue, std::int64_t from, std::int64_t to) const {
  for (const Tone& t : tones_) {
    if (From(t) <= to && To(t) > from) return false;
  }
  for (std::size_t i = 0; const ToneEvent* event = queue.Peek(i); ++i) {
    if (Spans(*event, from, to)) return false;
  }
  return true;
}

std::optional<std::int64_t> ToneSynth::Upcoming(const ToneQueue& queue, std::int64_t after) const {
  for (const Tone& t : tones_) {
    if (t.event.end() > after) return t.event.start;
  }
  for (std::size_t i = 0; const ToneEvent* event = queue.Peek(i); ++i) {
    if (event->end() > after) return event->start;
  }
  return std::nullopt;
}

void ToneSynth::RenderTone(const Tone& tone, float* out, unsigned long frames, std::int64_t first) const {
  const double dt = static_cast<double>(tone.event.hertz) / rate_;
  if (dt <= 0 || dt >= 0.5) return;  // nothing a speaker could sound here
  const std::int64_t from = std::max(first, From(tone));
  const std::int64_t to = std::min(first + static_cast<std::int64_t>(frames), To(tone));
  for (std::int64_t x = from; x < to; ++x) {
    double gain = 1;
    if (!tone.joinedBefore) gain *= Ramp(x - (tone.event.start - half_));
    if (!tone.joinedAfter) gain *= Ramp(tone.event.end() + half_ - x);
    // During a fade-in x lies before the start and cycles can be negative; taking off the floor
    // still brings the phase into the range from 0 to 1.
    const double cycles = tone.phase + static_cast<double>(x - tone.event.start) * dt;
    out[x - first] += static_cast<float>(Square(cycles - std::floor(cycles), dt) * gain * kLevel);
  }
}

void ToneSynth::Render(float* out, unsigned long frames, std::int64_t first) const {
  std::fill(out, out + frames, 0.0f);
  const std::int64_t last = first + static_cast<std::int64_t>(frames);
  for (const Tone& t : tones_) {
    if (From(t) >= last) break;
    if (To(t) > first) RenderTone(t, out, frames, first);
  }
}

void ToneSynth::Render(ToneQueue& queue, float* out, unsigned long frames, std::int64_t first) {
  Take(queue, first);
  Render(out, frames, first);
}

}  // namespace zelvaro
