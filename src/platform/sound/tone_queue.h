#pragma once
// The tones to play, as the main thread schedules them for the audio
// callback: a ring of timed events with one writer and one reader and no
// locks, so neither side ever waits for the other.
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace zelvaro {

// A tone or delay called this soon after the last one ended continues from
// its end instead of from now, so the small gaps between calls do not add
// up: a tone may be scheduled to start this long before it is handed over.
inline constexpr std::chrono::milliseconds kToneCarry{30};

// One tone on the sound's timeline, in samples.
struct ToneEvent {
  int hertz = 0;
  std::int64_t start = 0;
  std::int64_t length = 0;
  std::int64_t end() const { return start + length; }
  bool operator==(const ToneEvent&) const = default;
};

class ToneQueue {
 public:
  static constexpr std::size_t kCapacity = 1024;

  // Writer. False when full: the reader has stopped taking, and the tone is
  // dropped rather than waited for.
  bool Push(const ToneEvent& event) {
    std::size_t head = head_.load(std::memory_order_relaxed);
    if (head - tail_.load(std::memory_order_acquire) == kCapacity) return false;
    slots_[head % kCapacity] = event;
    head_.store(head + 1, std::memory_order_release);
    return true;
  }

  // Reader: the event `ahead` places behind the oldest, or nullptr.
  const ToneEvent* Peek(std::size_t ahead = 0) const {
    std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (head_.load(std::memory_order_acquire) - tail <= ahead) return nullptr;
    return &slots_[(tail + ahead) % kCapacity];
  }
  // Reader: drops the oldest event; there must be one.
  void Pop() { tail_.store(tail_.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

 private:
  std::array<ToneEvent, kCapacity> slots_{};
  alignas(64) std::atomic<std::size_t> head_{0};
  alignas(64) std::atomic<std::size_t> tail_{0};
};

}  // namespace zelvaro
