// The record file read from any bytes: never trusted unless whole, and a
// record once read writes out as text that reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "record/record_format.h"
#include "require.h"

using zelvaro::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto record = zelvaro::ParseRecord(text);
  if (!record) return 0;
  Require(record->mistakes.size() <= zelvaro::kKeptMistakes, "no more mistakes than are kept");
  Require(text.size() >= 5 && text.compare(text.size() - 4, 4, "end\n") == 0, "a record ends with its end line");
  const std::string written = zelvaro::FormatRecord(*record);
  const auto again = zelvaro::ParseRecord(written);
  Require(again.has_value(), "what is written reads back");
  Require(zelvaro::FormatRecord(*again) == written, "and writes out the same");
  Require(again->mistakes.size() == record->mistakes.size(), "with every mistake");
  return 0;
}
