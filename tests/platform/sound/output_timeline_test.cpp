// The placement of the device's buffers on the tone timeline, against a
// simulated sound server that says how long until each buffer is heard:
// steady, noisy, stepping when another client changes its output's latency,
// drifting, and resumed after a pause with a tone already due.
#include "platform/sound/output_timeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/sound/tone_queue.h"
#include "platform/sound/tone_synth.h"

namespace zelvaro {
namespace {

constexpr int kRate = 48000;
constexpr std::int64_t kLatency = 50 * kRate / 1000;
constexpr unsigned long kFrames = 240;  // 5 ms asked at a time

struct Server {
  std::string what;
  double stepAtSeconds = -1;  // its output's latency changes then
  double stepMs = 0;
  double noiseMs = 0;   // the reported time is off by up to this
  double drift = 0;     // its clock against the monotonic one
};

struct Placed {
  double at;        // seconds
  double latency;   // ms from the timeline to the speaker
  bool contiguous;  // the buffer follows the one before
  bool quiet;       // nothing sounded where it begins
};

// Asks for buffers for `seconds`, with a 200 ms tone every second.
std::vector<Placed> Simulate(const Server& server, double seconds) {
  OutputTimeline timeline(kRate);
  ToneSynth synth(kRate);
  ToneQueue queue;
  std::vector<float> out(kFrames);
  std::mt19937 noise(7);
  std::uniform_real_distribution<double> jitter(-server.noiseMs, server.noiseMs);
  std::vector<Placed> placed;
  std::int64_t next = 0;
  int tones = 0;
  // The device takes a buffer each time it has played one.
  const double period = kFrames / (kRate * (1 + server.drift));
  for (double t = 0; t < seconds; t += period) {
    const auto now = static_cast<std::int64_t>(t * kRate);
    while (tones < seconds && now + kRate / 10 > (tones + 1) * kRate) {
      ++tones;
      queue.Push(ToneEvent{880, tones * kRate, kRate / 5});
    }
    const double trueMs = 20 + (server.stepAtSeconds >= 0 && t >= server.stepAtSeconds ? server.stepMs : 0);
    const auto reported = static_cast<std::int64_t>((trueMs + jitter(noise)) * kRate / 1000);
    const bool quiet = synth.Quiet(queue, next);
    const std::int64_t first = timeline.Place(now + reported - kLatency, kFrames, synth, queue);
    synth.Render(queue, out.data(), kFrames, first);
    placed.push_back({t, t * 1000 + trueMs - static_cast<double>(first) * 1000 / kRate, first == next, quiet});
    next = first + static_cast<std::int64_t>(kFrames);
  }
  return placed;
}

TEST(OutputTimeline, TheLatencyStaysConstantWhateverTheServerDoes) {
  for (const Server& server : {Server{"steady"}, Server{"noisy", -1, 0, 0.3},
                               Server{"another client joins", 2.5, -15}, Server{"another client leaves", 2.5, 15},
                               Server{"fast clock", -1, 0, 0, 0.001}, Server{"slow clock", -1, 0, 0, -0.001}}) {
    std::vector<Placed> placed = Simulate(server, 6);
    double lowest = 1e9, highest = -1e9;
    for (const Placed& p : placed) {
      // Never moved where a tone sounds, so every tone keeps its length.
      if (!p.quiet) {
        EXPECT_TRUE(p.contiguous) << server.what << " at " << p.at;
      }
      if (p.at < 0.5 || (server.stepAtSeconds >= 0 && std::fabs(p.at - server.stepAtSeconds) < 0.5)) continue;
      if (p.at > 0.5 && !p.quiet) {
        lowest = std::min(lowest, p.latency);
        highest = std::max(highest, p.latency);
      }
    }
    EXPECT_NEAR(lowest, 50, 0.5) << server.what;
    EXPECT_NEAR(highest, 50, 0.5) << server.what;
  }
}

TEST(OutputTimeline, AResumedStreamPlaysADueToneWholeThenKeepsTheLatency) {
  struct Case {
    double dueMs;  // how long before the first buffer's target the tone started
    bool whole;
  };
  for (const Case& c : {Case{0, true}, Case{-30, true}, Case{40, true}, Case{200, true}, Case{400, false}}) {
    OutputTimeline timeline(kRate);
    ToneSynth synth(kRate);
    ToneQueue queue;
    const std::int64_t target = 10 * kRate;
    const std::int64_t start = target - static_cast<std::int64_t>(c.dueMs * kRate / 1000);
    queue.Push(ToneEvent{880, start, kRate / 10});
    std::int64_t first = timeline.Place(target, kFrames, synth, queue);
    if (c.whole && c.dueMs > 0) {
      EXPECT_EQ(first, start - synth.FadeLead()) << c.dueMs;
    } else {
      EXPECT_EQ(first, target) << c.dueMs;
    }
    // Later buffers: the tone plays on unbroken, then the placement returns
    // to the target in the silence after it.
    std::vector<float> out(kFrames);
    synth.Render(queue, out.data(), kFrames, first);
    std::int64_t next = first + static_cast<std::int64_t>(kFrames);
    std::int64_t t = target;
    for (int i = 0; i < 100; ++i) {
      t += static_cast<std::int64_t>(kFrames);
      const bool quiet = synth.Quiet(queue, next);
      first = timeline.Place(t, kFrames, synth, queue);
      if (!quiet) {
        EXPECT_EQ(first, next) << c.dueMs;
      }
      synth.Render(queue, out.data(), kFrames, first);
      next = first + static_cast<std::int64_t>(kFrames);
    }
    EXPECT_NEAR(static_cast<double>(first - t), 0, 0.3 * kRate / 1000) << c.dueMs;
  }
}

}  // namespace
}  // namespace zelvaro
