/*
 * Steps a 64-bit state by a fixed constant, wrapping on overflow, and mixes each step into an
 * output.
 */
#include "shell/random15.h"

namespace zelvaro {
namespace {

std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

void Random15::Seed(std::uint32_t seed) {
  std::uint64_t s = seed;
  state_ = SplitMix(s);
}

// Dropping 49 of 64 bits leaves the top 15, so 0..32767.
int Random15::Next15() { return static_cast<int>(SplitMix(state_) >> 49); }

}  // namespace zelvaro
