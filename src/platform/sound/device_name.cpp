/*
 * Turns a wanted name into a device index in two passes over the whole list, so an exact name on a
 * later device wins over a whole-word hit on an earlier one.
 */
#include "platform/sound/device_name.h"

#include <cctype>

namespace zelvaro {
namespace {

bool WordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool HoldsAsWord(const std::string& name, const std::string& word) {
  // An empty word must stop here, as front() and back() below need a character.
  if (word.empty() || word.size() > name.size()) return false;
  for (std::size_t at = 0; at + word.size() <= name.size(); ++at) {
    bool same = true;
    for (std::size_t i = 0; same && i < word.size(); ++i) same = Lower(name[at + i]) == Lower(word[i]);
    if (!same) continue;
    // An edge falls inside a word only when both characters beside it are letters or digits: ":0"
    // is found in "hw:0" although "w" precedes it, but "e" in "pulse" fails on the "s".
    bool startsWord = at == 0 || !WordChar(name[at - 1]) || !WordChar(word.front());
    std::size_t end = at + word.size();
    bool endsWord = end == name.size() || !WordChar(name[end]) || !WordChar(word.back());
    if (startsWord && endsWord) return true;
  }
  return false;
}

}  // namespace

std::optional<std::size_t> MatchDeviceName(const std::string& wanted,
                                           const std::vector<std::vector<std::string>>& devices) {
  for (std::size_t i = 0; i < devices.size(); ++i) {
    for (const std::string& name : devices[i]) {
      if (name == wanted) return i;
    }
  }
  for (std::size_t i = 0; i < devices.size(); ++i) {
    for (const std::string& name : devices[i]) {
      if (HoldsAsWord(name, wanted)) return i;
    }
  }
  return std::nullopt;
}

}  // namespace zelvaro
