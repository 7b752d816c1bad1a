/*
 * Schedules tones and pauses on one running deadline, next_, which a tone or pause moves on and
 * then waits for. A tone goes to the device before that wait, so it can sound while the caller
 * blocks. The time of day comes from the wall clock instead.
 */
#include "platform/sound/tone_clock.h"

#include <ctime>

#include "platform/sound/tone_queue.h"

namespace zelvaro {

ToneClock::ToneClock(Waiter& waiter, const SoundSetting& sound) : waiter_(waiter) {
  if (sound.on) device_ = std::make_unique<SoundDevice>(sound.device, waiter_.MonotonicNow());
}

ToneClock::~ToneClock() = default;

bool ToneClock::CloseSound() { return device_ == nullptr || device_->Close(); }

MonoTime ToneClock::NextStart() {
  // With a deadline of 1000 ms, a call at 1020 starts at 1000, but one at 1031 is past the 30 ms
  // carry and starts at 1031.
  MonoTime now = waiter_.MonotonicNow();
  return (next_ != MonoTime{} && now >= next_ && now - next_ <= kToneCarry) ? next_ : now;
}

void ToneClock::Tone(int hertz, int milliseconds) {
  if (milliseconds <= 0) return;
  waiter_.WaitWhileTooSmall();
  MonoTime start = NextStart();
  next_ = start + std::chrono::milliseconds(milliseconds);
  if (device_ && hertz > 20) device_->Play(hertz, start, next_);
  waiter_.WaitUntil(next_);
}

void ToneClock::Delay(int milliseconds) {
  if (milliseconds <= 0) return;
  waiter_.WaitWhileTooSmall();
  next_ = NextStart() + std::chrono::milliseconds(milliseconds);
  waiter_.WaitUntil(next_);
}

void ToneClock::Rest() {
  if (device_) device_->Rest();
}

TimeOfDay ToneClock::Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  localtime_r(&ts.tv_sec, &local);
  return TimeOfDay{local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec,
                   static_cast<int>(ts.tv_nsec / 10'000'000)};
}

}  // namespace zelvaro
