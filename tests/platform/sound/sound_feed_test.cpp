// A device whose buffer is written ahead: tones that come after the stretch
// they sound in was written are rendered into it again, whole, before the
// device takes it.
#include "platform/sound/sound_feed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "e2e/tone_capture.h"

namespace zelvaro {
namespace {

constexpr int kRate = SoundFeed::kRate;
constexpr std::int64_t Ms(double ms) { return static_cast<std::int64_t>(ms * kRate / 1000); }


TEST(SoundFeed, ATonePlacedInWhatIsWrittenAlreadyIsRewrittenWhole) {
  struct Case {
    const char* what;
    double secondStartMs;  // of the game's time, the first at 90 ms
    double fromMs;         // where the device has not read yet, in the same time
    std::vector<double> runsMs;
  };
  const Case cases[] = {
      {"joins the tone before", 120, 100, {60}},
      {"after a gap", 140, 100, {30, 30}},
      // The second fades in where it can still be heard, and keeps its end.
      {"later than the stretch not yet played", 125, 130, {30, 155 - 130.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ToneQueue queue;
    const MonoTime epoch = std::chrono::steady_clock::now();
    SoundFeed feed(queue, epoch);
    const std::int64_t t0 = feed.SampleAt(std::chrono::steady_clock::now());
    queue.Push(ToneEvent{880, t0 + Ms(90), Ms(30)});
    // 200 ms written, its first frame heard 100 ms from now: game time 70 ms
    // on, about; the first tone's onset tells where game time 90 ms is.
    std::vector<float> device(static_cast<std::size_t>(Ms(200)));
    feed.Fill(device.data(), static_cast<unsigned long>(device.size()), std::chrono::milliseconds(100));
    ASSERT_EQ(feed.Written(), Ms(200));
    std::vector<e2e::CapturedRun> first = e2e::FindRuns(device, kRate, {880});
    ASSERT_EQ(first.size(), 1u) << e2e::Describe(first, kRate);
    const auto from = static_cast<std::int64_t>(std::llround(first[0].start)) + Ms(c.fromMs - 90);

    queue.Push(ToneEvent{880, t0 + Ms(c.secondStartMs), Ms(30)});
    std::vector<float> again;
    std::optional<std::int64_t> at = feed.Rewrite(from, again);
    ASSERT_TRUE(at.has_value());
    EXPECT_GE(*at, from);
    EXPECT_EQ(*at + static_cast<std::int64_t>(again.size()), feed.Written()) << "rewritten to the end";
    std::copy(again.begin(), again.end(), device.begin() + *at);

    std::vector<e2e::CapturedRun> runs = e2e::FindRuns(device, kRate, {880});
    const std::string seen = e2e::Describe(runs, kRate);
    ASSERT_EQ(runs.size(), c.runsMs.size()) << seen;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_GT(runs[i].lowestLevel, 0.95) << seen;
      EXPECT_NEAR((runs[i].end - runs[i].start) * 1000 / kRate, c.runsMs[i], 0.1) << seen;
    }
    EXPECT_FALSE(feed.Rewrite(from, again).has_value()) << "nothing new: nothing rewritten";
  }
}

// A slow device (a wireless headset hears the next frame written 250 ms from
// now): a tone handed over now is still rendered whole, at the latency the
// device asks for, not lost in the past of a fixed one.
TEST(SoundFeed, ASlowDeviceHearsAToneHandedOverNowWhole) {
  ToneQueue queue;
  const MonoTime epoch = std::chrono::steady_clock::now();
  SoundFeed feed(queue, epoch);
  queue.Push(ToneEvent{880, feed.SampleAt(std::chrono::steady_clock::now()), Ms(30)});
  feed.Follow(std::chrono::milliseconds(265));
  std::vector<float> device(static_cast<std::size_t>(Ms(200)));
  feed.Fill(device.data(), static_cast<unsigned long>(device.size()), std::chrono::milliseconds(250));
  std::vector<e2e::CapturedRun> runs = e2e::FindRuns(device, kRate, {880});
  ASSERT_EQ(runs.size(), 1u) << e2e::Describe(runs, kRate);
  EXPECT_GT(runs[0].lowestLevel, 0.95);
  EXPECT_NEAR((runs[0].end - runs[0].start) * 1000 / kRate, 30, 0.1);
  // Heard at the feed's latency after it was handed over (the fill took a
  // moment of that).
  const double heardMs = 250 + runs[0].start * 1000 / kRate;
  const double latencyMs = std::chrono::duration<double, std::milli>(feed.Latency()).count();
  EXPECT_GE(latencyMs, 265);
  EXPECT_NEAR(heardMs, latencyMs, 2.0);
}

// The latency follows what the device needs: at once when it needs more,
// not for a figure that wanders within an eighth, and down again only where
// the device begins anew and needs far less; never under the usual 30 ms.
TEST(SoundFeed, TheLatencyGrowsAtOnceAndComesDownOnlyWhereTheDeviceBeginsAnew) {
  struct Step {
    const char* what;
    bool restart;  // the device begins anew before
    double leastMs;
    double latencyMs;
  };
  const Step steps[] = {
      {"a quick device: the usual latency", false, 25, 30},
      {"a slow one: an eighth over", false, 200, 225},
      {"its figure wanders a little: kept", false, 220, 225},
      {"it needs more: at once", false, 230, 258.75},
      {"needs less while playing: kept", false, 25, 258.75},
      {"begins anew needing a little less: kept", true, 210, 258.75},
      {"begins anew needing far less", true, 25, 30},
  };
  ToneQueue queue;
  SoundFeed feed(queue, std::chrono::steady_clock::now());
  std::vector<float> device(static_cast<std::size_t>(Ms(10)));
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.restart) feed.Restart();
    feed.Follow(std::chrono::microseconds(static_cast<std::int64_t>(s.leastMs * 1000)));
    feed.Fill(device.data(), static_cast<unsigned long>(device.size()), std::chrono::milliseconds(5));
    const double latencyMs = std::chrono::duration<double, std::milli>(feed.Latency()).count();
    EXPECT_DOUBLE_EQ(latencyMs, s.latencyMs);
  }
}

// The device's figure moves on between two buffers (a stream that began
// playing later than reckoned): the second buffer's timeline is moved on in
// the silence between them. A tone that then comes with its start in the
// stretch of timeline passed over sounds whole, from where the first buffer
// left off, not from where the second begins.
TEST(SoundFeed, AToneInTheTimelinePassedOverAtAJumpIsRewrittenWhole) {
  ToneQueue queue;
  const MonoTime epoch = std::chrono::steady_clock::now();
  SoundFeed feed(queue, epoch);
  const std::int64_t t0 = feed.SampleAt(std::chrono::steady_clock::now());
  queue.Push(ToneEvent{660, t0 + Ms(80), Ms(10)});
  // 100 ms heard 100 ms from now (game time 70 ms on, about), then 100 ms
  // that the device says are heard 150 ms after those: 50 ms passed over.
  std::vector<float> device(static_cast<std::size_t>(Ms(200)));
  feed.Fill(device.data(), static_cast<unsigned long>(Ms(100)), std::chrono::milliseconds(100));
  feed.Fill(device.data() + Ms(100), static_cast<unsigned long>(Ms(100)), std::chrono::milliseconds(250));
  std::vector<e2e::CapturedRun> marker = e2e::FindRuns(device, kRate, {660});
  ASSERT_EQ(marker.size(), 1u) << e2e::Describe(marker, kRate);
  // Game time where the first buffer ends, by the marker's onset.
  const std::int64_t firstEnds = t0 + Ms(80) + (Ms(100) - std::llround(marker[0].start));

  queue.Push(ToneEvent{880, firstEnds + Ms(40), Ms(20)});  // ends 10 ms past what was passed over
  std::vector<float> again;
  const std::int64_t from = Ms(50);
  std::optional<std::int64_t> at = feed.Rewrite(from, again);
  ASSERT_TRUE(at.has_value());
  EXPECT_GE(*at, from);
  ASSERT_EQ(*at + static_cast<std::int64_t>(again.size()), feed.Written());
  std::copy(again.begin(), again.end(), device.begin() + *at);

  std::vector<e2e::CapturedRun> runs = e2e::FindRuns(device, kRate, {660, 880});
  const std::string seen = e2e::Describe(runs, kRate);
  ASSERT_EQ(runs.size(), 2u) << seen;
  ASSERT_EQ(runs[1].tones.size(), 1u) << seen;
  EXPECT_EQ(runs[1].tones[0].nominal, 880) << seen;
  EXPECT_GT(runs[1].lowestLevel, 0.95) << seen;
  EXPECT_NEAR((runs[1].end - runs[1].start) * 1000 / kRate, 20, 0.1) << seen;
  // Where the first buffer would have gone on: 40 ms after its end.
  EXPECT_NEAR((runs[1].start - static_cast<double>(Ms(100))) * 1000 / kRate, 40, 0.1) << seen;
}

}  // namespace
}  // namespace zelvaro
