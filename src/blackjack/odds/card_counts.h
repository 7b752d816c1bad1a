#pragma once
// The cards a player has not seen, by blackjack value: the analysis needs no
// more, since totals and the dealer's draws go by value alone.
#include <array>
#include <cstdint>

namespace zelvaro {

inline constexpr int kAceValue = 1;
inline constexpr int kTenValue = 10;  // tens, jacks, queens and kings

struct CardCounts {
  std::array<int, 11> count{};  // [1] aces .. [10] ten-valued cards; [0] unused
  int total = 0;

  static CardCounts FullDeck();
  static CardCounts FullShoe(int decks);
  void Remove(int value) {
    --count[value];
    --total;
  }
  void Add(int value) {
    ++count[value];
    ++total;
  }
  // One number per composition: six bits for each of aces to nines (at
  // most 32, eight decks), eight for the ten-valued cards (at most 128).
  std::uint64_t Key() const;
};

}  // namespace zelvaro
