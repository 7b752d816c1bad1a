#pragma once
// Sends stderr to /dev/null for as long as it lives. Nothing may write to
// the terminal behind the screen's back: the sound library's diagnostics,
// say, would land in the middle of the game's screen.
namespace zelvaro {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr() { Restore(); }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

  // Gives stderr back now.
  void Restore();
  // The real stderr while quiet, -1 after Restore.
  int saved() const { return saved_; }

 private:
  int saved_;
};

}  // namespace zelvaro
