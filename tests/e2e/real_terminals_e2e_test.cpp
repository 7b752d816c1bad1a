// The size message in real terminals on a virtual X server (Xvfb), at the
// 80x24 they open with: xterm light-themed, rxvt-unicode with the resize key.
// What they show is read back from the server's framebuffer, the window's
// size from the server; keys come through X as a player's would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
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
  int light = 0, dark = 0, blue = 0, all = 0;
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
      p.blue += px[0] > 120 && px[1] < 80 && px[2] < 80;  // BGRX
      ++p.all;
    }
  }
  return p;
}

// Xvfb on a free display, its framebuffer in a directory of the test's own.
class VirtualServer {
 public:
  VirtualServer() : dir_(fs::temp_directory_path() / ("zelvaro-x-" + std::to_string(getpid()) + "-" +
                                                      std::to_string(counter_++))) {
    fs::create_directories(dir_);
    // The server picks a free display and writes its number to the pipe.
    int displayPipe[2];
    if (pipe2(displayPipe, O_CLOEXEC) != 0) return;
    server_ = std::make_unique<Child>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(displayPipe[1]), "-screen", "0", "800x600x24",
                                 "-fbdir", dir_.string(), "-nolisten", "tcp"},
        std::vector<std::string>{"PATH=/usr/bin:/bin"}, displayPipe[1]);
    close(displayPipe[1]);
    std::string number;
    pollfd ready{displayPipe[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && poll(&ready, 1, 20000) > 0) {
      char buf[16];
      const ssize_t n = read(displayPipe[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<std::size_t>(n));
    }
    close(displayPipe[0]);
    if (number.find('\n') != std::string::npos) display_ = ":" + number.substr(0, number.find('\n'));
  }
  ~VirtualServer() {
    terminal_.reset();
    server_.reset();
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  bool Up() const { return !display_.empty(); }
  const fs::path& Dir() const { return dir_; }
  // The game in a terminal, its exit status written to Dir()/status.
  void StartTerminal(std::vector<std::string> argv) {
    for (const std::string& a : {std::string("-e"), std::string("sh"), std::string("-c"),
                                 std::string("\"$0\"; echo $? > \"$1\""), std::string(ZELVARO_BINARY),
                                 (dir_ / "status").string()}) {
      argv.push_back(a);
    }
    terminal_ = std::make_unique<Child>(
        argv, std::vector<std::string>{"PATH=/usr/bin:/bin", "DISPLAY=" + display_, "HOME=" + dir_.string(),
                                       "XDG_CACHE_HOME=" + dir_.string(), "LANG=C.UTF-8", "LC_ALL=C.UTF-8",
                                       "ZELVARO_SOUND=off"});
  }
  std::string Status() const { return Slurp(dir_ / "status"); }
  Pixels Look() const { return CountPixels(Slurp(dir_ / "Xvfb_screen0"), 10, 10, 550, 280); }
  // An xdotool command on this display, its output.
  std::string Tool(const std::string& arguments) const {
    const std::string command = "DISPLAY=" + display_ + " xdotool " + arguments + " 2>/dev/null";
    std::string out;
    if (std::FILE* p = popen(command.c_str(), "r")) {
      char buf[256];
      while (std::fgets(buf, sizeof buf, p)) out += buf;
      pclose(p);
    }
    return out;
  }
  // The height of the window in pixels, 0 when it is not known.
  int Height(const std::string& window) const {
    const std::string shell = Tool("getwindowgeometry --shell " + window);
    const std::size_t at = shell.find("HEIGHT=");
    return at == std::string::npos ? 0 : std::atoi(shell.c_str() + at + 7);
  }

 private:
  static inline int counter_ = 0;
  fs::path dir_;
  std::string display_;
  std::unique_ptr<Child> server_, terminal_;
};

TEST(RealTerminalsEndToEnd, XtermKeepsItsLightThemeAndCtrlCEndsTheGame) {
  VirtualServer x;
  ASSERT_TRUE(x.Up()) << "Xvfb did not start";
  x.StartTerminal({"xterm", "-geometry", "80x24+0+0", "-fa", "DejaVu Sans Mono", "-fs", "9", "-bg", "white", "-fg",
                   "black", "-xrm", "XTerm*allowSendEvents: true"});
  // The message drawn, black on the white of the theme: xterm's own
  // background kept (a text's worth of dark pixels, the rest light).
  Pixels seen;
  const bool shown = WaitFor(
      [&] {
        seen = x.Look();
        return seen.dark >= 400 && seen.light >= seen.all * 85 / 100;
      },
      20s);
  ASSERT_TRUE(shown) << "light " << seen.light << ", dark " << seen.dark << " of " << seen.all;

  // Ctrl-C, typed in the real terminal, ends the game as an interrupt. The
  // tool's status is no use: the window may be gone before the key's release.
  x.Tool("search --sync --class xterm key --window %1 ctrl+c");
  ASSERT_TRUE(WaitFor([&] { return x.Status().find('\n') != std::string::npos; }, 20s)) << "the game still runs";
  EXPECT_EQ(x.Status(), std::to_string(128 + SIGINT) + "\n");
}

TEST(RealTerminalsEndToEnd, RxvtUnicodeTakesTheResizeKeyAndGetsItsSizeBack) {
  VirtualServer x;
  ASSERT_TRUE(x.Up()) << "Xvfb did not start";
  // -hold keeps the window after the game, to see the size it is given back.
  x.StartTerminal({"urxvt", "-hold", "-geometry", "80x24+0+0", "-fn", "xft:DejaVu Sans Mono:size=9", "-bg", "white",
                   "-fg", "black"});
  ASSERT_TRUE(WaitFor([&] { const Pixels p = x.Look(); return p.dark >= 400 && p.light >= p.all * 85 / 100; }, 20s))
      << "no size message";
  std::string window = x.Tool("search --sync --class urxvt");
  window = window.substr(0, window.find('\n'));
  const int before = x.Height(window);
  ASSERT_GT(before, 0);

  x.Tool("key --window " + window + " R");
  // One row taller, and the menu (blue) shown in it.
  ASSERT_TRUE(WaitFor([&] { return x.Height(window) > before && x.Look().blue >= x.Look().all * 70 / 100; }, 20s))
      << "height " << x.Height(window) << " (was " << before << ")";
  x.Tool("key --window " + window + " F9");
  ASSERT_TRUE(WaitFor([&] { return x.Status().find('\n') != std::string::npos; }, 20s)) << "the game still runs";
  EXPECT_EQ(x.Status(), "0\n");
  EXPECT_TRUE(WaitFor([&] { return x.Height(window) == before; }, 20s)) << "height " << x.Height(window);
}

}  // namespace
}  // namespace zelvaro::e2e
