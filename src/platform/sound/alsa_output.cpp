// The way to ALSA where no sound server answers: the device is opened once
// and stopped (its buffer dropped) while the game has nothing to play, so it
// may power down; it is started again at the next tone.
#include <poll.h>

#include <cerrno>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/sound/alsa_library.h"
#include "platform/sound/device_name.h"
#include "platform/sound/server_socket.h"
#include "platform/sound/sound_output.h"

namespace zelvaro {
namespace {

using namespace alsa;
using std::chrono::steady_clock;

// The device's whole buffer; it wakes the thread every quarter of it.
constexpr unsigned kBufferUs = 12000;
constexpr std::int64_t kBufferFrames = std::int64_t{kBufferUs} * SoundFeed::kRate / 1'000'000;
// A device that takes every frame at once (a null device, some plug-ins)
// never makes the thread wait: it is given no more than the time since the
// start allows (with a little over, so a device whose clock runs a shade
// fast is never starved), and the thread sleeps a quarter buffer between.
// A device that holds more than its buffer (ALSA's plug-in to a slow server
// output) paces itself, and is not held to the clock.
constexpr std::int64_t kPaceOverPercent = 1;
constexpr int kPaceMs = static_cast<int>(kBufferUs / 4000);
constexpr std::int64_t kFramesPerMs = SoundFeed::kRate / 1000;

// The PCM that ALSA lists under that name (exactly, or as a whole word of
// its name or description).
std::string FindPcm(const Library& lib, const std::string& wanted) {
  void** hints = nullptr;
  if (lib.device_name_hint(-1, "pcm", &hints) < 0 || hints == nullptr) return wanted;
  std::vector<std::vector<std::string>> devices;
  for (void** h = hints; *h != nullptr; ++h) {
    std::vector<std::string> names;
    for (const char* id : {"NAME", "DESC"}) {
      char* text = lib.device_name_get_hint(*h, id);
      names.emplace_back(text ? text : "");
      std::free(text);
    }
    devices.push_back(std::move(names));
  }
  lib.device_name_free_hint(hints);
  std::optional<std::size_t> match = MatchDeviceName(wanted, devices);
  return match ? devices[*match][0] : wanted;  // a name ALSA does not list may still open
}

class AlsaPlayer {
 public:
  AlsaPlayer(const Library& lib, SoundFeed& feed, const OutputControl& control, bool yieldToServer)
      : lib_(lib), feed_(feed), control_(control), yieldToServer_(yieldToServer) {}
  ~AlsaPlayer() {
    if (pcm_ != nullptr) lib_.pcm_close(pcm_);
  }
  OutputEnd Run(const std::string& device);

 private:
  // Waits for the game's wake-up at most `ms` (-1: no limit).
  void WaitForGame(int ms) const {
    pollfd fd{control_.wake, POLLIN, 0};
    poll(&fd, 1, ms);
  }
  // Writes what the device has room for, at most `most` frames; the frames
  // written.
  std::optional<snd_pcm_sframes_t> Write(std::int64_t most);

  const Library& lib_;
  SoundFeed& feed_;
  const OutputControl& control_;
  const bool yieldToServer_;
  snd_pcm_t* pcm_ = nullptr;
  std::vector<float> samples_;
};

std::optional<snd_pcm_sframes_t> AlsaPlayer::Write(std::int64_t most) {
  snd_pcm_sframes_t room = lib_.pcm_avail_update(pcm_);
  if (room < 0) {
    if (lib_.pcm_recover(pcm_, static_cast<int>(room), 1) < 0) return std::nullopt;
    return 0;
  }
  room = static_cast<snd_pcm_sframes_t>(std::min<std::int64_t>(room, most));
  if (room <= 0) return 0;
  snd_pcm_sframes_t delay = 0;
  if (lib_.pcm_delay(pcm_, &delay) < 0 || delay < 0) delay = 0;
  samples_.resize(static_cast<std::size_t>(room));
  // A tone handed over now goes into the next write, a pace step away at
  // most, and is heard the device's delay after it (an output that holds a
  // lot, as ALSA's plug-in to a slow server output does, makes it long).
  feed_.Follow(std::chrono::nanoseconds((delay + kPaceMs * kFramesPerMs) * 1'000'000'000LL / SoundFeed::kRate));
  feed_.Fill(samples_.data(), static_cast<unsigned long>(room),
             std::chrono::nanoseconds(delay * 1'000'000'000LL / SoundFeed::kRate));
  snd_pcm_sframes_t written = lib_.pcm_writei(pcm_, samples_.data(), static_cast<snd_pcm_uframes_t>(room));
  if (written == -EAGAIN) return 0;
  if (written < 0) {
    if (lib_.pcm_recover(pcm_, static_cast<int>(written), 1) < 0) return std::nullopt;
    return 0;
  }
  return written;
}

OutputEnd AlsaPlayer::Run(const std::string& device) {
  const std::string name = device.empty() ? "default" : FindPcm(lib_, device);
  // Not blocking: a device another program holds is not waited for.
  if (lib_.pcm_open(&pcm_, name.c_str(), SND_PCM_STREAM_PLAYBACK, 1) < 0) {
    pcm_ = nullptr;
    return OutputEnd::Unavailable;
  }
  if (lib_.pcm_set_params(pcm_, SND_PCM_FORMAT_FLOAT_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, SoundFeed::kRate, 1,
                          kBufferUs) < 0) {
    return OutputEnd::Unavailable;
  }
  bool running = false;
  MonoTime lastWrite = steady_clock::now();
  MonoTime started = lastWrite;
  std::int64_t given = 0;  // frames written since the start
  for (;;) {
    control_.Drain();
    if (control_.Stopping()) return OutputEnd::Stopped;
    const MonoTime now = steady_clock::now();
    if (!running) {
      if (!feed_.Wanted()) {
        if (yieldToServer_ && CheckServer() == ServerCheck::Answers) return OutputEnd::ServerBack;
        WaitForGame(yieldToServer_ ? static_cast<int>(std::chrono::milliseconds(kServerLook).count()) : -1);
        continue;
      }
      if (lib_.pcm_prepare(pcm_) < 0) return OutputEnd::Lost;
      feed_.Restart();
      running = true;
      lastWrite = now;
      started = now;
      given = 0;
    } else if (feed_.Idle(now)) {
      lib_.pcm_drop(pcm_);
      running = false;
      continue;
    }
    snd_pcm_sframes_t delay = 0;
    if (lib_.pcm_delay(pcm_, &delay) >= 0 && delay > kBufferFrames) {
      started = now;  // it paces itself: the clock's count starts again from here
      given = 0;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - started).count();
    const std::int64_t allowed = elapsed * SoundFeed::kRate / 1'000'000 * (100 + kPaceOverPercent) / 100 + kBufferFrames;
    snd_pcm_sframes_t before = lib_.pcm_avail_update(pcm_);
    std::optional<snd_pcm_sframes_t> written = Write(allowed - given);
    if (!written) return OutputEnd::Lost;
    given += *written;
    if (before != 0) lastWrite = now;
    if (steady_clock::now() - lastWrite > kOutputStall) return OutputEnd::Lost;
    if (given >= allowed && lib_.pcm_avail_update(pcm_) > 0) {
      WaitForGame(kPaceMs);  // the device would take more now: the clock says no
    } else {
      lib_.pcm_wait(pcm_, 10);
    }
  }
}

}  // namespace

OutputEnd PlayThroughAlsa(SoundFeed& feed, const OutputControl& control, const std::string& device,
                          bool yieldToServer) {
  const Library* lib = alsa::Load();
  if (lib == nullptr) return OutputEnd::Unavailable;
  AlsaPlayer player(*lib, feed, control, yieldToServer);
  return player.Run(device);
}

}  // namespace zelvaro
