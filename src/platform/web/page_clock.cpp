#include "platform/web/page_clock.h"

#include "platform/web/page_bridge.h"

namespace zelvaro {
namespace {

// A tone or delay asked for this soon after the last one ended follows it
// without a gap: the game's own work between them is not added to the pace.
// A wait for a key between them is no such work: after it the pace starts
// from the key.
constexpr double kCarryMs = 30;

}  // namespace

double PageClock::NextStart() {
  const double now = zv_now();
  const bool carried = next_ >= 0 && now >= next_ && now - next_ <= kCarryMs && next_ >= zv_key_woke_at();
  return carried ? next_ : now;
}

void PageClock::Tone(int hertz, int milliseconds) {
  if (milliseconds <= 0) return;
  const double start = NextStart();
  next_ = start + milliseconds;
  if (hertz > 20) zv_tone(hertz, start, next_);
  zv_sleep_until(next_);
}

void PageClock::Delay(int milliseconds) {
  if (milliseconds <= 0) return;
  next_ = NextStart() + milliseconds;
  zv_sleep_until(next_);
}

TimeOfDay PageClock::Now() {
  const double seconds = zv_time_of_day();
  const int whole = static_cast<int>(seconds);
  return TimeOfDay{whole, static_cast<int>((seconds - whole) * 100)};
}

}  // namespace zelvaro
