#pragma once
// Emscripten's C++ library has the integer to_chars only. The fixed-notation
// one for doubles, from its C library, whose printf rounds exactly as
// to_chars does: force-included into the browser build alone.
#include <charconv>
#include <cstdio>

namespace std {
inline to_chars_result to_chars(char* first, char* last, double value, chars_format, int precision) {
  const int n = std::snprintf(first, static_cast<std::size_t>(last - first), "%.*f", precision, value);
  if (n < 0 || n >= last - first) return {last, errc::value_too_large};
  return {first + n, errc{}};
}
}  // namespace std
