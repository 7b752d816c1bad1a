#pragma once
// Turns the bytes a terminal sends for key presses into the game's keys.
// Pure: no terminal, no clock. The caller feeds what it reads and, when a
// sequence stays unfinished for a short while (a lone Esc, say), calls
// Flush to take it as typed.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/ports.h"

namespace zelvaro {

class KeyDecoder {
 public:
  // The escape sequences of xterm, vt220, rxvt and the Linux console are
  // built in; `extra` adds the terminal's own (from its terminfo entry) where
  // they differ. Extras never replace a built-in sequence, nor one that would
  // make another sequence a prefix of it.
  explicit KeyDecoder(std::vector<std::pair<std::string, Key>> extra = {});

  // With NumLock on, the keypad in application mode gives digits, '*', '.'
  // and Enter; off, its cursor keys.
  void SetNumLock(bool on) { numLock_ = on; }
  bool NumLock() const { return numLock_; }

  // Decodes as much as is complete and keeps the rest for the next call.
  void Feed(std::string_view bytes, std::vector<Key>& out);
  // True when an unfinished sequence is held back.
  bool Pending() const { return !held_.empty(); }
  // Takes what is held back as typed: a lone Esc stays an Esc.
  void Flush(std::vector<Key>& out);

 private:
  // Decodes one key from the front of `in`; returns the bytes used, 0 when
  // more are needed (and `final` is false).
  std::size_t DecodeOne(std::string_view in, bool final, std::vector<Key>& out) const;
  std::size_t DecodeEscape(std::string_view in, bool final, std::vector<Key>& out) const;
  std::size_t DecodeUtf8(std::string_view in, bool final, std::vector<Key>& out) const;
  void Run(bool final, std::vector<Key>& out);

  struct Sequence {
    std::string bytes;
    Key key;        // empty: consumed and ignored
    Key keyNumOff;  // what a keypad key gives with NumLock off, if different
    bool keypad = false;
  };
  std::vector<Sequence> sequences_;
  std::string held_;
  bool numLock_ = true;
};

}  // namespace zelvaro
