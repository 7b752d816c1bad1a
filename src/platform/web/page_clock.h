#pragma once
// Tones, delays and the time of day in the page. Every tone and delay ends on
// a deadline of the page's monotonic clock, so a sequence of them takes
// exactly the sum of their durations; each tone is scheduled on the audio
// clock for the same stretch of that timeline.
#include "shell/ports.h"

namespace zelvaro {

class PageClock final : public Clock {
 public:
  void Tone(int hertz, int milliseconds) override;
  void Delay(int milliseconds) override;
  TimeOfDay Now() override;

 private:
  double NextStart();

  double next_ = -1;  // where the last tone or delay ended; none yet
};

}  // namespace zelvaro
