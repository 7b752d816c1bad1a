// The bytes a terminal sends, decoded into keys: whole keys only, never more
// keys than bytes, and the same keys however the bytes are split between
// reads, with or without the terminal's own sequences. What a terminal sends
// unasked (a control sequence or string made of the input, finished or not)
// and a key with Alt give no key, and the key after them is a key again.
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
  // Never a read that ends in ESC: there the read's end tells Esc and a key
  // from a key with Alt.
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t n = chunk;
    while (at + n < bytes.size() && bytes[at + n - 1] == '\x1b') ++n;
    decoder.Feed(bytes.substr(at, n), keys);
    at += n;
  }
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

// The input as the body of a control sequence (parameters and
// intermediates, then a final byte) and of a string (OSC, DCS, SOS, PM,
// APC up to BEL or ST); unfinished: without its last byte(s).
std::vector<std::string> RepliesFrom(std::string_view bytes) {
  std::string csi = "\x1b[";
  for (char c : bytes) csi += static_cast<char>(0x20 + static_cast<unsigned char>(c) % 0x20);
  const char introducers[] = {']', 'P', 'X', '^', '_'};
  std::string string = std::string("\x1b") + introducers[bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % 5];
  for (char c : bytes) {
    if (c != '\a' && c != '\x1b') string += c;
  }
  std::vector<std::string> replies{csi, string};
  const unsigned char last = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.back());
  replies.push_back(csi + static_cast<char>(0x40 + last % 0x3F));
  replies.push_back(string + (last % 2 ? "\a" : "\x1b\\"));
  // A key with Alt: ESC and a printable character that starts no sequence.
  char alt = static_cast<char>(0x20 + last % 0x5F);
  if (std::string_view("[O]PX^_").find(alt) != std::string_view::npos) alt = 'x';
  replies.push_back(std::string("\x1b") + alt);
  return replies;
}

void CheckRepliesGiveNoKey(const KeyDecoder& decoder, std::string_view bytes) {
  const std::vector<std::string> replies = RepliesFrom(bytes);
  for (std::size_t i = 0; i < replies.size(); ++i) {
    const std::string& reply = replies[i];
    for (std::size_t chunk : {reply.size(), std::size_t{1}, std::size_t{5}}) {
      Require(Decode(decoder, true, reply, chunk).empty(), "a reply or an Alt key gives no key");
    }
    if (i < 2) continue;  // an unfinished one takes what follows in
    const std::vector<Key> after = Decode(decoder, true, reply + "5", reply.size() + 1);
    Require(after.size() == 1 && after[0] == Key('5'), "the key after a reply is a key");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::pair<std::string, Key>> extra = ExtrasFrom(bytes);
  const KeyDecoder builtIn;
  const KeyDecoder withExtras(extra);
  CheckRepliesGiveNoKey(builtIn, bytes);
  for (bool numLock : {true, false}) {
    for (const KeyDecoder* decoder : {&builtIn, &withExtras}) {
      const std::vector<Key> whole = Decode(*decoder, numLock, bytes, size == 0 ? 1 : size);
      CheckKeys(whole, size);
      // A terminal delivers bytes in reads of any length; one byte at a time
      // holds every sequence open at every point but right after an ESC.
      Require(Decode(*decoder, numLock, bytes, 1) == whole, "keys do not depend on how the bytes are split");
      Require(Decode(*decoder, numLock, bytes, 3) == whole, "keys do not depend on how the bytes are split");
    }
    Require(Decode(withExtras, numLock, kProbe, kProbe.size()) == Decode(builtIn, numLock, kProbe, kProbe.size()),
            "a terminal's own sequences never replace the built-in ones");
  }
  return 0;
}
