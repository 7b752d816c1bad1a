#pragma once
// The keys the page queues, as the game's keys.
#include <functional>
#include <utility>

#include "shell/ports.h"

namespace zelvaro {

// A key of the page's queue (see zv_take_key) as the game's key; no key for
// a character code page 437 lacks.
Key KeyFromPage(int code);

class PageKeys final : public KeySource {
 public:
  // `taken` runs before each key is handed to the game: the page's
  // settings are taken up there.
  explicit PageKeys(std::function<void()> taken) : taken_(std::move(taken)) {}

  bool KeyWaiting() override;
  Key TakeKey() override;
  Key WaitKey() override;
  // The page gives keypad digits whatever the NumLock state.
  void SetNumLock(bool) override {}

 private:
  Key Taken(int code);

  std::function<void()> taken_;
};

}  // namespace zelvaro
