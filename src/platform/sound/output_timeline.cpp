#include "platform/sound/output_timeline.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>

namespace zelvaro {
namespace {

constexpr double kWindowMs = 50;      // the error is averaged over this much sound
constexpr double kToleranceMs = 0.2;  // and taken back when larger than this
constexpr double kJumpMs = 20;        // this large at once (a resume, a stall)
constexpr double kStallMs = 500;      // this large even inside a tone: it is lost anyway
// Just after a resume the server's first figures are the roughest, and the
// first tone is only a latency away: each buffer's error is taken back at
// once, not averaged, while nothing sounds yet.
constexpr double kSettleMs = 40;

}  // namespace

OutputTimeline::OutputTimeline(int rate) : rate_(rate) {}

void OutputTimeline::Measure(std::int64_t error, unsigned long frames) {
  sincePlaced_ += static_cast<std::int64_t>(frames);
  if (std::llabs(error) > Ms(kJumpMs) || (sincePlaced_ < Ms(kSettleMs) && std::llabs(error) > Ms(kToleranceMs))) {
    pending_ = -error;
    errorSum_ = 0;
    errorFrames_ = 0;
    return;
  }
  errorSum_ += static_cast<double>(error) * static_cast<double>(frames);
  errorFrames_ += static_cast<std::int64_t>(frames);
  if (errorFrames_ < Ms(kWindowMs)) return;
  double mean = errorSum_ / static_cast<double>(errorFrames_);
  pending_ = std::fabs(mean) > static_cast<double>(Ms(kToleranceMs)) ? -std::llround(mean) : 0;
  errorSum_ = 0;
  errorFrames_ = 0;
}

std::int64_t OutputTimeline::Place(std::int64_t target, unsigned long frames, const ToneSynth& synth,
                                   const ToneQueue& queue) {
  std::int64_t first = target;
  if (!placed_) {
    std::optional<std::int64_t> due = synth.Upcoming(queue, target - Ms(kReachMs));
    if (due && *due < target && *due >= target - Ms(kReachMs)) first = *due - synth.FadeLead();
    placed_ = true;
    sincePlaced_ = 0;
    pending_ = 0;
    errorSum_ = 0;
    errorFrames_ = 0;
  } else {
    first = next_;
    Measure(first - target, frames);
    if (pending_ != 0 &&
        (synth.Quiet(queue, std::min(first, first + pending_), std::max(first, first + pending_)) ||
         std::llabs(pending_) > Ms(kStallMs))) {
      first += pending_;
      pending_ = 0;
      errorSum_ = 0;
      errorFrames_ = 0;
    }
  }
  next_ = first + static_cast<std::int64_t>(frames);
  return first;
}

}  // namespace zelvaro
