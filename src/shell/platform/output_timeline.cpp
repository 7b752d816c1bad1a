#include "shell/platform/output_timeline.h"

#include <algorithm>
#include <cstdlib>

#include "shell/platform/tone_queue.h"

namespace zelvaro {
namespace {

// Milliseconds of the placement rules.
// A buffer ends this far behind "now", so that a tone handed over as late as
// a carried start allows is still heard whole.
constexpr double kMarginMs = kToneCarry.count() + 2;
constexpr double kPauseMs = 50;       // a longer pause between asks starts the measuring again
constexpr double kBurstMs = 100;      // the device's start-up burst, not measured
constexpr double kMeasureMs = 250;    // then measured for this long
constexpr double kWindowMs = 100;     // drift is looked at over windows this long
constexpr double kToleranceMs = 0.1;  // and taken back when larger than this
constexpr double kJumpMs = 40;        // a stall this large is taken back at once

}  // namespace

OutputTimeline::OutputTimeline(int rate) : rate_(rate) {}

void OutputTimeline::Shift(std::int64_t samples) {
  offset_ += samples;
  if (windowMax_ != kNone) windowMax_ += samples;  // as if measured after it
}

std::optional<std::int64_t> OutputTimeline::Place(std::int64_t now, unsigned long frames,
                                                  const ToneSynth& synth) {
  const std::int64_t lead = rendered_ + static_cast<std::int64_t>(frames) - now;
  if (!measured_) {
    // Some devices ask for a first buffer or two and then pause (a sound
    // server's stream starting up): the pace is measured once steady.
    if (firstAsk_ == kNone || now - lastAsk_ > Ms(kPauseMs)) {
      firstAsk_ = now;
      maxLead_ = kNone;
    }
    lastAsk_ = now;
    rendered_ += static_cast<std::int64_t>(frames);
    if (now - firstAsk_ < Ms(kBurstMs)) return std::nullopt;
    maxLead_ = std::max(maxLead_, lead);
    if (now - firstAsk_ < Ms(kBurstMs + kMeasureMs)) return std::nullopt;
    offset_ = -maxLead_ - Ms(kMarginMs);
    measured_ = true;
    windowStart_ = now;
    return std::nullopt;
  }
  // 0 when this buffer ends exactly the margin behind now; above 0 closer.
  const std::int64_t error = lead + offset_ + Ms(kMarginMs);
  if (std::llabs(error) > Ms(kJumpMs)) {  // the device stalled: no waiting
    Shift(-error);
    pending_ = 0;
    windowMax_ = kNone;
    windowStart_ = now;
  } else {
    windowMax_ = std::max(windowMax_, error);
    if (now - windowStart_ >= Ms(kWindowMs)) {
      pending_ = std::llabs(windowMax_) > Ms(kToleranceMs) ? -windowMax_ : 0;
      windowMax_ = kNone;
      windowStart_ = now;
    }
    // All at once where nothing sounds; inside a tone a sample per buffer,
    // which only stretches or shortens it by that sample: the wave itself
    // goes on unbroken.
    const std::int64_t first = rendered_ + offset_;
    if (pending_ != 0 && synth.Quiet(first) && synth.Quiet(first + pending_)) {
      Shift(pending_);
      pending_ = 0;
    } else if (pending_ != 0) {
      std::int64_t step = pending_ > 0 ? 1 : -1;
      Shift(step);
      pending_ -= step;
    }
  }
  const std::int64_t first = rendered_ + offset_;
  rendered_ += static_cast<std::int64_t>(frames);
  return first;
}

}  // namespace zelvaro
