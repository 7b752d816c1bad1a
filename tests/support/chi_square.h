#pragma once
// Pearson's chi-square for tests of uniform chance.
#include <cmath>
#include <vector>

namespace zelvaro::testing {

// Against equal expected counts in every cell.
inline double ChiSquare(const std::vector<long>& counts) {
  double total = 0;
  for (long c : counts) total += static_cast<double>(c);
  const double expected = total / static_cast<double>(counts.size());
  double sum = 0;
  for (long c : counts) sum += (static_cast<double>(c) - expected) * (static_cast<double>(c) - expected) / expected;
  return sum;
}

// The value that a chi-square of `df` degrees of freedom exceeds with the
// one-sided normal probability of `z` (Wilson-Hilferty): z 3.09 is 1 in
// 1000, 4.75 one in a million.
inline double ChiSquareLimit(int df, double z) {
  const double k = df;
  const double t = 1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k));
  return k * t * t * t;
}

}  // namespace zelvaro::testing
