#pragma once
// What the two ways to a speaker (a PulseAudio server, ALSA) share: the
// device thread runs one at a time until it stops, and learns why.
#include <atomic>
#include <string>

#include "platform/sound/sound_feed.h"

namespace zelvaro {

// The device thread's side of the game: `wake` becomes readable when a tone
// is queued or the end is asked for.
struct OutputControl {
  int wake = -1;
  const std::atomic<bool>* stop = nullptr;
  bool Stopping() const { return stop->load(std::memory_order_acquire); }
  void Drain() const;  // reads `wake` empty
};

enum class OutputEnd {
  Stopped,      // the end was asked for
  Lost,         // it played, then stopped answering or went away
  Unavailable,  // there is none, or not the device asked for
  ServerBack,   // ALSA gave way to the sound server, which answers again
};

// An output gets this long without a request for samples, while playing,
// before it counts as lost (a frozen or killed server, a pulled device). A
// server's output that wakes from idle may first render a long stretch at
// once, and ask for nothing meanwhile.
inline constexpr auto kOutputStall = std::chrono::milliseconds(2500);
// Connecting or opening may take this long.
inline constexpr auto kOutputOpenLimit = std::chrono::seconds(2);

OutputEnd PlayThroughPulse(SoundFeed& feed, const OutputControl& control, const std::string& device);
// With `yieldToServer` (the server's own client played before, and was
// lost), ALSA gives way whenever it rests and the server answers again,
// rather than keep the session on ALSA's own way to that server.
OutputEnd PlayThroughAlsa(SoundFeed& feed, const OutputControl& control, const std::string& device,
                          bool yieldToServer = false);

// How often a resting ALSA device looks for the server.
inline constexpr auto kServerLook = std::chrono::seconds(3);

}  // namespace zelvaro
