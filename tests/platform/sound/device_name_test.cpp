/*
 * Checks how a wanted sound device is picked from a list of names and descriptions: the answer is
 * an index into the list, or nothing.
 */
#include "platform/sound/device_name.h"

#include <gtest/gtest.h>

namespace zelvaro {
namespace {

TEST(DeviceName, ExactFirstThenAWholeWordNeverAnyLetters) {
  const std::vector<std::vector<std::string>> devices = {
      {"pulse", "PulseAudio Sound Server"},
      {"alsa_output.pci-0000_00_1f.3.analog-stereo", "Built-in Audio Analog Stereo"},
      {"hdmi:CARD=PCH,DEV=0", "HDA Intel PCH, HDMI 0"},
      {"usb-headset", "USB Audio"},
      {"audio", "exactly audio"},
  };
  struct Case {
    const char* wanted;
    std::optional<std::size_t> device;
  };
  // "puls" is only part of a word, so it finds nothing. "analog" stands between a dot and a
  // hyphen, which bound a word as spaces do. "stereo audio" fails although device 1 has both
  // words, as they don't stand together in that order.
  for (const Case& c : {Case{"pulse", 0}, Case{"e", std::nullopt}, Case{"puls", std::nullopt},
                        Case{"analog", 1}, Case{"Analog Stereo", 1}, Case{"analog-stereo", 1},
                        Case{"HDMI", 2}, Case{"hdmi:CARD=PCH,DEV=0", 2}, Case{"headset", 3},
                        Case{"audio", 4},  // an exact name beats an earlier whole word
                        Case{"stereo audio", std::nullopt}, Case{"", std::nullopt}}) {
    EXPECT_EQ(MatchDeviceName(c.wanted, devices), c.device) << c.wanted;
  }
}

}  // namespace
}  // namespace zelvaro
