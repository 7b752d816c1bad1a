#pragma once
// Turns the bytes a terminal sends for key presses into the game's keys.
// Pure: no terminal, no clock. The caller feeds what it reads and, when a
// sequence stays unfinished for a short while (a lone Esc, say), calls
// Flush to take it as typed. What the terminal sends that is no key (its
// replies: control sequences and strings of any length) gives no key, and
// neither does a key with Alt: ESC and the key in one read. An ESC alone at
// the end of one read and a key that no sequence goes on with in the next
// are Esc and that key.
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

  // Decodes one read's bytes as far as they are complete and keeps the rest
  // for the next call.
  void Feed(std::string_view bytes, std::vector<Key>& out);
  // True when an unfinished sequence is held back.
  bool Pending() const { return !held_.empty() || inside_ != Inside::Nothing; }
  // Takes what is held back as typed: a lone Esc stays an Esc; an unfinished
  // control sequence or string is dropped.
  void Flush(std::vector<Key>& out);

 private:
  // Decodes one key from the front of `in`; returns the bytes used, 0 when
  // more are needed (and `final` is false).
  std::size_t DecodeOne(std::string_view in, bool final, std::vector<Key>& out);
  std::size_t DecodeEscape(std::string_view in, bool final, std::vector<Key>& out);
  // Inside a control sequence or string: the bytes of it in `in`.
  std::size_t SkipControl(std::string_view in, bool final);
  std::size_t DecodeUtf8(std::string_view in, bool final, std::vector<Key>& out) const;
  void Run(bool final, std::vector<Key>& out);
  // Whether `c` after ESC may be the rest of a sequence split between reads.
  bool ContinuesEscape(char c) const;

  struct Sequence {
    std::string bytes;
    Key key;        // empty: consumed and ignored
    Key keyNumOff;  // what a keypad key gives with NumLock off, if different
    bool keypad = false;
  };
  std::vector<Sequence> sequences_;
  std::string held_;
  // A control sequence or string under way is skipped as it comes, not held,
  // so that its length is of no matter.
  enum class Inside { Nothing, ControlSequence, ControlString };
  Inside inside_ = Inside::Nothing;
  bool numLock_ = true;
};

}  // namespace zelvaro
