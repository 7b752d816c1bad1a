// The game on the real terminal, sound device and disk.
#include <clocale>
#include <cstdio>
#include <ctime>
#include <exception>

#include "shell/main_menu.h"
#include "shell/platform/posix_files.h"
#include "shell/platform/quiet_stderr.h"
#include "shell/platform/terminal.h"
#include "shell/platform/tone_clock.h"
#include "shell/random15.h"

int main() {
  // Must precede the terminal: GlyphSet::OfLocale goes by the current locale.
  std::setlocale(LC_ALL, "");
  // Declared outside the try so that the handler can still use it; by then unwinding has destroyed
  // the terminal and the other ports.
  zelvaro::QuietStderr quiet;
  try {
    zelvaro::Terminal terminal(quiet.saved());
    zelvaro::ToneClock clock(terminal);
    zelvaro::Random15 random(static_cast<std::uint32_t>(std::time(nullptr)));
    zelvaro::PosixFiles files;
    // The one terminal object fills the first two ports.
    int status = zelvaro::RunZelvaro(zelvaro::Ports{terminal, terminal, clock, random, files});
    terminal.Restore();
    return status;
  } catch (const std::exception& e) {
    quiet.Restore();
    std::fprintf(stderr, "zelvaro: %s\n", e.what());
    return 1;
  }
}
