// Numbers read from any text: no overflow on the way, the value held to the
// 32-bit range, and exactly the number that the text starts with.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "require.h"
#include "shell/text_fields.h"

using zelvaro::ValueOf;
using zelvaro::fuzz::Require;

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An optional sign and at least one digit, nothing else.
bool PlainInteger(std::string_view text) {
  std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return false;
  }
  return true;
}

// The value of a plain integer by the library's own parse, held to the
// 32-bit range.
std::int64_t ReferenceValue(std::string_view text) {
  bool negative = text[0] == '-';
  std::string_view digits = text[0] == '+' || text[0] == '-' ? text.substr(1) : text;
  std::int64_t magnitude = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (ec == std::errc::result_out_of_range || magnitude > kMax + 1) magnitude = kMax + 1;
  std::int64_t value = negative ? -magnitude : magnitude;
  return value > kMax ? kMax : value < kMin ? kMin : value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::int32_t value = ValueOf(text);
  if (PlainInteger(text)) {
    Require(value == ReferenceValue(text), "a plain integer reads as its value, held to 32 bits");
    Require(ValueOf(text + ".99") == value, "a fraction never changes the whole part");
  }

  // The number a text starts with: blanks, a sign, digits.
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) start = size;
  std::size_t end = start < size && (text[start] == '+' || text[start] == '-') ? start + 1 : start;
  while (end < size && IsDigit(text[end])) ++end;
  const std::string_view number = std::string_view(text).substr(start, end - start);
  Require(value == (PlainInteger(number) ? ReferenceValue(number) : 0), "a text reads as the number it starts with");
  Require(ValueOf("  " + text) == value, "leading blanks are skipped");
  if (end < size) Require(ValueOf(text + "7") == value, "what follows the number does not change it");
  return 0;
}
