#include "platform/sound/sound_device.h"

#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/sound/server_socket.h"
#include "platform/sound/sound_output.h"

namespace zelvaro {

namespace {

bool SameLetters(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  }
  return *a == *b;
}

}  // namespace

SoundSetting SoundSetting::FromText(const char* text) {
  if (text == nullptr || *text == '\0' || SameLetters(text, "auto")) return {true, ""};
  if (SameLetters(text, "off")) return {false, ""};
  return {true, text};
}

SoundSetting SoundSetting::FromEnvironment() { return FromText(std::getenv("ZELVARO_SOUND")); }

void OutputControl::Drain() const {
  std::uint64_t count = 0;
  while (read(wake, &count, sizeof count) == sizeof count) {
  }
}

// What the game and the device thread share. Held by the device thread too,
// so a thread left behind in a hung library call never sees it freed.
struct SoundDevice::Shared {
  Shared(std::string name, MonoTime epoch)
      : device(std::move(name)), feed(queue, epoch), wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
  ~Shared() {
    if (wake >= 0) close(wake);
  }

  const std::string device;
  ToneQueue queue;  // the game writes, the device thread reads
  SoundFeed feed;
  const int wake;
  std::atomic<bool> stop{false};
  std::atomic<bool> playing{false};

  std::mutex mutex;
  std::condition_variable changed;
  bool finished = false;

  void Wake() const {
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t ignored = write(wake, &one, sizeof one);
  }

  // Waits `pause` or until asked to stop; true when asked.
  bool StopWithin(std::chrono::milliseconds pause) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, pause, [&] { return stop.load(); });
  }
};

namespace {

using Shared = SoundDevice::Shared;

// The device thread: a sound server if one answers, else ALSA; when the
// one in use is lost, both are looked for again after a pause. The server's
// client library is loaded only where a server may answer, and ALSA's
// only where the server's client cannot play.
void Run(std::shared_ptr<Shared> shared) {
  const OutputControl control{shared->wake, &shared->stop};
  bool serverPlayed = false;
  for (;;) {
    OutputEnd end = OutputEnd::Unavailable;
    if (CheckServer() != ServerCheck::Absent) end = PlayThroughPulse(shared->feed, control, shared->device);
    if (end == OutputEnd::Lost) serverPlayed = true;
    if (end == OutputEnd::Unavailable) end = PlayThroughAlsa(shared->feed, control, shared->device, serverPlayed);
    if (end == OutputEnd::ServerBack) continue;
    if (end == OutputEnd::Stopped ||
        shared->StopWithin(std::chrono::duration_cast<std::chrono::milliseconds>(SoundDevice::kRetryPause))) {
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

// Blocks the audio threads' signals while it lives, restoring the mask
// however the scope ends.
class MaskedSignals {
 public:
  MaskedSignals() {
    sigset_t mask = AudioThreadMask();
    pthread_sigmask(SIG_BLOCK, &mask, &old_);
  }
  ~MaskedSignals() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  MaskedSignals(const MaskedSignals&) = delete;
  MaskedSignals& operator=(const MaskedSignals&) = delete;

 private:
  sigset_t old_;
};

}  // namespace

SoundDevice::SoundDevice(std::string device, MonoTime epoch)
    : shared_(std::make_shared<Shared>(std::move(device), epoch)) {}

void SoundDevice::Start() {
  if (started_) return;
  started_ = true;
  MaskedSignals masked;
  std::thread(Run, shared_).detach();
}

SoundDevice::~SoundDevice() { Close(); }

void SoundDevice::Play(int hertz, MonoTime start, MonoTime end) {
  Start();
  const SoundFeed& feed = shared_->feed;
  shared_->feed.Rest(false);
  std::int64_t first = feed.SampleAt(start);
  if (shared_->queue.Push(ToneEvent{hertz, first, feed.SampleAt(end) - first})) shared_->Wake();
}

void SoundDevice::Rest() {
  Start();
  shared_->feed.Rest(true);
  shared_->Wake();
}

bool SoundDevice::Close(std::chrono::milliseconds grace) {
  if (closed_) return clean_;
  closed_ = true;
  if (!started_) return clean_;
  std::unique_lock lock(shared_->mutex);
  shared_->stop.store(true, std::memory_order_release);
  shared_->changed.notify_all();
  shared_->Wake();
  clean_ = shared_->changed.wait_for(lock, grace, [&] { return shared_->finished; });
  return clean_;
}

}  // namespace zelvaro
