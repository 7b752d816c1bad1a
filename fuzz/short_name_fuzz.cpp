// File names from whatever the player typed: a name that maps is a plain
// short name of the current directory, and no path, drive or odd byte gets
// through.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "require.h"
#include "shell/short_name.h"
#include "shell/text_fields.h"

using zelvaro::ShortFileName;
using zelvaro::UpperCase;
using zelvaro::fuzz::Require;

namespace {

// Bytes that would leave the directory, name a drive, match other files or
// not survive as a name on disk.
bool Forbidden(unsigned char c) {
  if (c < 0x20 || c == 0x7f || c == 0xff) return true;  // control codes, NUL, blanks
  return std::string_view(" /\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string name(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> mapped = ShortFileName(name);

  bool anyForbidden = false;
  for (char c : name) anyForbidden = anyForbidden || Forbidden(static_cast<unsigned char>(c));
  Require(!anyForbidden || !mapped, "a name with a path, drive, wildcard, blank or control byte is refused");
  Require(ShortFileName(UpperCase(name)) == mapped, "letters are not case-sensitive");
  if (!mapped) return 0;

  const std::string& s = *mapped;
  for (char c : s) Require(!Forbidden(static_cast<unsigned char>(c)), "a short name holds only plain bytes");
  Require(s.find("..") == std::string::npos, "a short name never holds \"..\"");
  Require(UpperCase(s) == s, "a short name is in capitals");
  Require(s.size() <= 8 + 1 + 3, "a short name has at most 8+1+3 bytes");
  std::size_t dot = s.find('.');
  std::size_t baseLength = dot == std::string::npos ? s.size() : dot;
  Require(baseLength >= 1 && baseLength <= 8, "the name before the extension has 1 to 8 bytes");
  if (dot != std::string::npos) {
    Require(s.find('.', dot + 1) == std::string::npos, "a short name has at most one dot");
    Require(s.size() - dot - 1 >= 1 && s.size() - dot - 1 <= 3, "an extension has 1 to 3 bytes");
  }
  Require(UpperCase(name).starts_with(s.substr(0, baseLength)), "the name is the typed one, cut to 8");
  Require(ShortFileName(s) == mapped, "a short name maps to itself");
  return 0;
}
