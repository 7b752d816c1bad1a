/*
 * Drives ToneClock with a fake waiter in place of real time, so each deadline can be compared to
 * the millisecond. Tones and delays reach the waiter as absolute deadlines, which it records
 * before it jumps its clock there. The last tests read the sound setting from text and check the
 * range of the time of day.
 */
#include "platform/sound/tone_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelvaro {
namespace {

using namespace std::chrono_literals;

// Each look at the clock costs a millisecond; waits end on their deadline.
struct FakeWaiter : Waiter {
  MonoTime now = MonoTime{} + 1000s;
  std::vector<MonoTime> waits;
  // The time moves before it is returned, so even the first reading is 1 ms past the start.
  MonoTime MonotonicNow() override { return now += 1ms; }
  void WaitUntil(MonoTime deadline) override {
    waits.push_back(deadline);
    // A deadline already past leaves the clock alone; time never runs backwards.
    if (deadline > now) now = deadline;
  }
};

TEST(ToneClock, ASequenceTakesExactlyTheSumOfItsDurations) {
  FakeWaiter waiter;
  ToneClock clock(waiter);
  MonoTime start = waiter.now;
  clock.Tone(440, 100);
  clock.Tone(10, 50);  // silent, equally timed
  clock.Delay(30);
  clock.Tone(880, 0);  // nothing
  clock.Delay(0);
  clock.Tone(660, 20);
  // The two calls of zero length add no wait.
  ASSERT_EQ(waiter.waits.size(), 4u);
  EXPECT_EQ(waiter.waits[0] - start, 101ms);  // the first starts when called
  // The 50, 30 and 20 ms after the first tone. Each deadline is reckoned from the one before, so
  // the milliseconds spent reading the clock don't add up.
  EXPECT_EQ(waiter.waits[3] - waiter.waits[0], 100ms);
}

TEST(ToneClock, AfterALongPauseTheNextToneStartsFromNow) {
  FakeWaiter waiter;
  ToneClock clock(waiter);
  clock.Tone(440, 100);
  waiter.now += 5s;  // the player thought
  MonoTime called = waiter.now;
  clock.Tone(440, 100);
  // One millisecond for the clock reading and 100 for the tone; the old deadline, 5 s back, is
  // dropped.
  EXPECT_EQ(waiter.waits.back() - called, 101ms);
}

TEST(ToneClock, WhatIsDueWaitsWhileTheGameCannotBeSeen) {
  // The window is too small for 3 s at the second tone, then for 2 s at
  // the pause: each starts, whole, once it fits again.
  struct HiddenWaiter : FakeWaiter {
    std::vector<std::chrono::seconds> hidden{3s, 2s};
    void WaitWhileTooSmall() override {
      // The count goes up on every call, also where nothing is hidden, so the first tone passes
      // freely and the total can be checked at the end.
      if (calls++ == 0 || hidden.empty()) return;
      now += hidden.front();
      hidden.erase(hidden.begin());
    }
    int calls = 0;
  } waiter;
  ToneClock clock(waiter);
  clock.Tone(440, 100);
  const MonoTime firstEnd = waiter.waits.back();
  clock.Tone(660, 100);
  // The tone is timed from a fresh reading after the 3 s, so none of its 100 ms is lost to the
  // hidden stretch.
  EXPECT_EQ(waiter.waits.back() - firstEnd, 3s + 101ms);
  const MonoTime secondEnd = waiter.waits.back();
  clock.Delay(50);
  EXPECT_EQ(waiter.waits.back() - secondEnd, 2s + 51ms);
  EXPECT_EQ(waiter.calls, 3);
}

TEST(SoundSetting, OffAutoOrADeviceName) {
  struct Case {
    const char* text;
    bool on;
    std::string device;
  };
  // The words off and auto count in any case but only whole: "offline" is taken as a device name.
  for (const Case& c : {Case{nullptr, true, ""}, Case{"", true, ""}, Case{"auto", true, ""},
                        Case{"off", false, ""}, Case{"pulse", true, "pulse"}, Case{"OFF", false, ""},
                        Case{"Off", false, ""}, Case{"AUTO", true, ""}, Case{"offline", true, "offline"}}) {
    SoundSetting s = SoundSetting::FromText(c.text);
    EXPECT_EQ(s.on, c.on) << (c.text ? c.text : "(unset)");
    EXPECT_EQ(s.device, c.device) << (c.text ? c.text : "(unset)");
  }
}

TEST(ToneClock, TimeOfDayIsInRange) {
  FakeWaiter waiter;
  ToneClock clock(waiter);
  TimeOfDay t = clock.Now();
  EXPECT_GE(t.seconds, 0);
  EXPECT_LT(t.seconds, 86400);
  EXPECT_GE(t.hundredths, 0);
  EXPECT_LT(t.hundredths, 100);
}

}  // namespace
}  // namespace zelvaro
