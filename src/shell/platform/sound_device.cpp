#include "shell/platform/sound_device.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "shell/platform/output_timeline.h"
#include "shell/platform/portaudio_library.h"
#include "shell/platform/tone_queue.h"
#include "shell/platform/tone_synth.h"

namespace zelvaro {

namespace pa = portaudio;
using std::chrono::nanoseconds;
using std::chrono::steady_clock;

SoundSetting SoundSetting::FromText(const char* text) {
  if (text == nullptr || *text == '\0' || std::strcmp(text, "auto") == 0) return {true, ""};
  if (std::strcmp(text, "off") == 0) return {false, ""};
  return {true, text};
}

SoundSetting SoundSetting::FromEnvironment() { return FromText(std::getenv("ZELVARO_SOUND")); }

// What the game, the device thread and the audio callback share. Held by the
// device thread too, so a thread left behind in a hung library call never
// sees it freed.
struct SoundDevice::Shared {
  Shared(std::string name, MonoTime start) : device(std::move(name)), epoch(start) {}

  const std::string device;
  const MonoTime epoch;

  // The game writes, the callback reads.
  ToneQueue queue;
  std::atomic<int> rate{0};
  std::atomic<bool> playing{false};
  // The callback's last call, in nanoseconds since the epoch.
  std::atomic<std::int64_t> heard{0};

  // The callback's own state, replaced while no stream runs.
  std::optional<ToneSynth> synth;
  std::optional<OutputTimeline> timeline;

  std::mutex mutex;
  std::condition_variable changed;
  bool stop = false;
  bool finished = false;

  std::int64_t NanosAt(MonoTime t) const {
    return std::chrono::duration_cast<nanoseconds>(t - epoch).count();
  }
  std::int64_t SampleAt(MonoTime t, int r) const {
    constexpr std::int64_t kNs = 1'000'000'000;
    std::int64_t ns = NanosAt(t);
    return ns / kNs * r + ns % kNs * r / kNs;  // no overflow however long the run
  }

  // Waits `pause` or until asked to stop; true when asked.
  bool StopWithin(std::chrono::milliseconds pause) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, pause, [&] { return stop; });
  }

  static int Callback(const void*, void* output, unsigned long frames,
                      const pa::PaStreamCallbackTimeInfo*, pa::PaStreamCallbackFlags, void* user) {
    static_cast<Shared*>(user)->Fill(static_cast<float*>(output), frames);
    return pa::paContinue;
  }

  void Fill(float* out, unsigned long frames) {
    MonoTime now = steady_clock::now();
    heard.store(NanosAt(now), std::memory_order_relaxed);
    int r = rate.load(std::memory_order_relaxed);
    std::optional<std::int64_t> first = timeline->Place(SampleAt(now, r), frames, *synth);
    if (!first) {
      std::fill(out, out + frames, 0.0f);
      if (timeline->Measured()) playing.store(true, std::memory_order_release);
      return;
    }
    synth->Render(queue, out, frames, *first);
  }
};

namespace {

using Shared = SoundDevice::Shared;

// The device of that name (exactly, else the first whose name holds it).
pa::PaDeviceIndex FindDevice(const pa::Library& lib, const std::string& name) {
  if (name.empty()) return lib.GetDefaultOutputDevice();
  pa::PaDeviceIndex partial = pa::paNoDevice;
  for (pa::PaDeviceIndex i = 0; i < lib.GetDeviceCount(); ++i) {
    const pa::PaDeviceInfo* info = lib.GetDeviceInfo(i);
    if (info == nullptr || info->maxOutputChannels < 1 || info->name == nullptr) continue;
    if (name == info->name) return i;
    if (partial == pa::paNoDevice && std::strstr(info->name, name.c_str())) partial = i;
  }
  return partial;
}

pa::PaStream* OpenStream(const pa::Library& lib, Shared& shared) {
  pa::PaDeviceIndex device = FindDevice(lib, shared.device);
  const pa::PaDeviceInfo* info = device == pa::paNoDevice ? nullptr : lib.GetDeviceInfo(device);
  if (info == nullptr) return nullptr;
  // The roomier of its latencies: a busy machine then never starves it, and the
  // latency is the same for every tone whatever its size.
  pa::PaStreamParameters output{device, 1, pa::paFloat32, info->defaultHighOutputLatency, nullptr};
  for (double rate : {48000.0, 44100.0, info->defaultSampleRate}) {
    int r = static_cast<int>(rate);
    if (r <= 0) continue;
    shared.rate.store(r);
    shared.synth.emplace(r);
    shared.timeline.emplace(r);
    shared.heard.store(shared.NanosAt(steady_clock::now()));
    pa::PaStream* stream = nullptr;
    // Buffers of 10 ms: the stream runs all the time (its latency then never
    // changes), and smaller ones would cost the idle game CPU for nothing.
    if (lib.OpenStream(&stream, nullptr, &output, rate, static_cast<unsigned long>(r / 100), pa::paNoFlag,
                       &Shared::Callback, &shared) != pa::paNoError) {
      continue;
    }
    if (lib.StartStream(stream) == pa::paNoError) return stream;
    lib.CloseStream(stream);
    return nullptr;
  }
  return nullptr;
}

// True while the stream still asks for samples (or, before it plays, may
// still start to).
bool Alive(const pa::Library& lib, pa::PaStream* stream, const Shared& shared, MonoTime opened) {
  MonoTime now = steady_clock::now();
  if (lib.IsStreamActive(stream) != 1) return false;
  if (!shared.playing.load()) return now - opened < SoundDevice::kStartLimit;
  std::int64_t silent = shared.NanosAt(now) - shared.heard.load(std::memory_order_relaxed);
  return silent < nanoseconds(SoundDevice::kStallLimit).count();
}

// The device thread: open, watch, close, and again after a pause. The
// library stays initialised while the device it found can be opened: each
// new start reloads the sound system's plugins, and what they allocate as
// they load is lost when they are unloaded (at the end, it would look leaked
// to the leak checker, with no module name to tell it by).
void Run(std::shared_ptr<Shared> shared) {
  constexpr auto kWatch = std::chrono::milliseconds(50);
  const pa::Library* lib = pa::Load();
  bool initialized = false;
  // Failed opens; the device list is read anew at the 1st, 2nd, 4th... of
  // them and then every hundredth, so a machine without a device does not
  // lose a little memory every few seconds.
  int failures = 0, rescanAt = 1;
  while (lib != nullptr && !shared->StopWithin(std::chrono::milliseconds(0))) {
    if (!initialized) initialized = lib->Initialize() == pa::paNoError;
    if (pa::PaStream* stream = initialized ? OpenStream(*lib, *shared) : nullptr) {
      failures = 0;
      rescanAt = 1;
      MonoTime opened = steady_clock::now();
      while (!shared->StopWithin(kWatch) && Alive(*lib, stream, *shared, opened)) {
      }
      shared->playing.store(false);
      lib->AbortStream(stream);  // these may hang in a frozen server: here, not in the game
      lib->CloseStream(stream);
    } else if (initialized && ++failures == rescanAt) {
      lib->Terminate();  // the device may come later: its list is read anew
      initialized = false;
      rescanAt += std::min(rescanAt, 100);
    }
    if (shared->StopWithin(std::chrono::duration_cast<std::chrono::milliseconds>(SoundDevice::kRetryPause))) {
      break;
    }
  }
  std::lock_guard lock(shared->mutex);
  shared->finished = true;
  shared->changed.notify_all();
}

// Every signal but those a fault raises in the thread itself: the game's
// handlers run on the main thread only, and the sound library's threads,
// started from the device thread, inherit the mask.
sigset_t AudioThreadMask() {
  sigset_t set;
  sigfillset(&set);
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT}) sigdelset(&set, sig);
  return set;
}

}  // namespace

SoundDevice::SoundDevice(std::string device, MonoTime epoch)
    : shared_(std::make_shared<Shared>(std::move(device), epoch)) {
  // The thread inherits the mask; the game's own is back even if it throws.
  struct Blocked {
    sigset_t old;
    explicit Blocked(const sigset_t& mask) { pthread_sigmask(SIG_BLOCK, &mask, &old); }
    ~Blocked() { pthread_sigmask(SIG_SETMASK, &old, nullptr); }
  } blocked(AudioThreadMask());
  std::thread(Run, shared_).detach();
}

SoundDevice::~SoundDevice() { Close(); }

bool SoundDevice::Playing() const { return shared_->playing.load(std::memory_order_acquire); }

void SoundDevice::Play(int hertz, MonoTime start, MonoTime end) {
  if (!Playing()) return;
  int r = shared_->rate.load(std::memory_order_relaxed);
  std::int64_t first = shared_->SampleAt(start, r);
  shared_->queue.Push(ToneEvent{hertz, first, shared_->SampleAt(end, r) - first});
}

bool SoundDevice::Close(std::chrono::milliseconds grace) {
  if (closed_) return clean_;
  closed_ = true;
  std::unique_lock lock(shared_->mutex);
  shared_->stop = true;
  shared_->changed.notify_all();
  clean_ = shared_->changed.wait_for(lock, grace, [&] { return shared_->finished; });
  return clean_;
}

}  // namespace zelvaro
