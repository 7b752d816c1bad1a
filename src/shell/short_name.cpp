/*
 * Checks a typed name character by character, then cuts it to eight characters and an extension of
 * three, in capitals: "savedgames.text" becomes "SAVEDGAM.TEX".
 */
#include "shell/short_name.h"

#include "shell/text_fields.h"

namespace zelvaro {
namespace {

bool AllowedInShortName(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= 'a' && c <= 'z') return true;
  if (c >= '0' && c <= '9') return true;
  if (c >= 0x80 && c < 0xFF) return true;  // accented letters of the code page
  switch (c) {
    case '!': case '#': case '$': case '%': case '&': case '\'': case '(': case ')':
    case '-': case '@': case '^': case '_': case '`': case '{': case '}': case '~':
      return true;
    default:
      return false;  // blanks, separators, wildcards, quotes, control codes
  }
}

bool AllAllowed(std::string_view part) {
  for (char c : part) {
    if (!AllowedInShortName(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> ShortFileName(std::string_view name) {
  // Splits at the first dot. A second one falls into the extension, where a dot is not allowed, so
  // "a.b.c" is refused.
  std::size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  std::string_view extension = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  // Tests the full parts before they are cut, so a bad character past the eighth still refuses the
  // name.
  if (base.empty() || !AllAllowed(base) || !AllAllowed(extension)) return std::nullopt;
  std::string result = UpperCase(base.substr(0, 8));
  // A name ending in its only dot loses it: "name." gives "NAME".
  if (!extension.empty()) result += "." + UpperCase(extension.substr(0, 3));
  return result;
}

}  // namespace zelvaro
