#pragma once
// The game's pseudo-random generator: 15-bit values, reseeded from the clock.
#include <cstdint>

#include "shell/ports.h"

namespace zelvaro {

class Random15 final : public RandomSource {
 public:
  explicit Random15(std::uint32_t seed = 0) { Seed(seed); }
  // Seeds taken from the clock are close together (hundredths of a second
  // apart), so the seed is scrambled before it becomes the state.
  void Seed(std::uint32_t seed) override;
  int Next15() override;

 private:
  std::uint64_t state_ = 0;
};

}  // namespace zelvaro
