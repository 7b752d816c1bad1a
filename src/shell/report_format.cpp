/*
 * Builds the figures as plain strings and breaks long lines for printing. DecimalText does the
 * rounding and the other number texts add to its result, so they all round alike. WriteWrapped
 * collects words in a piece and writes it out when the next word would not fit.
 */
#include "shell/report_format.h"

#include <algorithm>
#include <charconv>

namespace zelvaro {

std::string DecimalText(double value, int decimals) {
  char buffer[400];  // enough for any double in fixed notation
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  // to_chars writes no terminating zero; result.ptr marks the end of the text.
  return std::string(buffer, result.ptr);
}

std::string GroupedText(double value, int decimals) {
  const std::string plain = DecimalText(value, decimals);
  const std::size_t sign = plain[0] == '-' ? 1 : 0;
  std::size_t point = plain.find('.');
  if (point == std::string::npos) point = plain.size();
  std::string text = plain.substr(0, sign);
  for (std::size_t i = sign; i < point; ++i) {
    // For 40390.00 the point is at 5, so the comma goes in at i = 2. The first test prevents a
    // leading comma, as in "-,123".
    if (i > sign && (point - i) % 3 == 0) text += ',';
    text += plain[i];
  }
  return text + plain.substr(point);
}

std::string PercentText(double fraction) { return DecimalText(fraction * 100, 4) + " %"; }

std::string OneInText(double chance) {
  // Also keeps the division below away from zero.
  if (chance <= 0) return "never";
  return "1 in " + GroupedText(1 / chance, 2);
}

std::string CountedText(std::int64_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

void WriteWrapped(std::ostream& out, std::string_view line, std::size_t width) {
  // A line of blanks only has no first word; the indent is then its whole length.
  const std::size_t indent = std::min(line.find_first_not_of(' '), line.size());
  std::string prefix(indent, ' '), piece = prefix;
  std::size_t start = indent;
  while (start < line.size()) {
    std::size_t end = std::min(line.find(' ', start), line.size());
    // A figure keeps its unit: "98.3735 %" is never broken.
    if (end < line.size() && line.substr(end + 1, 1) == "%") end = std::min(line.find(' ', end + 1), line.size());
    const std::string_view word = line.substr(start, end - start);
    start = end + 1;
    // Several blanks between words shrink to one.
    if (word.empty()) continue;
    const bool bare = piece.size() == prefix.size();
    if (!bare && piece.size() + 1 + word.size() > width) {
      out << piece << '\n';
      prefix.assign(indent + 2, ' ');
      piece = prefix;
    } else if (!bare) {
      piece += ' ';
    }
    piece += word;
  }
  out << piece << '\n';
}

}  // namespace zelvaro
