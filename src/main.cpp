// The game on the real terminal, sound device and disk.
#include <clocale>
#include <cstdio>
#include <ctime>
#include <exception>

#include <unistd.h>

#include "shell/command_line.h"
#include "shell/platform/posix_files.h"
#include "shell/platform/quiet_stderr.h"
#include "shell/platform/stdio_stream.h"
#include "shell/platform/terminal.h"
#include "shell/platform/tone_clock.h"
#include "shell/random15.h"
#include "zelvaro.h"

int main(int argc, char** argv) {
  // Options that need no terminal are answered before it is touched.
  const zelvaro::CommandLine command = zelvaro::ParseCommandLine(argc, argv);
  if (command.action != zelvaro::CommandAction::Play) {
    zelvaro::StdioStream out(stdout), err(stderr);
    return zelvaro::AnswerCommandLine(command, out, err).value_or(0);
  }
  std::setlocale(LC_ALL, "");
  zelvaro::QuietStderr quiet;
  try {
    zelvaro::Terminal terminal(quiet.saved());
    zelvaro::ToneClock clock(terminal, zelvaro::SoundSetting::FromEnvironment());
    zelvaro::Random15 random(static_cast<std::uint32_t>(std::time(nullptr)));
    zelvaro::PosixFiles files;
    const int status = zelvaro::PlayZelvaro(command, zelvaro::Ports{terminal, terminal, clock, random, files},
                                            [&terminal] { terminal.Restore(); }, 
                                            []() -> std::ostream& {
                                              static zelvaro::StdioStream out(stdout);
                                              return out;
                                            });
    // A sound library hung in a dead server must not hold up the end.
    if (!clock.CloseSound()) {
      std::fflush(nullptr);
      _exit(status);
    }
    return status;
  } catch (const std::exception& e) {
    quiet.Restore();
    std::fprintf(stderr, "zelvaro: %s\n", e.what());
    return 1;
  }
}
