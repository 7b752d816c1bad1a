/*
 * Small text helpers that work byte by byte in ASCII and keep no state between calls. Each takes
 * its input and returns a new value; bad or missing input gives a default or a partial result,
 * never an error.
 */
#include "shell/text_fields.h"

#include <limits>

namespace zelvaro {

std::string NumberText(std::int64_t n) {
  // Negated as unsigned, because -n would overflow for the lowest 64-bit value.
  if (n < 0) return "-" + std::to_string(0ULL - static_cast<unsigned long long>(n));
  return " " + std::to_string(n);
}

std::int32_t ValueOf(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // One past the largest result, so that "-2147483648" is still reached exactly; without the
  // minus, 2147483648 is brought down to 2147483647 below.
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t whole = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    whole = whole * 10 + (text[i] - '0');
    if (whole > kLimit) whole = kLimit;  // saturate; the digits after only grow it
  }
  // A fraction never changes the whole part, so it is not read.
  std::int64_t value = negative ? -whole : whole;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string FirstField(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  if (i < line.size() && line[i] == '"') {
    std::size_t close = line.find('"', i + 1);
    // An unclosed quote takes the rest of the line, commas included.
    if (close == std::string_view::npos) return std::string(line.substr(i + 1));
    return std::string(line.substr(i + 1, close - i - 1));
  }
  std::size_t comma = line.find(',', i);
  return std::string(line.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i));
}

}  // namespace zelvaro
