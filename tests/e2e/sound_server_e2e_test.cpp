// The sound tests' own server: one that cannot start says why, so that a
// failing sound suite points at its cause (a server the account cannot run,
// a server that ends at once) instead of at the game.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "e2e/pulse_server.h"

namespace zelvaro::e2e {
namespace {

TEST(SoundServer, AServerThatCannotStartSaysWhy) {
  struct Case {
    const char* what;
    const char* text;  // the program's
    mode_t mode;
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {"not runnable by this account", "#!/bin/sh\nexit 0\n", 0644, {"Permission denied", "exit status 127"}},
      {"ends at once", "#!/bin/sh\necho 'no sink here' >&2\nexit 3\n", 0755, {"exit status 3", "no sink here"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string program = std::filesystem::current_path() / "not-a-sound-server";
    {
      std::ofstream out(program);
      out << c.text;
    }
    chmod(program.c_str(), c.mode);
    std::string message;
    try {
      PulseServer server(program, false);
    } catch (const std::runtime_error& e) {
      message = e.what();
    }
    std::filesystem::remove(program);
    ASSERT_FALSE(message.empty()) << "the server counted as started";
    for (const std::string& part : c.said) EXPECT_NE(message.find(part), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace zelvaro::e2e
