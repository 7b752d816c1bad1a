#pragma once
// The sound device, kept by a thread of its own so that nothing the sound
// library does can hold up the game: it opens the device at start-up, watches
// that the device keeps asking for samples, closes a device that stops (a
// killed, frozen or unplugged sound server) and tries again a few seconds
// later. The game only appends timed tones to a queue that the device's
// callback plays; while no device plays, tones are timed but silent.
#include <chrono>
#include <memory>
#include <string>

#include "shell/platform/waiter.h"

namespace zelvaro {

// What ZELVARO_SOUND asks for: "auto" (or nothing) the default device, "off"
// no sound at all, anything else the device of that name.
struct SoundSetting {
  bool on = false;
  std::string device;  // empty: the default one

  static SoundSetting FromText(const char* text);
  static SoundSetting FromEnvironment();
};

class SoundDevice {
 public:
  // How long the device may go without asking for samples before it counts
  // as stopped, and the pause before it is looked for again.
  static constexpr auto kStallLimit = std::chrono::milliseconds(200);
  // A sound server's stream may take a second to start asking at all.
  static constexpr auto kStartLimit = std::chrono::seconds(3);
  static constexpr auto kRetryPause = std::chrono::seconds(3);

  // Starts the device thread; `epoch` is the start of the tone timeline.
  SoundDevice(std::string device, MonoTime epoch);
  ~SoundDevice();  // Close(kCloseGrace)
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // Schedules a tone over [start, end) of the monotonic clock; silent unless
  // the device is playing. Never blocks.
  void Play(int hertz, MonoTime start, MonoTime end);
  bool Playing() const;

  // Stops the device thread, waiting at most `grace` for it. False when it
  // is still inside the sound library (a hung server): it is then left
  // behind, and the process should end without running exit handlers.
  static constexpr auto kCloseGrace = std::chrono::milliseconds(50);
  bool Close(std::chrono::milliseconds grace = kCloseGrace);

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
  bool closed_ = false;
  bool clean_ = true;
};

}  // namespace zelvaro
