// The way to a PulseAudio server (or a desktop's server that speaks its
// protocol): one playback stream, paused at the server (corked) while the
// game has nothing to play, so the game uses no CPU then and the server's
// output may suspend. Everything runs on the device thread in a main loop of
// its own, which also watches the game's wake-up descriptor. The stream's
// buffer is written well ahead, at absolute places, and rewritten from just
// past where the server reads when a tone comes.
#include <poll.h>
#include <time.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/sound/device_name.h"
#include "platform/sound/pulse_library.h"
#include "platform/sound/sound_output.h"

namespace zelvaro {
namespace {

using namespace pulse;
using std::chrono::steady_clock;

constexpr std::uint32_t kFramesPerMs = SoundFeed::kRate / 1000;
constexpr std::uint32_t kBytesPerMs = kFramesPerMs * sizeof(float);
// The stream's buffer is kept this far ahead of the speaker, so a device
// thread held up that long (a busy machine) breaks no sound. The tones are
// known before they sound: one that comes rewrites the stretch of the buffer
// the server has not taken yet, and is heard as soon as any other.
constexpr std::uint32_t kAheadMs = 100;
// The server asks again each time this much has played, and its output
// takes no more than this from the stream ahead of the speaker (early
// requests).
constexpr std::uint32_t kRequestMs = 5;
// A rewrite lands this far past where the server's output reads: the way
// there, and the server's figures being a moment old.
constexpr std::uint32_t kMarginMs = 4;
// After a resume the server's figures are waited for at most this long.
constexpr std::int64_t kPlaceWaitMs = 8;
// From a tone handed over to its rewrite written: the device thread's
// wake-up on a busy machine, and the tone's fade-in.
constexpr std::uint32_t kReactMs = 14;
// The most the output held of the stream is remembered this long: an output
// that takes the stream in large blocks (a tunnel to a wireless headset)
// holds less just after than just before it takes the next.
constexpr std::int64_t kHeldMemoryUs = 4'000'000;
// Figures that say the stream does not play yet are waited past at most
// this long: a server just started plays out the long block its output took
// before the stream came (100-300 ms) before it reads the stream at all.
constexpr std::int64_t kStartWaitMs = 500;
// Meanwhile the server is asked for its figures this often.
constexpr std::int64_t kStartAskMs = 5;
// A slow output takes this long after a resume to say the stream plays (a
// tunnel: 50 ms), and where it is in its blocks is known only then: its
// tones' latency allows for the wait.
constexpr std::uint32_t kSlowStartMs = 80;

class PulsePlayer {
 public:
  PulsePlayer(const Library& pa, SoundFeed& feed, const OutputControl& control)
      : pa_(pa), feed_(feed), control_(control) {}
  ~PulsePlayer();

  OutputEnd Run(const std::string& device);

 private:
  static int Poll(pollfd* fds, unsigned long count, int timeout, void* user);
  static void Asked(pa_stream* s, std::size_t bytes, void* user);
  static void Listed(pa_context*, const pa_sink_info* info, int eol, void* user);

  // One pass of the main loop, waiting at most `timeoutMs` (-1: no limit).
  bool Step(int timeoutMs);
  // Runs the loop until `done` or the open limit; false when it failed.
  template <typename Done>
  OutputEnd WaitFor(Done done);
  bool ContextOk() const { return pa_.context_get_state(context_) == PA_CONTEXT_READY; }
  bool StreamOk() const { return pa_.stream_get_state(stream_) == PA_STREAM_READY; }
  std::optional<std::int64_t> Heard() const;
  // How far ahead of the speaker the server's output takes from the stream,
  // at most, of late.
  std::int64_t OutputFrames() const;
  // The output holds more than the usual latency allows for.
  bool Slow() const;
  // Takes the output's newest figures into that.
  void Observe();
  // The first frame a write can still change, heard `OutputFrames` and a
  // margin after the frame heard now.
  std::int64_t Reach(std::int64_t heard) const { return heard + OutputFrames() + kMarginMs * kFramesPerMs; }
  // Tells the feed how late a tone handed over now can be heard whole.
  void FollowOutput();
  void WriteAt(std::int64_t frame, std::size_t frames);
  void Resume();
  void Place();
  void TopUp();
  void Rewrite();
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
  // Where and when the stream last resumed.
  struct Resumed {
    std::int64_t realtimeUs, frame, output;
  };
  std::optional<Resumed> resumed_;
  // The most the output held of the stream, in the figures of the last few
  // seconds and in those before them.
  struct Held {
    std::int64_t now = 0, before = 0, sinceUs = 0, seenUs = 0;
    std::optional<std::int64_t> last;  // the newest figure
  };
  Held held_;
  bool placing_ = false;  // resumed, the buffer not yet written anew
  std::int64_t figuresAsked_ = 0;  // while placing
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

void PulsePlayer::Asked(pa_stream*, std::size_t, void* user) {
  auto& self = *static_cast<PulsePlayer*>(user);
  self.lastAsk_ = steady_clock::now();
  if (!self.corked_) {
    self.Rewrite();
    self.TopUp();
  }
}

std::int64_t RealtimeUs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);  // the clock of the server's timing figures
  return ts.tv_sec * 1'000'000LL + ts.tv_nsec / 1000;
}

std::int64_t Frames(std::int64_t usec) { return usec * SoundFeed::kRate / 1'000'000; }

// The frame of the stream heard now: from the server's last figures while
// they are newer than the resume and the stream was playing then (its read
// position less what its output holds, and the time since), else from the
// resume. The library's own latency figure is not used: it holds still at
// zero after a resume until new figures come.
std::optional<std::int64_t> PulsePlayer::Heard() const {
  if (!resumed_) return std::nullopt;
  const std::int64_t now = RealtimeUs();
  const pa_timing_info* timing = pa_.stream_get_timing_info(stream_);
  if (timing != nullptr && timing->playing && !timing->read_index_corrupt) {
    const std::int64_t at = timing->timestamp.tv_sec * 1'000'000LL + timing->timestamp.tv_usec;
    if (at > resumed_->realtimeUs && at <= now) {
      // What the output holds of this stream, at most what it was asked to
      // (a server just started tells of its first long block a moment);
      // a slow output's figure is taken as it comes, as it wanders, unless
      // far over what it held of late.
      const std::int64_t held =
          std::min(Frames(static_cast<std::int64_t>(timing->sink_usec)), Slow() ? OutputFrames() * 5 / 4 : OutputFrames());
      return timing->read_index / static_cast<std::int64_t>(sizeof(float)) - held + Frames(now - at);
    }
  }
  return resumed_->frame - resumed_->output + Frames(now - resumed_->realtimeUs);
}

// The latency the stream asked its output for, or more where the output
// said it held more of late (a slow output: it never gets down to what was
// asked).
std::int64_t PulsePlayer::OutputFrames() const {
  const pa_timing_info* timing = pa_.stream_get_timing_info(stream_);
  pa_usec_t usec = pa_usec_t{kRequestMs} * 1000;
  if (timing != nullptr && timing->configured_sink_usec > 0) usec = timing->configured_sink_usec;
  const std::int64_t asked = Frames(static_cast<std::int64_t>(usec));
  return Slow() ? std::max(asked, std::max(held_.now, held_.before)) : asked;
}

bool PulsePlayer::Slow() const {
  constexpr auto kUsual = SoundFeed::kLatency - std::chrono::milliseconds(kMarginMs + kReactMs);
  return std::max(held_.now, held_.before) > Frames(std::chrono::microseconds(kUsual).count());
}

void PulsePlayer::Observe() {
  const pa_timing_info* timing = pa_.stream_get_timing_info(stream_);
  if (timing == nullptr) return;
  const std::int64_t at = timing->timestamp.tv_sec * 1'000'000LL + timing->timestamp.tv_usec;
  if (at == held_.seenUs) return;
  held_.seenUs = at;
  if (at - held_.sinceUs > kHeldMemoryUs) held_ = Held{0, held_.now, at, at, held_.last};
  std::int64_t held = Frames(static_cast<std::int64_t>(timing->sink_usec));
  // An output not yet reading the stream tells of what it played before:
  // a server just started still drains its first long block.
  if (!timing->playing && timing->configured_sink_usec > 0) {
    held = std::min(held, Frames(static_cast<std::int64_t>(timing->configured_sink_usec * 3 / 2)));
  }
  // A figure counts once the next confirms it (the smaller of the two), so a
  // moment's is not kept; the stream's first counts at once, for its first
  // tone.
  held_.now = std::max(held_.now, held_.last ? std::min(held, *held_.last) : held);
  held_.last = held;
}

void PulsePlayer::FollowOutput() {
  Observe();
  const std::uint32_t wait = Slow() ? kSlowStartMs : 0;
  feed_.Follow(std::chrono::microseconds(OutputFrames() * 1000 / kFramesPerMs + (kMarginMs + kReactMs + wait) * 1000));
}

// At an absolute place in the stream, so a rewrite lands exactly where it
// belongs whatever the server played meanwhile (what it already took is
// dropped).
void PulsePlayer::WriteAt(std::int64_t frame, std::size_t frames) {
  pa_.stream_write(stream_, samples_.data(), frames * sizeof(float), nullptr,
                   frame * static_cast<std::int64_t>(sizeof(float)), PA_SEEK_ABSOLUTE);
}

// The paused stream's buffer holds silence, which plays on after the resume
// until the server's first figures since tell where its output is: the
// buffer is written anew from just past there (or, should they be slow, by
// the figures before the pause).
void PulsePlayer::Resume() {
  const pa_timing_info* timing = pa_.stream_get_timing_info(stream_);
  // A new stream has played nothing; a paused one no further than was written.
  std::int64_t read = resumed_ ? feed_.Written() : 0;
  if (timing != nullptr && !timing->read_index_corrupt) {
    read = timing->read_index / static_cast<std::int64_t>(sizeof(float));
  }
  Observe();
  resumed_ = Resumed{RealtimeUs(), read, OutputFrames()};
  placing_ = true;
}

// Placed by the first figures since the resume that say the stream plays.
// Until then its position cannot be told from the resume: where the figures
// say it does not play yet, the server reads none of it for a while, and a
// buffer placed as if it did would be heard that much later than reckoned.
void PulsePlayer::Place() {
  const pa_timing_info* timing = pa_.stream_get_timing_info(stream_);
  const std::int64_t now = RealtimeUs();
  const bool fresh = timing != nullptr &&
                     timing->timestamp.tv_sec * 1'000'000LL + timing->timestamp.tv_usec > resumed_->realtimeUs;
  if (!(fresh && timing->playing)) {
    const std::int64_t waited = now - resumed_->realtimeUs;
    if (waited < kPlaceWaitMs * 1000) return;
    if (fresh && waited < kStartWaitMs * 1000) {
      if (now - figuresAsked_ >= kStartAskMs * 1000) {
        figuresAsked_ = now;
        Forget(pa_.stream_update_timing_info(stream_, nullptr, nullptr));
      }
      return;
    }
  }
  placing_ = false;
  Observe();
  const std::int64_t heard = *Heard();
  const std::int64_t from = std::max(Reach(heard), resumed_->frame);
  feed_.Restart(from);
  FollowOutput();
  const std::int64_t frames = kAheadMs * kFramesPerMs;
  samples_.resize(static_cast<std::size_t>(frames));
  feed_.Fill(samples_.data(), static_cast<unsigned long>(frames),
             std::chrono::microseconds((from - heard) * 1'000'000 / SoundFeed::kRate));
  WriteAt(from, static_cast<std::size_t>(frames));
}

void PulsePlayer::TopUp() {
  if (placing_) {
    Place();
    return;
  }
  std::optional<std::int64_t> heard = Heard();
  std::optional<std::int64_t> ahead;
  if (heard) ahead = feed_.Written() - *heard;
  if (!ahead) return;
  FollowOutput();
  // A slow output's buffer is kept ahead of what it may have taken, not
  // only of the speaker.
  const std::int64_t frames = std::int64_t{kAheadMs} * kFramesPerMs + (Slow() ? OutputFrames() : 0) - *ahead;
  if (frames < kRequestMs * kFramesPerMs / 2) return;
  samples_.resize(static_cast<std::size_t>(frames));
  const std::int64_t at = feed_.Written();
  // How long until the first sample written now is heard, by the server's
  // own clock (its playback position and its output's latency).
  feed_.Fill(samples_.data(), static_cast<unsigned long>(frames),
             std::chrono::microseconds(*ahead * 1'000'000 / SoundFeed::kRate));
  WriteAt(at, static_cast<std::size_t>(frames));
}

void PulsePlayer::Rewrite() {
  std::optional<std::int64_t> heard = Heard();
  if (!heard || placing_) return;
  FollowOutput();
  const std::int64_t from = Reach(*heard);
  if (std::optional<std::int64_t> at = feed_.Rewrite(from, samples_)) {
    WriteAt(*at, samples_.size());
  }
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
  // No prebuffering: a frame the server reaches before it is written is
  // silence and the stream runs on, so every later frame keeps its time.
  const pa_buffer_attr attr{~0U, kAheadMs * kBytesPerMs, 0, kRequestMs * kBytesPerMs, ~0U};
  const unsigned flags =
      PA_STREAM_START_CORKED | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_EARLY_REQUESTS;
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
      Resume();
      corked_ = false;
      lastAsk_ = now;
      Forget(pa_.stream_cork(stream_, 0, nullptr, nullptr));
      Forget(pa_.stream_update_timing_info(stream_, nullptr, nullptr));
    } else if (!corked_ && feed_.Idle(now)) {
      corked_ = true;
      Forget(pa_.stream_cork(stream_, 1, nullptr, nullptr));
      // Where the server stopped reading, for the resume.
      Forget(pa_.stream_update_timing_info(stream_, nullptr, nullptr));
    } else if (!corked_) {
      Rewrite();
      TopUp();
    }
    if (!corked_ && now - lastAsk_ > kOutputStall) return OutputEnd::Lost;
    if (!Step(corked_ ? -1 : placing_ ? 2 : 50)) return OutputEnd::Lost;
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
