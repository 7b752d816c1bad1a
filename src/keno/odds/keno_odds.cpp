/*
 * Works out the odds by counting draws: one with h hits takes h of the picked numbers and 20 - h
 * of the others, so its count is the product of two entries of a triangle built at compile time.
 * Chances and returns divide by AllDraws only at the end, in long double, to keep the rounding
 * small.
 */
#include "keno/odds/keno_odds.h"

#include <array>

#include "keno/keno_state.h"

namespace zelvaro {
namespace {

// Pascal's triangle up to C(80, k) for k <= 20: its largest entry, C(80, 20),
// is about 3.5e18, so every count of draws is exact in 64 bits.
constexpr int kMaxChosen = kDrawSize;
using Triangle = std::array<std::array<std::uint64_t, kMaxChosen + 1>, kBoardSize + 1>;

constexpr Triangle MakeTriangle() {
  Triangle c{};
  for (int n = 0; n <= kBoardSize; ++n) {
    c[n][0] = 1;
    // Entries with k > n stay zero, which the sum needs at k = n: c[1][1] is c[0][0] + c[0][1] = 1
    // + 0.
    for (int k = 1; k <= kMaxChosen && k <= n; ++k) c[n][k] = c[n - 1][k - 1] + c[n - 1][k];
  }
  return c;
}
constexpr Triangle kChoose = MakeTriangle();

std::uint64_t Choose(int n, int k) {
  return k < 0 || k > n ? 0 : kChoose[n][k];
}

}  // namespace

std::uint64_t DrawsWithHits(int distinctSpots, int hits) {
  if (distinctSpots < 0 || distinctSpots > kBoardSize || hits < 0 || hits > kDrawSize) return 0;
  // The product cannot overflow: over all hits these products add up to C(80, 20), which fits.
  return Choose(distinctSpots, hits) * Choose(kBoardSize - distinctSpots, kDrawSize - hits);
}

std::uint64_t AllDraws() { return Choose(kBoardSize, kDrawSize); }

double HitChance(int distinctSpots, int hits) {
  return static_cast<double>(static_cast<long double>(DrawsWithHits(distinctSpots, hits)) / AllDraws());
}

// One spot that pays 3 on its hit returns 3 * 20 / 80 = 0.75.
double KenoReturn(const KenoPayTable& pays, int spotCount, int distinctSpots) {
  long double paid = 0;
  for (int hits = 0; hits <= distinctSpots && hits <= kDrawSize; ++hits) {
    paid += static_cast<long double>(pays.Pay(spotCount, hits)) * DrawsWithHits(distinctSpots, hits);
  }
  return static_cast<double>(paid / AllDraws());
}

}  // namespace zelvaro
