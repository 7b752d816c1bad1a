// The tone queue between the game's thread and the audio callback: one
// writer, one reader, no lock. Under ThreadSanitizer (make test-thread) an
// ordering too weak for the slots shows as a race report.
#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

#include "platform/sound/tone_queue.h"

namespace zelvaro {
namespace {

// Every field tells the sequence number, so a torn or stale slot shows.
ToneEvent Numbered(std::int64_t n) { return ToneEvent{static_cast<int>(n % 5000) + 21, n, 3 * n + 1}; }

TEST(ToneQueueThreads, AReaderSeesEveryEventWholeAndInOrder) {
  constexpr std::int64_t kEvents = 200'000;  // a few hundred times the ring
  ToneQueue queue;
  std::thread writer([&] {
    for (std::int64_t n = 0; n < kEvents; ++n) {
      while (!queue.Push(Numbered(n))) std::this_thread::yield();
    }
  });
  std::int64_t next = 0, mismatches = 0, lookAheads = 0;
  while (next < kEvents) {
    const ToneEvent* event = queue.Peek();
    if (event == nullptr) {
      std::this_thread::yield();
      continue;
    }
    if (!(*event == Numbered(next))) ++mismatches;
    // The reader also looks ahead, as the callback does at a join.
    if (const ToneEvent* after = queue.Peek(1)) {
      ++lookAheads;
      if (!(*after == Numbered(next + 1))) ++mismatches;
    }
    queue.Pop();
    ++next;
  }
  writer.join();
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(lookAheads, 0);
  EXPECT_EQ(queue.Peek(), nullptr);
}

}  // namespace
}  // namespace zelvaro
