// The browser build's fixed-notation to_chars and from_chars for doubles,
// under node: as the standard ones read and write them (the same cases pass
// against GCC's standard library).
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace {

// For a read that must fail, only ok counts: value and length are then not compared.
struct ReadCase {
  const char* text;
  bool ok;
  double value;
  int length;  // characters read
};

// Fixed notation knows no exponent, so "1e5" reads as 1 and stops at the e. "info" gives infinity
// from its first three letters and leaves the o.
constexpr ReadCase kReads[] = {
    {"1.5", true, 1.5, 3},   {"-0.25", true, -0.25, 5}, {"42", true, 42, 2},   {"7.", true, 7, 2},
    {".5", true, 0.5, 2},    {"3.25x", true, 3.25, 4},  {"-", false, 0, 0},    {".", false, 0, 0},
    {"", false, 0, 0},       {"+1", false, 0, 0},       {" 1", false, 0, 0},   {"1e5", true, 1, 1},
    {"0.1", true, 0.1, 3},   {"-inf", true, -HUGE_VAL, 4}, {"infinity", true, HUGE_VAL, 8},
    {"info", true, HUGE_VAL, 3}, {"i", false, 0, 0},
};

struct WriteCase {
  double value;
  int decimals;
  const char* text;
};

// 0.125, 0.375, -1.5 and 2.5 are exact in binary, so they are true ties and go to the even digit:
// 0.12, 0.38, -2 and 2.
constexpr WriteCase kWrites[] = {
    {98.37346, 4, "98.3735"}, {0.125, 2, "0.12"}, {0.375, 2, "0.38"}, {-1.5, 0, "-2"}, {2.5, 0, "2"},
    {113.31964, 4, "113.3196"}, {0, 3, "0.000"},
};

}  // namespace

int main() {
  int failures = 0;
  for (const ReadCase& c : kReads) {
    // No case expects -99, so finding it afterwards shows that a failed read left the value alone.
    double value = -99;
    const char* end = c.text + std::strlen(c.text);
    auto [stop, error] = std::from_chars(c.text, end, value, std::chars_format::fixed);
    const bool ok = error == std::errc{};
    if (ok != c.ok || (ok && (value != c.value || stop - c.text != c.length)) || (!ok && value != -99)) {
      std::printf("from_chars(\"%s\"): ok %d, value %g, read %d\n", c.text, ok, value, static_cast<int>(stop - c.text));
      ++failures;
    }
  }
  for (const WriteCase& c : kWrites) {
    char buffer[32];
    auto [stop, error] = std::to_chars(buffer, buffer + sizeof buffer, c.value, std::chars_format::fixed, c.decimals);
    // A failed write gives an empty text, which matches no case and so counts as a failure.
    const std::string text(buffer, error == std::errc{} ? stop : buffer);
    if (text != c.text) {
      std::printf("to_chars(%g, %d): \"%s\", not \"%s\"\n", c.value, c.decimals, text.c_str(), c.text);
      ++failures;
    }
  }
  // "123.0" needs five characters, so three must give value_too_large.
  char small[3];
  if (std::to_chars(small, small + sizeof small, 123.0, std::chars_format::fixed, 1).ec != std::errc::value_too_large) {
    std::printf("to_chars into too small a buffer did not say so\n");
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
