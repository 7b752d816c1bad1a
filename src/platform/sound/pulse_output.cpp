// The way to a PulseAudio server (or a desktop's server that speaks its
// protocol): one playback stream, paused at the server (corked) while the
// game has nothing to play, so the game uses no CPU then and the server's
// output may suspend. Everything runs on the device thread in a main loop of
// its own, which also watches the game's wake-up descriptor.
#include <poll.h>

#include <vector>

#include "platform/sound/device_name.h"
#include "platform/sound/pulse_library.h"
#include "platform/sound/sound_output.h"

namespace zelvaro {
namespace {

using namespace pulse;
using std::chrono::steady_clock;

constexpr std::uint32_t kBytesPerMs = SoundFeed::kRate / 1000 * sizeof(float);
// The whole of the stream's buffering (with the server's own); requests for
// more come when this much is played.
constexpr std::uint32_t kBufferMs = 12;
constexpr std::uint32_t kRequestMs = 3;

class PulsePlayer {
 public:
  PulsePlayer(const Library& pa, SoundFeed& feed, const OutputControl& control)
      : pa_(pa), feed_(feed), control_(control) {}
  ~PulsePlayer();

  OutputEnd Run(const std::string& device);

 private:
  static int Poll(pollfd* fds, unsigned long count, int timeout, void* user);
  static void Asked(pa_stream* s, std::size_t bytes, void* user);
  static void Uncorked(pa_stream* s, int success, void* user);
  static void Listed(pa_context*, const pa_sink_info* info, int eol, void* user);

  // One pass of the main loop, waiting at most `timeoutMs` (-1: no limit).
  bool Step(int timeoutMs);
  // Runs the loop until `done` or the open limit; false when it failed.
  template <typename Done>
  OutputEnd WaitFor(Done done);
  bool ContextOk() const { return pa_.context_get_state(context_) == PA_CONTEXT_READY; }
  bool StreamOk() const { return pa_.stream_get_state(stream_) == PA_STREAM_READY; }
  void Fill(std::size_t bytes);
  void Forget(pa_operation* op) {
    if (op != nullptr) pa_.operation_unref(op);
  }

  const Library& pa_;
  SoundFeed& feed_;
  const OutputControl& control_;
  pa_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  std::vector<pollfd> fds_;
  std::vector<float> samples_;
  bool corked_ = true;
  MonoTime lastAsk_{};
  // The server's outputs and their names, when a device is asked for.
  std::vector<std::vector<std::string>> sinks_;
  bool listed_ = false;
};

PulsePlayer::~PulsePlayer() {
  // None of these waits for the server.
  if (stream_ != nullptr) {
    pa_.stream_disconnect(stream_);
    pa_.stream_unref(stream_);
  }
  if (context_ != nullptr) {
    pa_.context_disconnect(context_);
    pa_.context_unref(context_);
  }
  if (loop_ != nullptr) pa_.mainloop_free(loop_);
}

int PulsePlayer::Poll(pollfd* fds, unsigned long count, int timeout, void* user) {
  auto& self = *static_cast<PulsePlayer*>(user);
  self.fds_.assign(fds, fds + count);
  self.fds_.push_back(pollfd{self.control_.wake, POLLIN, 0});
  int ready = poll(self.fds_.data(), self.fds_.size(), timeout);
  for (unsigned long i = 0; i < count; ++i) fds[i].revents = self.fds_[i].revents;
  return ready;
}

bool PulsePlayer::Step(int timeoutMs) {
  return pa_.mainloop_prepare(loop_, timeoutMs < 0 ? -1 : timeoutMs * 1000) >= 0 && pa_.mainloop_poll(loop_) >= 0 &&
         pa_.mainloop_dispatch(loop_) >= 0;
}

template <typename Done>
OutputEnd PulsePlayer::WaitFor(Done done) {
  const MonoTime until = steady_clock::now() + kOutputOpenLimit;
  while (!done()) {
    if (control_.Stopping()) return OutputEnd::Stopped;
    pa_context_state_t state = pa_.context_get_state(context_);
    if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) return OutputEnd::Unavailable;
    if (stream_ != nullptr) {
      pa_stream_state_t s = pa_.stream_get_state(stream_);
      if (s == PA_STREAM_FAILED || s == PA_STREAM_TERMINATED) return OutputEnd::Unavailable;
    }
    if (steady_clock::now() > until) return OutputEnd::Unavailable;
    control_.Drain();
    if (!Step(50)) return OutputEnd::Unavailable;
  }
  return OutputEnd::Lost;  // not an end: what was waited for came
}

void PulsePlayer::Listed(pa_context*, const pa_sink_info* info, int eol, void* user) {
  auto& self = *static_cast<PulsePlayer*>(user);
  if (eol != 0 || info == nullptr) {
    self.listed_ = true;
    return;
  }
  self.sinks_.push_back({info->name ? info->name : "", info->description ? info->description : ""});
}

// What the server asked for while the stream was paused is written once it
// plays again.
void PulsePlayer::Uncorked(pa_stream* s, int, void* user) {
  auto& self = *static_cast<PulsePlayer*>(user);
  std::size_t room = self.pa_.stream_writable_size(s);
  if (!self.corked_ && room > 0 && room != static_cast<std::size_t>(-1)) self.Fill(room);
}

void PulsePlayer::Asked(pa_stream*, std::size_t bytes, void* user) {
  auto& self = *static_cast<PulsePlayer*>(user);
  if (!self.corked_) self.Fill(bytes);
}

void PulsePlayer::Fill(std::size_t bytes) {
  const unsigned long frames = bytes / sizeof(float);
  if (frames == 0) return;
  lastAsk_ = steady_clock::now();
  // How long until the first sample written now is heard, by the server's
  // own clock (its playback position and its output's latency).
  pa_usec_t usec = 0;
  int negative = 0;
  if (pa_.stream_get_latency(stream_, &usec, &negative) != 0 || negative) usec = 0;
  samples_.resize(frames);
  feed_.Fill(samples_.data(), frames, std::chrono::microseconds(usec));
  pa_.stream_write(stream_, samples_.data(), frames * sizeof(float), nullptr, 0, PA_SEEK_RELATIVE);
}

OutputEnd PulsePlayer::Run(const std::string& device) {
  loop_ = pa_.mainloop_new();
  if (loop_ == nullptr) return OutputEnd::Unavailable;
  pa_.mainloop_set_poll_func(loop_, &Poll, this);
  context_ = pa_.context_new(pa_.mainloop_get_api(loop_), "Zelvaro");
  // Never starts a server: one that is not running is not there.
  if (context_ == nullptr || pa_.context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    return OutputEnd::Unavailable;
  }
  if (OutputEnd end = WaitFor([&] { return ContextOk(); }); end != OutputEnd::Lost) return end;

  std::string sink;
  if (!device.empty()) {
    Forget(pa_.context_get_sink_info_list(context_, &Listed, this));
    if (OutputEnd end = WaitFor([&] { return listed_; }); end != OutputEnd::Lost) return end;
    std::optional<std::size_t> match = MatchDeviceName(device, sinks_);
    if (!match) return OutputEnd::Unavailable;
    sink = sinks_[*match][0];
  }

  const pa_sample_spec format{PA_SAMPLE_FLOAT32LE, SoundFeed::kRate, 1};
  stream_ = pa_.stream_new(context_, "Tones", &format, nullptr);
  if (stream_ == nullptr) return OutputEnd::Unavailable;
  pa_.stream_set_write_callback(stream_, &Asked, this);
  // Playback starts once a request's worth is there: the server's first
  // request after a resume may be for less than the whole buffer.
  const pa_buffer_attr attr{~0U, kBufferMs * kBytesPerMs, kRequestMs * kBytesPerMs, kRequestMs * kBytesPerMs, ~0U};
  const unsigned flags =
      PA_STREAM_START_CORKED | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_ADJUST_LATENCY;
  if (pa_.stream_connect_playback(stream_, sink.empty() ? nullptr : sink.c_str(), &attr, flags, nullptr, nullptr) < 0) {
    return OutputEnd::Unavailable;
  }
  if (OutputEnd end = WaitFor([&] { return StreamOk(); }); end != OutputEnd::Lost) return end;

  for (;;) {
    control_.Drain();
    if (control_.Stopping()) return OutputEnd::Stopped;
    if (!ContextOk() || !StreamOk()) return OutputEnd::Lost;
    const MonoTime now = steady_clock::now();
    if (corked_ && feed_.Wanted()) {
      // What the buffer still holds (silence) plays first; the server's
      // latency figure counts it.
      feed_.Restart();
      corked_ = false;
      lastAsk_ = now;
      Forget(pa_.stream_cork(stream_, 0, &Uncorked, this));
    } else if (!corked_ && feed_.Idle(now)) {
      corked_ = true;
      Forget(pa_.stream_cork(stream_, 1, nullptr, nullptr));
    }
    if (!corked_ && now - lastAsk_ > kOutputStall) return OutputEnd::Lost;
    if (!Step(corked_ ? -1 : 50)) return OutputEnd::Lost;
  }
}

}  // namespace

OutputEnd PlayThroughPulse(SoundFeed& feed, const OutputControl& control, const std::string& device) {
  const Library* pa = pulse::Load();
  if (pa == nullptr) return OutputEnd::Unavailable;
  PulsePlayer player(*pa, feed, control);
  return player.Run(device);
}

}  // namespace zelvaro
