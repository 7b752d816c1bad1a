// A frozen sound server must not hold up the end. The device thread never
// waits for the server, so it closes even then and the game ends as usual,
// its exit handlers run (were the thread stuck in a library call, the game
// would end with _exit instead, so no exit handler could wait for it). A
// preloaded marker shows whether the exit handlers ran.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/pulse_server.h"
#include "support/process_cpu.h"

namespace zelvaro::e2e {
namespace {

// How many streams play on the server, as its own client tells.
int Streams(const std::vector<std::string>& serverEnvironment) {
  std::string command = "env";
  for (const std::string& entry : serverEnvironment) {
    if (entry.rfind("PULSE_SERVER=", 0) == 0) command += " '" + entry + "'";
  }
  std::FILE* out = popen((command + " pactl list short sink-inputs 2>/dev/null").c_str(), "r");
  if (out == nullptr) return -1;
  int lines = 0;
  for (int ch; (ch = std::fgetc(out)) != EOF;) lines += ch == '\n';
  pclose(out);
  return lines;
}

TEST(SoundClose, AFrozenServerDoesNotHoldUpTheEnd) {
  struct Case {
    const char* what;
    bool soundOn, frozen, handlersRun;
  };
  for (Case c : {Case{"sound off", false, false, true}, Case{"server frozen", true, true, true}}) {
    SCOPED_TRACE(c.what);
    std::optional<PulseServer> server;
    PtyOptions options;
    if (c.soundOn) options.env = server.emplace().GameEnvironment();
    options.env.push_back("LD_PRELOAD=" ZELVARO_EXIT_MARKER);
    PtySession game(options);
    ASSERT_TRUE(game.WaitForText("[F2]", 5000ms)) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    if (c.soundOn) {
      // The stream is connected (paused) once the menu is out.
      ASSERT_TRUE(game.WaitFor([&] { return Streams(server->GameEnvironment()) > 0; }, 10000ms))
          << "the game's stream never showed on the server";
    }
    if (c.frozen) server->Freeze();
    game.Send(keys::F(9));
    EXPECT_EQ(game.WaitExit(), 0);
    if (c.frozen) server->Thaw();
    EXPECT_EQ(std::filesystem::exists(game.WorkDir() + "/exit-handlers-ran"), c.handlersRun);
  }
}

// Where the sound library itself never returns, nothing can wait for the
// thread inside it: the game ends at once with _exit, its status kept.
TEST(SoundClose, ALibraryCallThatNeverReturnsDoesNotHoldUpTheEnd) {
  PtyOptions options;
  // No server answers, so the game goes to ALSA, whose stand-in hangs.
  options.env = {"ZELVARO_SOUND=auto", "PULSE_SERVER=unix:/nonexistent/zelvaro-test", "PULSE_CLIENTCONFIG=/dev/null",
                 "LD_LIBRARY_PATH=" ZELVARO_STUCK_ALSA_DIR, "LD_PRELOAD=" ZELVARO_EXIT_MARKER};
  PtySession game(options);
  ASSERT_TRUE(game.WaitForText("[F2]", 5000ms)) << game.Dump();
  ASSERT_TRUE(game.WaitFor([&] { return std::filesystem::exists(game.WorkDir() + "/alsa-open-stuck"); }, 10000ms))
      << "the game never opened the ALSA device";
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(), 0);
  EXPECT_TRUE(game.TerminalCooked());
  EXPECT_FALSE(std::filesystem::exists(game.WorkDir() + "/exit-handlers-ran"));
}

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

long PeakKb(pid_t pid) {
  const std::string status = FileText("/proc/" + std::to_string(pid) + "/status");
  const std::size_t at = status.find("VmHWM:");
  return at == std::string::npos ? -1 : std::stol(status.substr(at + 6));
}

// With no server, only ALSA's library is loaded (the server's is not, on a
// socket that nothing answers), and the game at its menu takes at most twice
// the memory it takes with the sound off.
TEST(SoundClose, WithNoServerOnlyAlsasLibraryIsLoaded) {
  long peakKb[2] = {0, 0};
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "sound on" : "sound off");
    PtyOptions options;
    options.env = {on ? "ZELVARO_SOUND=auto" : "ZELVARO_SOUND=off", "PULSE_SERVER=unix:/nonexistent/zelvaro-test",
                   "PULSE_CLIENTCONFIG=/dev/null"};
    PtySession game(options);
    ASSERT_TRUE(game.WaitForText("[F2]", 5000ms)) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();
    const std::string maps = "/proc/" + std::to_string(game.Pid()) + "/maps";
    if (on) {
      ASSERT_TRUE(game.WaitFor([&] { return FileText(maps).find("libasound.so") != std::string::npos; }, 10000ms))
          << "ALSA's library never loaded";
    }
    EXPECT_EQ(FileText(maps).find("libpulse"), std::string::npos) << "the server's client library loaded";
    peakKb[on] = PeakKb(game.Pid());
    game.Send(keys::F(9));
    EXPECT_EQ(game.WaitExit(), 0);
  }
  ASSERT_GT(peakKb[0], 0);
  EXPECT_LE(peakKb[1], 2 * peakKb[0]) << "peak kB with the sound on: " << peakKb[1] << ", off: " << peakKb[0];
}

// ALSA with a device that takes every frame at once (no server): the device
// thread is paced by the clock instead of spinning on a wait that never
// waits. A keno reveal plays its 2 s of tones at a small part of a core.
TEST(SoundClose, ADeviceThatNeverBlocksIsPacedByTheClock) {
  PtyOptions options;
  options.env = {"ZELVARO_SOUND=auto", "PULSE_SERVER=unix:/nonexistent/zelvaro-test", "PULSE_CLIENTCONFIG=/dev/null",
                 "ALSA_CONFIG_PATH=" ZELVARO_NULL_ALSA_CONF};
  PtySession game(options);
  ASSERT_TRUE(game.WaitForText("[F2]", 5000ms)) << game.Dump();
  game.Send(keys::F(2));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(20, 23, "  How many coins (1-5) ?")) << game.Dump();
  game.Send("1");
  ASSERT_TRUE(game.WaitForTextAt(20, 18, "PICK YOUR SPOTS (1-10)")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send("7" + std::string(keys::kEnter));
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  const long before = support::CpuTicks(game.Pid());
  const auto start = std::chrono::steady_clock::now();
  game.Send("*");
  ASSERT_TRUE(game.WaitForTextAt(20, 30, "Play again ?", 10000ms)) << game.Dump();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double share = static_cast<double>(support::CpuTicks(game.Pid()) - before) / sysconf(_SC_CLK_TCK) / seconds;
  EXPECT_LT(share, 0.1) << "of a core over the " << seconds << " s reveal";
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText("[F2]")) << game.Dump();
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(), 0);
}

}  // namespace
}  // namespace zelvaro::e2e
