#pragma once
// Where on the tone timeline each buffer handed to the device begins, so
// that every tone is heard the same time after the game scheduled it.
//
// The device (a sound server, or ALSA) says how long until the first frame
// of the buffer it asks for is heard; from that, the buffer's "target" is
// the timeline sample it should carry to be heard at the constant latency.
// Buffers follow each other without a gap; where they drift from their
// target (the clocks differ a little, the server's figure moves when others
// play) the difference is taken back where nothing sounds, so a tone is
// never cut or stretched.
//
// After the stream was paused (or at its start) the first buffer is placed
// at its target, unless a tone is already due: it is then placed at the
// tone's start, so the tone is heard whole, late by what the resume cost;
// the lateness is taken back in the next silence.
#include <cstdint>
#include <optional>

#include "platform/sound/tone_queue.h"
#include "platform/sound/tone_synth.h"

namespace zelvaro {

class OutputTimeline {
 public:
  explicit OutputTimeline(int rate);

  // The timeline sample of the first frame of a buffer of `frames` whose
  // target is `target`.
  std::int64_t Place(std::int64_t target, unsigned long frames, const ToneSynth& synth, const ToneQueue& queue);

  // The stream was emptied and stopped: the next buffer is placed anew.
  void Restart() { placed_ = false; }
  // The buffers from timeline sample `next` on are given again (a rewrite of
  // what the device has not played yet): the next follows on from there.
  void ContinueAt(std::int64_t next) { next_ = next; }
  bool Placed() const { return placed_; }

  // A tone this far past its start when the stream resumes is not waited
  // for: it is heard from where it is, shortened.
  static constexpr double kReachMs = 250;

 private:
  std::int64_t Ms(double ms) const { return static_cast<std::int64_t>(ms * rate_ / 1000); }
  void Measure(std::int64_t error, unsigned long frames);

  int rate_;
  bool placed_ = false;
  std::int64_t next_ = 0;  // timeline sample after the last buffer
  // The mean error over a window of buffers, and the shift it asks for.
  double errorSum_ = 0;
  std::int64_t errorFrames_ = 0;
  std::int64_t pending_ = 0;
  std::int64_t sincePlaced_ = 0;  // frames placed since the last restart
};

}  // namespace zelvaro
