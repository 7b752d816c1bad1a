// The sound's synthesis from scheduled tones, read back the way the capture
// of a real sound server is read: runs of sound split at changes of pitch.
#include "platform/sound/tone_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "e2e/tone_capture.h"
#include "platform/sound/tone_queue.h"

namespace zelvaro {
namespace {

constexpr int kRate = 48000;
constexpr std::int64_t Ms(double ms) { return static_cast<std::int64_t>(ms * kRate / 1000); }

// Renders [0, length) in buffers of `buffer` samples, as a device asks.
std::vector<float> Render(ToneQueue& queue, std::int64_t length, unsigned long buffer = 128) {
  ToneSynth synth(kRate);
  std::vector<float> out(static_cast<std::size_t>(length));
  for (std::int64_t at = 0; at < length; at += static_cast<std::int64_t>(buffer)) {
    unsigned long n = static_cast<unsigned long>(std::min<std::int64_t>(buffer, length - at));
    synth.Render(queue, out.data() + at, n, at);
  }
  return out;
}

TEST(ToneQueue, KeepsOrderAndRefusesWhenFull) {
  ToneQueue queue;
  for (std::size_t i = 0; i < ToneQueue::kCapacity; ++i) {
    ASSERT_TRUE(queue.Push(ToneEvent{440, static_cast<std::int64_t>(i), 1}));
  }
  EXPECT_FALSE(queue.Push(ToneEvent{440, -1, 1}));  // dropped, not waited for
  ASSERT_NE(queue.Peek(5), nullptr);
  EXPECT_EQ(queue.Peek(5)->start, 5);
  EXPECT_EQ(queue.Peek(ToneQueue::kCapacity), nullptr);
  queue.Pop();
  EXPECT_EQ(queue.Peek()->start, 1);
  EXPECT_TRUE(queue.Push(ToneEvent{440, 9999, 1}));
  EXPECT_EQ(queue.Peek(ToneQueue::kCapacity - 1)->start, 9999);
}

struct Expected {
  int hertz;
  double startMs, lengthMs;
};

struct SynthCase {
  const char* what;
  std::vector<ToneEvent> events;
  std::vector<std::vector<Expected>> runs;  // the tones of each run of sound
};

class ToneSynthRuns : public testing::TestWithParam<SynthCase> {};

TEST_P(ToneSynthRuns, EachToneLastsExactlyItsSamplesAndJoinedTonesHaveNoGap) {
  ToneQueue queue;
  for (const ToneEvent& e : GetParam().events) queue.Push(e);
  std::vector<float> out = Render(queue, Ms(1000));
  std::vector<e2e::CapturedRun> runs = e2e::FindRuns(out, kRate, {660, 880});
  const std::string seen = e2e::Describe(runs, kRate);
  ASSERT_EQ(runs.size(), GetParam().runs.size()) << seen;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    EXPECT_GT(runs[r].lowestLevel, 0.95) << "a dip inside a run\n" << seen;
    const auto& want = GetParam().runs[r];
    ASSERT_EQ(runs[r].tones.size(), want.size()) << seen;
    for (std::size_t t = 0; t < want.size(); ++t) {
      const e2e::CapturedTone& got = runs[r].tones[t];
      EXPECT_EQ(got.nominal, want[t].hertz) << seen;
      EXPECT_NEAR(got.hertz, want[t].hertz, 0.001 * want[t].hertz) << seen;
      // Edges within two samples (0.04 ms) of the schedule.
      EXPECT_NEAR(got.start, Ms(want[t].startMs), 2) << t << "\n" << seen;
      EXPECT_NEAR(got.end, Ms(want[t].startMs + want[t].lengthMs), 2) << t << "\n" << seen;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, ToneSynthRuns,
    testing::Values(
        SynthCase{"one tone", {{880, Ms(100), Ms(50)}}, {{{880, 100, 50}}}},
        // A pay-out count: pitches alternate with no gap at all.
        SynthCase{"count",
                  {{880, Ms(100), Ms(50)}, {660, Ms(150), Ms(50)}, {880, Ms(200), Ms(50)}, {660, Ms(250), Ms(50)}},
                  {{{880, 100, 50}, {660, 150, 50}, {880, 200, 50}, {660, 250, 50}}}},
        // Tones of one pitch that meet are one stretch of sound.
        SynthCase{"same pitch", {{660, Ms(100), Ms(100)}, {660, Ms(200), Ms(100)}}, {{{660, 100, 200}}}},
        // A short gap is a gap: two runs.
        SynthCase{"gap", {{880, Ms(100), Ms(100)}, {880, Ms(205), Ms(100)}}, {{{880, 100, 100}}, {{880, 205, 100}}}},
        // A very short tone (a kept keno spot) is still exactly its length.
        SynthCase{"short", {{660, Ms(300), Ms(10)}}, {{{660, 300, 10}}}}),
    [](const testing::TestParamInfo<SynthCase>& info) {
      std::string name = info.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(ToneSynth, TheWaveRunsOnUnbrokenThroughAChangeOfPitch) {
  ToneQueue queue;
  queue.Push({880, Ms(10), Ms(50)});
  queue.Push({660, Ms(60), Ms(50)});
  std::vector<float> out = Render(queue, Ms(200), 100);
  // A square wave's edges are its only jumps; across the change there is no
  // extra one and no half-edge (a sample stuck between the two levels).
  int edges = 0, between = 0;
  for (std::size_t i = static_cast<std::size_t>(Ms(15)); i < static_cast<std::size_t>(Ms(105)); ++i) {
    if ((out[i] < 0) != (out[i - 1] < 0)) ++edges;
    if (std::fabs(out[i]) < 0.5f * ToneSynth::kLevel) ++between;
  }
  // 45 ms of 880 Hz and 45 ms of 660 Hz, two edges a cycle.
  EXPECT_NEAR(edges, 2 * (0.045 * 880 + 0.045 * 660), 2);
  EXPECT_LE(between, edges);  // at most one sample on the way, at an edge
}

TEST(ToneSynth, ALateToneFadesInWhereItIsFirstHeardAndKeepsItsEnd) {
  ToneQueue queue;
  ToneSynth synth(kRate);
  std::vector<float> out(static_cast<std::size_t>(Ms(300)));
  synth.Render(queue, out.data(), static_cast<unsigned long>(Ms(100)), 0);
  queue.Push({880, Ms(80), Ms(100)});  // scheduled 20 ms before it arrives
  synth.Render(queue, out.data() + Ms(100), static_cast<unsigned long>(Ms(200)), Ms(100));
  EXPECT_LT(std::fabs(out[static_cast<std::size_t>(Ms(100))]), 0.01f);  // no click
  std::vector<e2e::CapturedRun> runs = e2e::FindRuns(out, kRate, {880});
  ASSERT_EQ(runs.size(), 1u) << e2e::Describe(runs, kRate);
  EXPECT_NEAR(runs[0].start, Ms(100.5), 2);
  EXPECT_NEAR(runs[0].end, Ms(180), 2);
}

}  // namespace
}  // namespace zelvaro
