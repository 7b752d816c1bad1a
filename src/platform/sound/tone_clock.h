#pragma once
// Tones, delays and the time of day. Every tone and delay ends on a deadline
// of the monotonic clock, so a sequence of them takes exactly the sum of
// their durations; the tones are handed to the sound device, when one plays,
// as the same stretches of its timeline, and so sound exactly as long.
#include <chrono>
#include <memory>

#include "platform/sound/sound_device.h"
#include "platform/posix/waiter.h"
#include "shell/ports.h"

namespace zelvaro {

class ToneClock final : public Clock {
 public:
  // With `sound` on, the device is looked for at once, on its own thread,
  // so that neither start-up nor the first tone waits for it.
  explicit ToneClock(Waiter& waiter, const SoundSetting& sound = {});
  ~ToneClock() override;
  ToneClock(const ToneClock&) = delete;
  ToneClock& operator=(const ToneClock&) = delete;

  void Tone(int hertz, int milliseconds) override;
  void Delay(int milliseconds) override;
  TimeOfDay Now() override;
  void Rest() override;

  // Ends the sound (see SoundDevice::Close); false when the sound library
  // hangs and the process should end without exit handlers.
  bool CloseSound();

 private:
  MonoTime NextStart();

  Waiter& waiter_;
  std::unique_ptr<SoundDevice> device_;
  MonoTime next_{};
};

}  // namespace zelvaro
