#pragma once
// What one visit to the keno machine keeps between its steps.
#include <array>

#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

inline constexpr int kMaxSpots = 10;
inline constexpr int kDrawSize = 20;
inline constexpr int kBoardSize = 80;

// The player's spots in the order picked; a number picked twice holds two
// places. They survive the round so that the player can keep them.
struct KenoSpots {
  std::array<int, kMaxSpots> spot{};
  int count = 0;
  bool Holds(int number) const {
    for (int i = 0; i < count; ++i) {
      if (spot[i] == number) return true;
    }
    return false;
  }
};

using KenoDraw = std::array<int, kDrawSize>;

struct KenoVisit {
  KenoSpots spots;
  int coinsBet = 0;
  KenoDraw draw{};
  int hitCount = 0;
  bool firstRound = true;
};

}  // namespace zelvaro
