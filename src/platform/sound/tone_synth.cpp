#include "platform/sound/tone_synth.h"

#include <cmath>
#include <numbers>

namespace zelvaro {
namespace {

// The correction of a naive square wave's jump that removes most of its
// aliasing (a polynomial band-limited step).
double Blep(double t, double dt) {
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

}  // namespace

ToneSynth::ToneSynth(int rate) : rate_(rate), fade_(2 * ((rate / 1000 + 1) / 2)), half_(fade_ / 2) {}

double ToneSynth::Ramp(std::int64_t k) const {
  if (k <= 0) return 0;
  if (k >= fade_) return 1;
  return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(k) / static_cast<double>(fade_));
}

bool ToneSynth::Quiet(const ToneQueue& queue, std::int64_t x) const {
  if (current_) return !joinedBefore_ && x < current_->start - half_;
  const ToneEvent* front = queue.Peek();
  return front == nullptr || x < front->start - half_;
}

std::optional<std::int64_t> ToneSynth::Upcoming(const ToneQueue& queue) const {
  if (current_) return current_->start;
  if (const ToneEvent* front = queue.Peek()) return front->start;
  return std::nullopt;
}

// Brings current_ to the event that sounds (or fades) at x; false when none.
bool ToneSynth::Advance(ToneQueue& queue, std::int64_t x) {
  for (;;) {
    if (!current_) {
      const ToneEvent* front = queue.Peek();
      if (front == nullptr) return false;
      ToneEvent event = *front;
      queue.Pop();
      if (event.start - half_ < x) {  // late: start where its fade can begin
        std::int64_t end = event.end();
        event.start = x + half_;
        event.length = end - event.start;
      }
      if (event.length <= 0) continue;
      current_ = event;
      joinedBefore_ = false;
    }
    if (x < current_->end()) return true;
    const ToneEvent* next = queue.Peek();
    if (next != nullptr && next->start <= current_->end()) {
      ToneEvent event = *next;
      queue.Pop();
      std::int64_t end = event.end();
      event.start = current_->end();
      event.length = end - event.start;
      if (event.length <= 0) continue;
      current_ = event;
      joinedBefore_ = true;
      continue;
    }
    if (x < current_->end() + half_) return true;  // fading out
    current_.reset();
  }
}

float ToneSynth::Sample(ToneQueue& queue, std::int64_t x) {
  if (!Advance(queue, x)) return 0;
  const ToneEvent& tone = *current_;
  double gain = joinedBefore_ ? 1.0 : Ramp(x - (tone.start - half_));
  if (x >= tone.end() - half_) {
    const ToneEvent* next = queue.Peek();
    bool joinedAfter = next != nullptr && next->start <= tone.end();
    if (!joinedAfter) gain *= Ramp(tone.end() + half_ - x);
  }
  double dt = static_cast<double>(tone.hertz) / rate_;
  if (dt <= 0 || dt >= 0.5) return 0;  // nothing a speaker could sound here
  double v = Square(phase_, dt);
  phase_ += dt;
  if (phase_ >= 1) phase_ -= 1;
  return static_cast<float>(v * gain * kLevel);
}

void ToneSynth::Render(ToneQueue& queue, float* out, unsigned long frames, std::int64_t first) {
  for (unsigned long i = 0; i < frames; ++i) out[i] = Sample(queue, first + static_cast<std::int64_t>(i));
}

}  // namespace zelvaro
