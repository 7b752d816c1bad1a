#pragma once
// The sound device, kept by a thread of its own so that nothing the sound
// libraries do can hold up the game: it connects to a sound server (else
// opens an ALSA device) at start-up, pauses the stream while there is
// nothing to play, notices a device that stops (a killed, frozen or
// unplugged server) and looks again a few seconds later. The game only
// appends timed tones to a queue and wakes the thread; while no device
// plays, tones are timed but silent.
#include <chrono>
#include <memory>
#include <string>

#include "platform/posix/waiter.h"

namespace zelvaro {

// What ZELVARO_SOUND asks for: "auto" (or nothing) the default device, "off"
// no sound at all (both in any letter case), anything else the device of
// that name.
struct SoundSetting {
  bool on = false;
  std::string device;  // empty: the default one

  static SoundSetting FromText(const char* text);
  static SoundSetting FromEnvironment();
};

class SoundDevice {
 public:
  // The pause before a lost or missing device is looked for again.
  static constexpr auto kRetryPause = std::chrono::seconds(3);

  // `epoch` is the start of the tone timeline. The device thread starts at
  // the first Rest (the menu is out, so loading the sound libraries never
  // delays the first screen) or the first tone, whichever comes first.
  SoundDevice(std::string device, MonoTime epoch);
  ~SoundDevice();  // Close(kCloseGrace)
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // Schedules a tone over [start, end) of the monotonic clock; silent while
  // no device plays. Never blocks.
  void Play(int hertz, MonoTime start, MonoTime end);
  // The game waits for the player where no tone can come soon (the menu):
  // the stream may pause at once instead of after a few seconds.
  void Rest();
  void Start();

  // Stops the device thread, waiting at most `grace` for it. False when it
  // is still inside the sound library (a hung server): it is then left
  // behind, and the process should end without running exit handlers.
  static constexpr auto kCloseGrace = std::chrono::milliseconds(50);
  bool Close(std::chrono::milliseconds grace = kCloseGrace);

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
  bool started_ = false;
  bool closed_ = false;
  bool clean_ = true;
};

}  // namespace zelvaro
