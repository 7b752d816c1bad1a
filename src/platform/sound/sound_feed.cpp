#include "platform/sound/sound_feed.h"

namespace zelvaro {

std::int64_t SoundFeed::SampleAt(MonoTime t) const {
  constexpr std::int64_t kNs = 1'000'000'000;
  std::int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t - epoch_).count();
  return ns / kNs * kRate + ns % kNs * kRate / kNs;  // no overflow however long the run
}

void SoundFeed::Fill(float* out, unsigned long frames, std::chrono::nanoseconds untilHeard) {
  MonoTime now = std::chrono::steady_clock::now();
  std::int64_t target = SampleAt(now + untilHeard - kLatency);
  if (!timeline_.Placed()) lastSound_ = target;  // a resume is sound, for the idle count
  std::int64_t first = timeline_.Place(target, frames, synth_, queue_);
  synth_.Render(queue_, out, frames, first);
  next_ = first + static_cast<std::int64_t>(frames);
  if (!synth_.Quiet(queue_, first) || !synth_.Quiet(queue_, next_)) lastSound_ = next_;
}

bool SoundFeed::Idle(MonoTime now) const {
  if (Wanted()) return false;
  if (resting_.load(std::memory_order_relaxed)) return true;
  return SampleAt(now - kLatency) - lastSound_ > SampleAt(epoch_ + kIdleAfter);
}

}  // namespace zelvaro
