// The placement of the device's buffers on the tone timeline, against a
// simulated device: one that asks in bursts at the start, pauses as a sound
// server's stream does, runs a little fast or slow, and stalls.
#include "shell/platform/output_timeline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

namespace zelvaro {
namespace {

constexpr int kRate = 48000;

struct Device {
  double drift = 0;            // its clock against the monotonic one
  double pauseAfterStart = 0.8;  // seconds before it starts to play
  double stallAt = -1, stallFor = 0;
  static constexpr std::int64_t kBuffer = 2048, kPeriod = 480;
};

bool BufferRoom(std::int64_t filled, double played);

struct Heard {
  double at;       // seconds
  double latency;  // seconds from the timeline to the speaker
  double behind;   // how far the buffer's end lies behind "now", seconds
};

// Runs the device for `seconds` of the monotonic clock; one entry per
// placed buffer.
std::vector<Heard> Simulate(const Device& device, double seconds) {
  OutputTimeline timeline(kRate);
  ToneSynth synth(kRate);  // nothing scheduled: everywhere quiet
  std::vector<Heard> heard;
  const double rate = kRate * (1 + device.drift);
  std::int64_t filled = 0;
  double played = 0;  // frames the speaker has taken, fractional
  double startPlay = device.pauseAfterStart;
  for (double t = 0; t < seconds; t += 0.0001) {
    bool stalled = device.stallAt >= 0 && t >= device.stallAt && t < device.stallAt + device.stallFor;
    if (t >= startPlay && !stalled) played += rate * 0.0001;
    if (stalled) continue;
    while (BufferRoom(filled, played)) {
      auto now = static_cast<std::int64_t>(std::floor(t * kRate));
      std::optional<std::int64_t> first = timeline.Place(now, Device::kPeriod, synth);
      if (first) {
        // Frame `filled` reaches the speaker once all before it are played.
        double speaker = t + (static_cast<double>(filled) - played) / rate;
        heard.push_back({t, speaker - static_cast<double>(*first) / kRate,
                         static_cast<double>(now - (*first + Device::kPeriod)) / kRate});
      }
      filled += Device::kPeriod;
    }
  }
  return heard;
}

bool BufferRoom(std::int64_t filled, double played) {
  return Device::kBuffer - (filled - static_cast<std::int64_t>(played)) >= Device::kPeriod;
}

struct Spread {
  double lowest = 1e9, highest = -1e9;
  void Add(double v) {
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
};

TEST(OutputTimeline, TheLatencyStaysTheSameAtAnyDrift) {
  for (double drift : {0.0, 0.001, -0.001}) {
    Device device;
    device.drift = drift;
    std::vector<Heard> heard = Simulate(device, 30);
    ASSERT_FALSE(heard.empty());
    EXPECT_LT(heard.front().at, 1.5) << "placed only after the start-up pause and its measure";
    Spread latency, behind;
    for (const Heard& h : heard) {
      latency.Add(h.latency);
      behind.Add(h.behind);
    }
    EXPECT_LT(latency.highest - latency.lowest, 0.0005) << "drift " << drift;
    // The device never plays a stretch of the timeline that the game might
    // still schedule: a tone may start as far back as a carried start.
    EXPECT_GT(behind.lowest, std::chrono::duration<double>(kToneCarry).count()) << "drift " << drift;
  }
}

TEST(OutputTimeline, AfterAStallTheLatencyComesBackAtOnce) {
  Device device;
  device.stallAt = 5;
  device.stallFor = 0.3;
  std::vector<Heard> heard = Simulate(device, 8);
  Spread before, after;
  for (const Heard& h : heard) {
    if (h.at < device.stallAt) before.Add(h.latency);
    if (h.at > device.stallAt + device.stallFor + 0.1) after.Add(h.latency);
  }
  ASSERT_LT(before.highest, 1.0);
  ASSERT_LT(after.highest, 1.0);
  EXPECT_NEAR(after.lowest, before.lowest, 0.001);
  EXPECT_NEAR(after.highest, before.highest, 0.001);
}

}  // namespace
}  // namespace zelvaro
