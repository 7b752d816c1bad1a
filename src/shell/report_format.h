#pragma once
// How the odds report, the coach and the session summary write their
// figures: always with a decimal point, whatever the locale.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace zelvaro {

// A number with a fixed count of decimals: (1.47226, 4) -> "1.4723".
std::string DecimalText(double value, int decimals);
// The same with the thousands grouped by commas: "40,390.00".
std::string GroupedText(double value, int decimals);
// A return as a percentage with four decimals: 0.983 -> "98.3000 %".
std::string PercentText(double fraction);
// A chance as "1 in N", N with two decimals: "1 in 4.66"; "never" for 0.
std::string OneInText(double chance);
// Writes a line broken at blanks so that no piece is wider than `width`;
// the pieces after the first are indented two columns more than the line.
void WriteWrapped(std::ostream& out, std::string_view line, std::size_t width);
// A count with its noun: (1, "spot", "spots") -> "1 spot", 7 -> "7 spots".
std::string CountedText(std::int64_t n, std::string_view one, std::string_view many);

}  // namespace zelvaro
