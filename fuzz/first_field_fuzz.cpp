// The first field of any entered line: a piece of the line where the field
// rules put it, never more than the line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "require.h"
#include "shell/text_fields.h"

using zelvaro::FirstField;
using zelvaro::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const std::string field = FirstField(line);
  Require(field.size() <= line.size(), "a field is no longer than its line");

  std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    Require(field.empty(), "a blank line has an empty field");
    return 0;
  }
  if (line[start] == '"') {
    // Inside quotes: everything up to the closing quote, commas and blanks
    // included.
    Require(line.substr(start + 1, field.size()) == field, "a quoted field starts after its quote");
    Require(field.find('"') == std::string::npos, "a quoted field ends at the next quote");
    std::size_t after = start + 1 + field.size();
    Require(after == line.size() || line[after] == '"', "a quoted field runs to its closing quote");
  } else {
    Require(line.substr(start, field.size()) == field, "a field starts at the first non-blank");
    Require(field.find(',') == std::string::npos, "a plain field ends at a comma");
    std::size_t after = start + field.size();
    Require(after == line.size() || line[after] == ',', "a plain field runs to the comma or the end");
    Require(FirstField(field) == field, "the first field of a plain field is itself");
  }
  return 0;
}
