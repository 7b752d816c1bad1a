#pragma once
// Tones, delays and the time of day. Tones are a square wave like a PC
// speaker's, through PortAudio when a device opens, silent otherwise; either
// way every tone and delay ends on a deadline of the monotonic clock, so a
// sequence of them takes exactly the sum of their durations.
#include <memory>

#include "shell/platform/waiter.h"
#include "shell/ports.h"

namespace zelvaro {

class ToneClock final : public Clock {
 public:
  // `sound` false: always silent (equally timed). The sound device is
  // opened at the first audible tone, not at start-up: looking for one is
  // slow and a session may never sound.
  explicit ToneClock(Waiter& waiter, bool sound = true);
  ~ToneClock() override;
  ToneClock(const ToneClock&) = delete;
  ToneClock& operator=(const ToneClock&) = delete;

  void Tone(int hertz, int milliseconds) override;
  void Delay(int milliseconds) override;
  TimeOfDay Now() override;


 private:
  MonoTime NextDeadline(int milliseconds);

  struct Audio;
  Waiter& waiter_;
  std::unique_ptr<Audio> audio_;
  bool openPending_;  // the device is still to be opened
  MonoTime next_{};
};

}  // namespace zelvaro
