#include "shell/platform/tone_clock.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ctime>

#ifdef ZELVARO_HAVE_PORTAUDIO
#include <portaudio.h>

#include "shell/platform/quiet_stderr.h"
#endif

namespace zelvaro {
namespace {

// A call that comes this soon after the last deadline continues from it
// instead of from now, so the small gaps between calls do not add up.
constexpr auto kCarry = std::chrono::milliseconds(30);

}  // namespace

#ifdef ZELVARO_HAVE_PORTAUDIO

// The sound device. The stream runs only while tones play: after half a
// second of silence the callback completes it, so an idle game costs nothing.
struct ToneClock::Audio {
  static constexpr double kRate = 44100;
  static constexpr float kVolume = 0.15f;
  static constexpr double kFadeSeconds = 0.003;

  PaStream* stream = nullptr;
  std::atomic<int> hertz{0};
  // Set by the callback when it completes the stream: an active stream may
  // be about to stop and then needs restarting for the next tone.
  std::atomic<bool> ending{false};
  // Callback state.
  double phase = 0;
  double gain = 0;
  double smooth = 0;
  int lastHertz = 0;
  long silentFrames = 0;

  static int Callback(const void*, void* output, unsigned long frames,
                      const PaStreamCallbackTimeInfo*, PaStreamCallbackFlags, void* user) {
    return static_cast<Audio*>(user)->Fill(static_cast<float*>(output), frames);
  }

  int Fill(float* out, unsigned long frames) {
    int want = hertz.load(std::memory_order_relaxed);
    if (want > 0) lastHertz = want;
    const double step = 1.0 / (kFadeSeconds * kRate);
    const double increment = lastHertz / kRate;
    for (unsigned long i = 0; i < frames; ++i) {
      double target = want > 0 ? 1.0 : 0.0;
      gain += std::clamp(target - gain, -step, step);
      phase += increment;
      if (phase >= 1) phase -= std::floor(phase);
      double square = phase < 0.5 ? 1.0 : -1.0;
      smooth += 0.5 * (square - smooth);  // takes the edge off the corners
      out[i] = static_cast<float>(smooth * gain * kVolume);
    }
    silentFrames = (want > 0 || gain > 0) ? 0 : silentFrames + static_cast<long>(frames);
    if (silentFrames <= kRate / 2) return paContinue;
    // Announced before hertz is looked at again (both sequentially
    // consistent, as in Start): either this callback sees a tone that has
    // just begun, or Start sees that the stream is ending.
    ending.store(true);
    if (hertz.load() > 0) {
      ending.store(false);
      return paContinue;
    }
    return paComplete;
  }

  void Start(int wantHertz) {
    hertz.store(wantHertz);
    if (Pa_IsStreamActive(stream) == 1 && !ending.load()) return;
    Pa_StopStream(stream);  // a completed stream must be stopped to restart
    ending.store(false);
    silentFrames = 0;
    Pa_StartStream(stream);
  }
  void Stop() { hertz.store(0); }

  static std::unique_ptr<Audio> Open() {
    QuietStderr quiet;  // ALSA writes its complaints to stderr
    auto audio = std::make_unique<Audio>();
    bool ok = Pa_Initialize() == paNoError;
    if (ok && Pa_OpenDefaultStream(&audio->stream, 0, 1, paFloat32, kRate,
                                   paFramesPerBufferUnspecified, &Callback,
                                   audio.get()) != paNoError) {
      Pa_Terminate();
      ok = false;
    }
    return ok ? std::move(audio) : nullptr;
  }

  ~Audio() {
    QuietStderr quiet;
    Pa_AbortStream(stream);
    Pa_CloseStream(stream);
    Pa_Terminate();
  }
};

#else

struct ToneClock::Audio {
  static std::unique_ptr<Audio> Open() { return nullptr; }
  void Start(int) {}
  void Stop() {}
};

#endif

ToneClock::ToneClock(Waiter& waiter, bool sound) : waiter_(waiter), openPending_(sound) {}

ToneClock::~ToneClock() = default;

MonoTime ToneClock::NextDeadline(int milliseconds) {
  MonoTime now = waiter_.MonotonicNow();
  MonoTime start = (next_ != MonoTime{} && now >= next_ && now - next_ <= kCarry) ? next_ : now;
  next_ = start + std::chrono::milliseconds(milliseconds);
  return next_;
}

void ToneClock::Tone(int hertz, int milliseconds) {
  if (milliseconds <= 0) return;
  MonoTime end = NextDeadline(milliseconds);
  if (openPending_ && hertz > 20) {
    openPending_ = false;  // one try: without a device the game stays silent
    audio_ = Audio::Open();
  }
  bool audible = audio_ && hertz > 20;
  if (audible) audio_->Start(hertz);
  waiter_.WaitUntil(end);
  if (audible) audio_->Stop();
}

void ToneClock::Delay(int milliseconds) {
  if (milliseconds <= 0) return;
  waiter_.WaitUntil(NextDeadline(milliseconds));
}

TimeOfDay ToneClock::Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  localtime_r(&ts.tv_sec, &local);
  return TimeOfDay{local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec,
                   static_cast<int>(ts.tv_nsec / 10'000'000)};
}

}  // namespace zelvaro
