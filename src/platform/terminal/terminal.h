#pragma once
// The real terminal, its capabilities from terminfo: the keyboard and the
// display of the game's 80x25 screen, each frame one write of what changed. One wait loop (poll on the terminal
// and on the signal pipe) serves key waits, tones and delays alike, so keys
// typed meanwhile are kept and a resize redraws at once.
#include <termios.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/terminal/cell_renderer.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/screen_encoder.h"
#include "platform/terminal/size_message.h"
#include "platform/posix/waiter.h"
#include "shell/ports.h"

namespace zelvaro {

class Terminal final : public KeySource, public Display, public Waiter {
 public:
  // Takes over the terminal on stdin/stdout; throws std::runtime_error,
  // leaving it untouched, when there is none or its type is unknown or cannot
  // move the cursor. `stderrFd`: see InstallSignalHandlers.
  explicit Terminal(int stderrFd = -1);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Gives the terminal back as it was; also done by the destructor.
  void Restore();

  bool KeyWaiting() override;
  Key TakeKey() override;
  Key WaitKey() override;
  void SetNumLock(bool on) override;

  void Present(const Screen& screen, const ScreenState& state) override;
  bool IsMonochrome() override { return mode_ == ColourMode::Monochrome; }
  void Bell() override;

  void WaitUntil(MonoTime deadline) override;
  // While the size message shows, the game's clock stands still.
  void WaitWhileTooSmall() override;

 private:
  // Blocks until keys or signal events come or the deadline passes (none: no
  // limit), and takes what came. A held-back Esc is taken as typed once its
  // pause is over.
  void Pump(std::optional<MonoTime> deadline);
  void ReadInput();
  void HandleEvents();
  void Resized();
  void Suspend();
  void Resume();
  [[noreturn]] void Hangup();
  void Queue(const std::vector<Key>& keys);
  void ReleaseAfterEsc();
  void ShowSizeMessage();
  void SizeMessageKey(const Key& key);
  std::string AfterLeaving() const;
  std::string RestoreBytes() const;
  std::string EnterBytes() const;
  void EnterProgramModes();
  void Send(const std::string& bytes);
  void ReadSize();
  void Draw();
  bool LargeEnough() const;

  int ttyFd_ = 0;
  int eventFd_ = -1;
  termios original_{};
  ColourMode mode_ = ColourMode::Monochrome;
  bool cube_ = false;  // colours from the 256-colour cube
  bool utf8_ = false;
  GlyphSet glyphs_{false};  // of the locale's character set
  bool active_ = false;
  bool gone_ = false;
  BlinkAs blinkAs_ = BlinkAs::Blink;
  bool altScreen_ = true;
  ResizeKey resizeKey_ = ResizeKey::NotOffered;
  int stderrFd_ = -1;
  // The size before the game asked the terminal for 80x25, and the size that
  // came of it: the first is asked back at exit while the second holds.
  std::optional<std::pair<int, int>> sizeBefore_;
  std::optional<std::pair<int, int>> sizeGiven_;
  std::optional<MonoTime> resizeDeadline_;  // no new size by then: refused

  KeyDecoder decoder_;
  std::deque<Key> keys_;
  std::deque<Key> afterEsc_;  // held back until the Esc before them is taken
  std::optional<MonoTime> escDeadline_;

  Screen wanted_;  // the last screen given to Present
  ScreenState wantedState_;
  bool havePresent_ = false;
  ScreenEncoder encoder_;
  std::vector<CellLook> grid_;  // the whole terminal, border included
  std::string pending_;         // sent before the next frame: the program's modes
  int rows_ = 0, columns_ = 0;
  bool messageShown_ = false;  // the terminal is too small and says so
  std::vector<std::string> messageLines_;  // what it says
};

}  // namespace zelvaro
