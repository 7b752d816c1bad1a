#pragma once
// Deck numbers written by suit and rank, for stacking deals: hearts,
// diamonds, clubs and spades in blocks of thirteen, ace low. Kept apart from
// the game's own conversion so that a test does not share a fault with it.
namespace zelvaro::testing::deck {

constexpr int H(int rank) { return rank; }
constexpr int D(int rank) { return 13 + rank; }
constexpr int C(int rank) { return 26 + rank; }
constexpr int S(int rank) { return 39 + rank; }

}  // namespace zelvaro::testing::deck
