#include "shell/report_format.h"

#include <charconv>

namespace zelvaro {

std::string DecimalText(double value, int decimals) {
  char buffer[400];  // enough for any double in fixed notation
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

std::string GroupedText(double value, int decimals) {
  const std::string plain = DecimalText(value, decimals);
  const std::size_t sign = plain[0] == '-' ? 1 : 0;
  std::size_t point = plain.find('.');
  if (point == std::string::npos) point = plain.size();
  std::string text = plain.substr(0, sign);
  for (std::size_t i = sign; i < point; ++i) {
    if (i > sign && (point - i) % 3 == 0) text += ',';
    text += plain[i];
  }
  return text + plain.substr(point);
}

std::string PercentText(double fraction) { return DecimalText(fraction * 100, 4) + " %"; }

std::string OneInText(double chance) {
  if (chance <= 0) return "never";
  return "1 in " + GroupedText(1 / chance, 2);
}

std::string CountedText(std::int64_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace zelvaro
