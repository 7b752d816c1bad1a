#pragma once
// The one rule for ties between expected values, used by every analysis, the
// coaches and the odds report. Values of the same play reached by two roads
// differ by rounding only, far below this; two different plays worth less
// than this apart are not told apart by any player, or by any figure shown.
namespace zelvaro {

inline constexpr double kTie = 1e-9;

constexpr bool SameValue(double a, double b) { return a - b <= kTie && b - a <= kTie; }
// A play worth `value` is worse than one worth `best` by more than a tie.
constexpr bool WorseThan(double value, double best) { return value < best - kTie; }
constexpr bool BetterThan(double value, double best) { return value > best + kTie; }

}  // namespace zelvaro
