// The bytes a terminal sends, decoded into keys: whole keys only, never more
// keys than bytes, and the same keys however the bytes are split between
// reads, with or without the terminal's own sequences.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "require.h"
#include "shell/console.h"
#include "platform/terminal/key_decoder.h"

using zelvaro::Key;
using zelvaro::KeyDecoder;
using zelvaro::fuzz::Require;

namespace {

// Keys that the built-in sequences give, whatever the terminal adds.
constexpr std::string_view kProbe = "\x1b[11~\x1bOP\x1b[[A\x1b[21~\x1b[A\x1bOD\x1b[3~\x1bOp\x1bOM";

std::vector<Key> Decode(KeyDecoder decoder, bool numLock, std::string_view bytes, std::size_t chunk) {
  decoder.SetNumLock(numLock);
  std::vector<Key> keys;
  for (std::size_t at = 0; at < bytes.size(); at += chunk) decoder.Feed(bytes.substr(at, chunk), keys);
  decoder.Flush(keys);
  Require(!decoder.Pending(), "a flush holds nothing back");
  return keys;
}

void CheckKeys(const std::vector<Key>& keys, std::size_t bytes) {
  Require(keys.size() <= bytes, "every key takes at least one byte");
  for (const Key& key : keys) {
    bool plain = key.IsPlain() && key.Char() != '\0';
    Require(plain || key.IsExtended(), "a key is a character other than NUL or an extended key");
  }
}

// The terminal's own sequences, as its terminfo entry could give them: each
// Esc of the input starts one, up to 8 bytes long.
std::vector<std::pair<std::string, Key>> ExtrasFrom(std::string_view bytes) {
  std::vector<std::pair<std::string, Key>> extra;
  for (std::size_t at = bytes.find('\x1b'); at != std::string_view::npos && extra.size() < 8;
       at = bytes.find('\x1b', at + 1)) {
    int n = static_cast<int>(extra.size());
    extra.emplace_back(std::string(bytes.substr(at, 2 + n % 7)), zelvaro::FunctionKey(1 + n));
  }
  return extra;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::pair<std::string, Key>> extra = ExtrasFrom(bytes);
  const KeyDecoder builtIn;
  const KeyDecoder withExtras(extra);
  for (bool numLock : {true, false}) {
    for (const KeyDecoder* decoder : {&builtIn, &withExtras}) {
      const std::vector<Key> whole = Decode(*decoder, numLock, bytes, size == 0 ? 1 : size);
      CheckKeys(whole, size);
      // A terminal delivers bytes in reads of any length; one byte at a time
      // holds every sequence open at every point.
      Require(Decode(*decoder, numLock, bytes, 1) == whole, "keys do not depend on how the bytes are split");
      Require(Decode(*decoder, numLock, bytes, 3) == whole, "keys do not depend on how the bytes are split");
    }
    Require(Decode(withExtras, numLock, kProbe, kProbe.size()) == Decode(builtIn, numLock, kProbe, kProbe.size()),
            "a terminal's own sequences never replace the built-in ones");
  }
  return 0;
}
