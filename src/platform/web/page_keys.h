#pragma once
// The keys the page queues, as the game's keys.
#include "shell/ports.h"
#include "shell/session.h"

namespace zelvaro {

// A key of the page's queue (see zv_take_key) as the game's key; no key for
// a character code page 437 lacks.
Key KeyFromPage(int code);

class PageKeys final : public KeySource {
 public:
  // The coach follows the page's checkbox from the next key on.
  explicit PageKeys(Session*& session) : session_(session) {}

  bool KeyWaiting() override;
  Key TakeKey() override;
  Key WaitKey() override;
  // The page gives keypad digits whatever the NumLock state.
  void SetNumLock(bool) override {}

 private:
  Key Taken(int code);

  Session*& session_;
};

}  // namespace zelvaro
