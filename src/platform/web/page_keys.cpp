/*
 * Turns the page's integer key codes into the game's keys. Both ways of taking a key go through
 * Taken, which runs the callback before the code is converted.
 */
#include "platform/web/page_keys.h"

#include "shell/cp437.h"
#include "platform/web/page_bridge.h"

namespace zelvaro {

Key KeyFromPage(int code) {
  if (code < 0) return Key::Extended(-code);
  if (code == 0) return {};
  if (code < 0x80) return Key(static_cast<char>(code));
  auto byte = Cp437FromUnicode(static_cast<char32_t>(code));
  return byte ? Key(static_cast<char>(*byte)) : Key();
}

bool PageKeys::KeyWaiting() { return zv_key_waiting() != 0; }

Key PageKeys::TakeKey() {
  // A character with no code page 437 byte becomes an empty key and is skipped here.
  while (zv_key_waiting()) {
    Key key = Taken(zv_take_key());
    if (!key.empty()) return key;
  }
  return {};
}

Key PageKeys::WaitKey() {
  for (;;) {
    Key key = Taken(zv_wait_key());
    if (!key.empty()) return key;
  }
}

Key PageKeys::Taken(int code) {
  if (taken_) taken_();
  return KeyFromPage(code);
}

}  // namespace zelvaro
