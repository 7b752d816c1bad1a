#pragma once
// A wait on the monotonic clock that keeps the terminal alive meanwhile
// (typed keys are kept, a resize redraws).
#include <chrono>

namespace zelvaro {

using MonoTime = std::chrono::steady_clock::time_point;

class Waiter {
 public:
  virtual ~Waiter() = default;
  virtual MonoTime MonotonicNow() { return std::chrono::steady_clock::now(); }
  virtual void WaitUntil(MonoTime deadline) = 0;
  // Returns once the game can be seen: nothing is played unseen.
  virtual void WaitWhileTooSmall() {}
};

}  // namespace zelvaro
