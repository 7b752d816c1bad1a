#pragma once
// Emscripten's C++ library has the integer to_chars and from_chars only. The
// fixed-notation ones for doubles, over its C library, whose printf and
// strtod round exactly as they do: force-included into the browser build
// alone.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace std {

inline to_chars_result to_chars(char* first, char* last, double value, chars_format, int precision) {
  const int n = std::snprintf(first, static_cast<std::size_t>(last - first), "%.*f", precision, value);
  if (n < 0 || n >= last - first) return {last, errc::value_too_large};
  return {first + n, errc{}};
}

// Fixed notation only: an optional minus, digits, an optional point and
// digits, at least one digit in all, or infinity or NaN; the longest such
// prefix is read.
inline from_chars_result from_chars(const char* first, const char* last, double& value, chars_format) {
  const auto digits = [last](const char* p) {
    while (p != last && *p >= '0' && *p <= '9') ++p;
    return p;
  };
  const char* p = first != last && *first == '-' ? first + 1 : first;
  if (p != last && (*p == 'i' || *p == 'I' || *p == 'n' || *p == 'N')) {
    const std::string text(first, last);
    char* stop = nullptr;
    const double parsed = std::strtod(text.c_str(), &stop);
    if (stop == text.c_str()) return {first, errc::invalid_argument};
    value = parsed;
    return {first + (stop - text.c_str()), errc{}};
  }
  const char* end = digits(p);
  bool any = end != p;
  if (end != last && *end == '.') {
    const char* fraction = end + 1;
    const char* after = digits(fraction);
    if (after != fraction || any) {
      any = any || after != fraction;
      end = after;
    }
  }
  if (!any) return {first, errc::invalid_argument};
  const double parsed = std::strtod(std::string(first, end).c_str(), nullptr);
  if (parsed == HUGE_VAL || parsed == -HUGE_VAL) return {end, errc::result_out_of_range};
  value = parsed;
  return {end, errc{}};
}

}  // namespace std
