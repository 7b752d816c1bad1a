// The game on the real terminal, sound device and disk.
#include <fcntl.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <ctime>
#include <exception>

#include "shell/main_menu.h"
#include "shell/platform/posix_files.h"
#include "shell/platform/terminal.h"
#include "shell/platform/tone_clock.h"
#include "shell/random15.h"

namespace {

// Nothing may write to the terminal behind the screen's back (the sound
// library's diagnostics, say): stderr goes to /dev/null while the game runs.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStderr() { Restore(); }
  void Restore() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  int saved() const { return saved_; }

 private:
  int saved_;
};

}  // namespace

int main() {
  std::setlocale(LC_ALL, "");
  QuietStderr quiet;
  try {
    zelvaro::Terminal terminal(quiet.saved());
    zelvaro::ToneClock clock(terminal);
    zelvaro::Random15 random(static_cast<std::uint32_t>(std::time(nullptr)));
    zelvaro::PosixFiles files;
    int status = zelvaro::RunZelvaro(zelvaro::Ports{terminal, terminal, clock, random, files});
    terminal.Restore();
    return status;
  } catch (const std::exception& e) {
    quiet.Restore();
    std::fprintf(stderr, "zelvaro: %s\n", e.what());
    return 1;
  }
}
