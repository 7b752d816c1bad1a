#include "platform/sound/sound_feed.h"

#include <algorithm>

namespace zelvaro {
namespace {

// The stretches kept of a device that never rewrites.
constexpr std::int64_t kKeptFrames = SoundFeed::kRate;

}  // namespace

std::int64_t SoundFeed::SampleAt(MonoTime t) const {
  constexpr std::int64_t kNs = 1'000'000'000;
  std::int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t - epoch_).count();
  return ns / kNs * kRate + ns % kNs * kRate / kNs;  // no overflow however long the run
}

void SoundFeed::Restart(std::int64_t at) {
  timeline_.Restart();
  written_ = at;
  filled_.clear();
}

bool SoundFeed::Wanted() const {
  if (queue_.Peek() != nullptr) return true;
  return synth_.Upcoming(queue_, SampleAt(std::chrono::steady_clock::now() - latency_)).has_value();
}

// A slow device's figure wanders (it takes the stream in blocks): the
// latency is set an eighth above it, and is not moved for less than that.
void SoundFeed::Follow(std::chrono::nanoseconds least) {
  const std::chrono::nanoseconds wanted = std::max<std::chrono::nanoseconds>(kLatency, least + least / 8);
  const bool far = wanted + least / 4 < latency_;  // an earlier figure was far off
  if (least > latency_ || (!timeline_.Placed() && far)) latency_ = wanted;
}

void SoundFeed::Keep(std::int64_t at, std::int64_t first, std::int64_t frames) {
  if (!filled_.empty()) {
    Stretch& last = filled_.back();
    if (last.at + last.frames == at && last.first + last.frames == first) {
      last.frames += frames;
      return;
    }
  }
  filled_.push_back(Stretch{at, first, frames});
}

std::int64_t SoundFeed::TimelineAt(std::int64_t at) const {
  for (const Stretch& s : filled_) {
    if (at < s.at + s.frames) return s.first + (at - s.at);
  }
  return next_ + (at - written_);
}

// The device frame that holds a timeline sample; a sample that none holds
// (the timeline was moved on past it) is at the next frame that holds a
// later one.
std::optional<std::int64_t> SoundFeed::FrameOf(std::int64_t sample) const {
  for (const Stretch& s : filled_) {
    if (sample < s.first) return s.at;
    if (sample < s.first + s.frames) return s.at + (sample - s.first);
  }
  return std::nullopt;
}

// Forgets the stretches the device has taken, and the tones they held.
void SoundFeed::Drop(std::int64_t before) {
  while (!filled_.empty() && filled_.front().at + filled_.front().frames <= before) filled_.pop_front();
  if (!filled_.empty() && filled_.front().at < before) {
    Stretch& s = filled_.front();
    const std::int64_t gone = before - s.at;
    s.at += gone;
    s.first += gone;
    s.frames -= gone;
  }
  synth_.Forget(filled_.empty() ? next_ : filled_.front().first);
}

void SoundFeed::Fill(float* out, unsigned long frames, std::chrono::nanoseconds untilHeard) {
  MonoTime now = std::chrono::steady_clock::now();
  std::int64_t target = SampleAt(now + untilHeard - latency_);
  if (!timeline_.Placed()) lastSound_ = target;  // a resume is sound, for the idle count
  std::int64_t first = timeline_.Place(target, frames, synth_, queue_);
  synth_.Render(queue_, out, frames, first);
  next_ = first + static_cast<std::int64_t>(frames);
  if (!synth_.Quiet(queue_, first, next_)) lastSound_ = next_;
  Keep(written_, first, static_cast<std::int64_t>(frames));
  written_ += static_cast<std::int64_t>(frames);
  Drop(written_ - std::max(kKeptFrames, static_cast<std::int64_t>(frames)));
}

std::optional<std::int64_t> SoundFeed::Rewrite(std::int64_t from, std::vector<float>& out) {
  if (queue_.Peek() == nullptr || !timeline_.Placed()) return std::nullopt;
  Drop(from);
  if (filled_.empty()) return std::nullopt;  // the next Fill takes the tones
  from = std::max(from, filled_.front().at);
  std::optional<std::int64_t> changed = synth_.Take(queue_, TimelineAt(from));
  if (!changed) return std::nullopt;
  std::optional<std::int64_t> at = FrameOf(*changed);
  if (!at) return std::nullopt;  // past what is filled: a later Fill renders it
  // *at is never before `from`: only the stretches from there on are kept.
  // From there to the end as one stretch: where the timeline was moved on
  // in a silence that a new tone now fills, it runs on unbroken instead,
  // from the stretch before (a tone that begins in what was passed over
  // would lose its head if rendered from where the timeline was moved to).
  std::int64_t first = TimelineAt(*at);
  if (*changed < first) first = TimelineAt(*at - 1) + 1;
  const std::int64_t frames = written_ - *at;
  while (!filled_.empty() && filled_.back().at >= *at) filled_.pop_back();
  if (!filled_.empty()) filled_.back().frames = std::min(filled_.back().frames, *at - filled_.back().at);
  Keep(*at, first, frames);
  out.resize(static_cast<std::size_t>(frames));
  synth_.Render(out.data(), static_cast<unsigned long>(frames), first);
  next_ = first + frames;
  timeline_.ContinueAt(next_);
  if (!synth_.Quiet(queue_, first, next_)) lastSound_ = std::max(lastSound_, next_);
  return at;
}

bool SoundFeed::Idle(MonoTime now) const {
  if (Wanted()) return false;
  if (resting_.load(std::memory_order_relaxed)) return true;
  return SampleAt(now - latency_) - lastSound_ > SampleAt(epoch_ + kIdleAfter);
}

}  // namespace zelvaro
