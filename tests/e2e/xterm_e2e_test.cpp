// The size message in a real terminal: xterm on a virtual X server (Xvfb),
// light-themed, at the 80x24 it opens with. What it shows is read back from
// the server's framebuffer; the key comes through X as a player's would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace zelvaro::e2e {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A program of the test's own, ended (by its process id) with the test.
class Child {
 public:
  Child(std::vector<std::string> argv, std::vector<std::string> env, int keepFd = -1) {
    pid_ = fork();
    if (pid_ != 0) return;
    if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
    std::vector<char*> args, envp;
    for (std::string& a : argv) args.push_back(a.data());
    for (std::string& e : env) envp.push_back(e.data());
    args.push_back(nullptr);
    envp.push_back(nullptr);
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    execvpe(args[0], args.data(), envp.data());
    _exit(127);
  }
  ~Child() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  bool Running() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

 private:
  pid_t pid_ = -1;
};

bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(20ms);  // how often the condition is looked at
  }
  return true;
}

// Light and dark pixels of a part of the screen in Xvfb's framebuffer file
// (XWD: a big-endian header, a colour map, then 32-bit pixels).
struct Pixels {
  int light = 0, dark = 0, all = 0;
};
Pixels CountPixels(const std::string& xwd, int left, int top, int right, int bottom) {
  Pixels p;
  if (xwd.size() < 100) return p;
  auto field = [&](int i) {
    const auto* b = reinterpret_cast<const unsigned char*>(xwd.data()) + 4 * i;
    return static_cast<std::size_t>(b[0]) << 24 | b[1] << 16 | b[2] << 8 | b[3];
  };
  const std::size_t headerSize = field(0), bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
  const std::size_t start = headerSize + 12 * colours;
  if (bitsPerPixel != 32 || xwd.size() < start + bytesPerLine * static_cast<std::size_t>(bottom)) return p;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const auto* px = reinterpret_cast<const unsigned char*>(xwd.data()) + start + bytesPerLine * y + 4 * x;
      const int luma = (px[0] + px[1] + px[2]) / 3;
      p.light += luma > 200;
      p.dark += luma < 80;
      ++p.all;
    }
  }
  return p;
}

TEST(XtermEndToEnd, TheSizeMessageKeepsALightThemeAndCtrlCEndsTheGame) {
  const fs::path dir = fs::temp_directory_path() / ("zelvaro-xterm-" + std::to_string(getpid()));
  fs::create_directories(dir);
  struct Cleanup {
    fs::path dir;
    ~Cleanup() {
      std::error_code ignored;
      fs::remove_all(dir, ignored);
    }
  } cleanup{dir};

  // The server picks a free display and writes its number to the pipe.
  int displayPipe[2];
  ASSERT_EQ(pipe2(displayPipe, O_CLOEXEC), 0);
  Child server({"Xvfb", "-displayfd", std::to_string(displayPipe[1]), "-screen", "0", "800x600x24", "-fbdir",
                dir.string(), "-nolisten", "tcp"},
               {"PATH=/usr/bin:/bin"}, displayPipe[1]);
  close(displayPipe[1]);
  std::string display;
  pollfd ready{displayPipe[0], POLLIN, 0};
  while (display.find('\n') == std::string::npos && poll(&ready, 1, 20000) > 0) {
    char buf[16];
    const ssize_t n = read(displayPipe[0], buf, sizeof buf);
    if (n <= 0) break;
    display.append(buf, static_cast<std::size_t>(n));
  }
  close(displayPipe[0]);
  ASSERT_NE(display.find('\n'), std::string::npos) << "Xvfb did not start";
  display = ":" + display.substr(0, display.find('\n'));

  const std::vector<std::string> env = {"PATH=/usr/bin:/bin", "DISPLAY=" + display, "HOME=" + dir.string(),
                                        "XDG_CACHE_HOME=" + dir.string(), "LANG=C.UTF-8", "LC_ALL=C.UTF-8",
                                        "ZELVARO_SOUND=off"};
  const fs::path status = dir / "status";
  Child terminal({"xterm", "-geometry", "80x24+0+0", "-fa", "DejaVu Sans Mono", "-fs", "9", "-bg", "white", "-fg",
                  "black", "-xrm", "XTerm*allowSendEvents: true", "-e", "sh", "-c", "\"$0\"; echo $? > \"$1\"",
                  ZELVARO_BINARY, status.string()},
                 env);

  // The message drawn, black on the white of the theme: xterm's own
  // background kept (a text's worth of dark pixels, the rest light).
  const fs::path framebuffer = dir / "Xvfb_screen0";
  Pixels seen;
  const bool shown = WaitFor(
      [&] {
        seen = CountPixels(Slurp(framebuffer), 10, 10, 550, 280);
        return seen.dark >= 400 && seen.light >= seen.all * 85 / 100;
      },
      20s);
  ASSERT_TRUE(shown) << "light " << seen.light << ", dark " << seen.dark << " of " << seen.all;

  // Ctrl-C, typed in the real terminal, ends the game as an interrupt.
  const std::string key = "xdotool search --sync --class xterm key --window %1 ctrl+c >/dev/null 2>&1";
  const std::string command = "DISPLAY=" + display + " " + key;
  // Its status is no use: the window may be gone before the key's release.
  (void)std::system(command.c_str());
  ASSERT_TRUE(WaitFor([&] { return Slurp(status).find('\n') != std::string::npos; }, 20s)) << "the game still runs";
  EXPECT_EQ(Slurp(status), std::to_string(128 + SIGINT) + "\n");
}

}  // namespace
}  // namespace zelvaro::e2e
