#include "e2e/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "shell/cp437.h"

namespace zelvaro::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// ANSI colour order (red first) against the game's (blue first); the map is
// its own inverse.
constexpr int kAnsiToGame[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int PaletteIndex(const VTermColor& c) {
  if (!VTERM_COLOR_IS_INDEXED(&c)) return -1;
  if (VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
  return c.indexed.idx;
}

// The colour-cube entries that a 256-colour terminal is drawn with, by game
// colour: red, green and blue levels 0-5 nearest the PC's colours.
constexpr int kCubeOfGameColour[16] = {16, 19, 34, 37, 124, 127, 130, 145,
                                       59, 63, 83, 87, 203, 207, 227, 231};

int GameColour(int index) {
  for (int c = 0; c < 16; ++c) {
    if (index >= 16 && kCubeOfGameColour[c] == index) return c;
  }
  if (index < 0 || index > 15) return -1;
  return kAnsiToGame[index & 7] | (index & 8);
}

std::string MakeTempDir(const char* pattern = "zelvaro-e2e-XXXXXX") {
  std::string path = (std::filesystem::temp_directory_path() / pattern).string();
  if (!mkdtemp(path.data())) throw std::runtime_error("mkdtemp failed");
  return path;
}

// Adds a log path to a sanitizer's options, keeping what the caller set; the
// later entry wins.
void SetLogPath(const char* variable, const std::string& path) {
  const char* old = std::getenv(variable);
  std::string value = old && *old ? std::string(old) + ":" : std::string();
  setenv(variable, (value + "log_path=" + path).c_str(), 1);
}

std::string ReadProcFile(pid_t pid, const char* name) {
  const std::string id = std::to_string(pid);
  std::ifstream in("/proc/" + id + "/task/" + id + "/" + name);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The main thread's state letter ('S' sleeping), '?' when it has gone.
char ThreadState(pid_t pid) {
  const std::string stat = ReadProcFile(pid, "stat");
  const std::size_t close = stat.rfind(')');  // the name may hold blanks
  return close != std::string::npos && close + 2 < stat.size() ? stat[close + 2] : '?';
}

// How often the main thread has blocked; it counts one more each time the
// thread has been woken and waits again.
long Blocks(pid_t pid) {
  const std::string status = ReadProcFile(pid, "status");
  const std::size_t at = status.find("voluntary_ctxt_switches:");
  if (at == std::string::npos) return -1;
  return std::strtol(status.c_str() + at + std::strlen("voluntary_ctxt_switches:"), nullptr, 10);
}

// Whether the main thread waits for input with no timeout: the system call it
// is blocked in and that call's timeout argument, as /proc shows them
// ("running" or -1 when it is in none).
bool WaitsWithoutTimeout(pid_t pid) {
  std::istringstream line(ReadProcFile(pid, "syscall"));
  long number = -1;
  if (!(line >> number) || number < 0) return false;
  unsigned long args[6] = {};
  for (unsigned long& arg : args) {
    std::string word;
    line >> word;
    arg = std::strtoul(word.c_str(), nullptr, 0);
  }
  switch (number) {
    case SYS_ppoll: return args[2] == 0;
#ifdef SYS_poll
    case SYS_poll: return static_cast<int>(args[2]) < 0;
#endif
#ifdef SYS_select
    case SYS_select: return args[4] == 0;
#endif
    case SYS_pselect6: return args[4] == 0;
    case SYS_read: return args[0] == 0;  // a shell reading its standard input
    default: return false;
  }
}

}  // namespace

struct VTermCallbacks {
  static int MoveCursor(VTermPos pos, VTermPos, int visible, void* user) {
    auto* s = static_cast<PtySession*>(user);
    s->cursorRow_ = pos.row;
    s->cursorCol_ = pos.col;
    s->cursorVisible_ = visible != 0;
    return 1;
  }
  static int SetTermProp(VTermProp prop, VTermValue* val, void* user) {
    auto* s = static_cast<PtySession*>(user);
    if (prop == VTERM_PROP_ALTSCREEN) s->altScreen_ = val->boolean != 0;
    if (prop == VTERM_PROP_CURSORVISIBLE) s->cursorVisible_ = val->boolean != 0;
    return 1;
  }
  static int Bell(void* user) {
    ++static_cast<PtySession*>(user)->bells_;
    return 1;
  }
  static void Output(const char* bytes, std::size_t n, void* user) {
    // Answers to the program's queries go back to it.
    auto* s = static_cast<PtySession*>(user);
    if (s->master_ >= 0) {
      s->MarkInput();
      ssize_t ignored = write(s->master_, bytes, n);
      (void)ignored;
    }
  }
};

PtySession::PtySession(PtyOptions options) : rows_(options.rows), cols_(options.cols) {
  workDir_ = options.workDir;
  if (workDir_.empty()) {
    workDir_ = MakeTempDir();
    ownWorkDir_ = true;
  }
  sanitizerDir_ = MakeTempDir("zelvaro-sanitizer-XXXXXX");

  vt_ = vterm_new(rows_, cols_);
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(vt_, &VTermCallbacks::Output, this);
  screen_ = vterm_obtain_screen(vt_);
  static const VTermScreenCallbacks callbacks = {
      nullptr, nullptr, &VTermCallbacks::MoveCursor, &VTermCallbacks::SetTermProp,
      &VTermCallbacks::Bell, nullptr, nullptr, nullptr};
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_enable_altscreen(screen_, options.altScreen ? 1 : 0);
  vterm_screen_reset(screen_, 1);

  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(cols_);
  // The program runs as a job of a small stand-in shell that stays its
  // parent: so its process group is not orphaned and a suspend signal really
  // stops it. The stand-in passes on the program's exit status or signal.
  int pidPipe[2];
  if (pipe(pidPipe) != 0) throw std::runtime_error("pipe failed");
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
  if (pid_ == 0) {
    close(pidPipe[0]);
    int go[2];
    if (pipe(go) != 0) _exit(126);
    pid_t game = fork();
    if (game == 0) {
      close(go[1]);
      setpgid(0, 0);
      char c;
      if (read(go[0], &c, 1) != 1) _exit(126);  // until it is the foreground job
      close(go[0]);
      if (chdir(workDir_.c_str()) != 0) _exit(126);
      setenv("TERM", options.term.c_str(), 1);
      setenv("LANG", options.locale.c_str(), 1);
      setenv("LC_ALL", options.locale.c_str(), 1);
      unsetenv("COLUMNS");
      unsetenv("LINES");
      SetLogPath("ASAN_OPTIONS", sanitizerDir_ + "/asan");
      SetLogPath("UBSAN_OPTIONS", sanitizerDir_ + "/ubsan");
      // What the game reads of the terminal it runs in comes from the test.
      for (const char* name : {"TMUX", "STY", "VTE_VERSION", "KITTY_WINDOW_ID", "XTERM_VERSION",
                               "TERM_PROGRAM", "ZELVARO_COLOURS"}) {
        unsetenv(name);
      }
      setenv("ZELVARO_SOUND", "off", 1);  // silent unless a test asks for sound
      // The coach's record goes to the session's directory, never the user's.
      setenv("HOME", workDir_.c_str(), 1);
      setenv("XDG_DATA_HOME", (workDir_ + "/data").c_str(), 1);
      for (const std::string& entry : options.env) putenv(strdup(entry.c_str()));
      std::vector<char*> argv;
      for (std::string& arg : options.argv) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGTSTP, SIGTTOU, SIGTTIN}) signal(sig, SIG_IGN);
    setpgid(game, game);
    tcsetpgrp(STDIN_FILENO, game);
    ssize_t ignored = write(go[1], "x", 1);
    ignored = write(pidPipe[1], &game, sizeof game);
    (void)ignored;
    close(go[1]);
    close(pidPipe[1]);
    int raw = 0;
    while (waitpid(game, &raw, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(raw)) _exit(WEXITSTATUS(raw));
    int sig = WTERMSIG(raw);
    signal(sig, SIG_DFL);
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_UNBLOCK, &all, nullptr);
    kill(getpid(), sig);
    _exit(128 + sig);
  }
  close(pidPipe[1]);
  if (read(pidPipe[0], &gamePid_, sizeof gamePid_) != sizeof gamePid_) gamePid_ = -1;
  close(pidPipe[0]);
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtySession::~PtySession() {
  if (pid_ > 0 && !status_) {
    if (gamePid_ > 0) kill(gamePid_, SIGKILL);
    kill(pid_, SIGKILL);
    Reap(true);
  }
  if (master_ >= 0) close(master_);
  if (vt_) vterm_free(vt_);
  std::error_code ignored;
  if (ownWorkDir_) std::filesystem::remove_all(workDir_, ignored);
  const std::string report = SanitizerLog();
  if (!report.empty()) std::fprintf(stderr, "%s", report.c_str());
  std::filesystem::remove_all(sanitizerDir_, ignored);
}

void PtySession::MarkInput() {
  if (gamePid_ > 0) wakesAtInput_ = Blocks(gamePid_);
}

void PtySession::Send(std::string_view bytes) {
  MarkInput();
  while (!bytes.empty()) {
    ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) {
        Pump(10ms);
        continue;
      }
      return;  // the program has gone
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void PtySession::Resize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  vterm_set_size(vt_, rows, cols);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  MarkInput();
  ioctl(master_, TIOCSWINSZ, &size);  // the kernel sends SIGWINCH
}

void PtySession::Signal(int sig) {
  if (gamePid_ <= 0 || status_) return;
  MarkInput();
  kill(gamePid_, sig);
}

void PtySession::CloseTerminal() {
  if (master_ >= 0) close(master_);
  master_ = -1;
}

bool PtySession::TerminalCooked() const {
  termios modes{};
  if (master_ < 0 || tcgetattr(master_, &modes) != 0) return false;
  return (modes.c_lflag & (ICANON | ECHO | ISIG)) == (ICANON | ECHO | ISIG);
}

char PtySession::ProcessState() const {
  std::FILE* f = std::fopen(("/proc/" + std::to_string(gamePid_) + "/stat").c_str(), "r");
  if (!f) return '?';
  char line[512] = {};
  std::size_t n = std::fread(line, 1, sizeof line - 1, f);
  std::fclose(f);
  const char* close = std::strrchr(line, ')');  // the name may hold blanks
  return (n > 0 && close && close[1] == ' ') ? close[2] : '?';
}

// The length of an unfinished UTF-8 character at the end of `text`, 0 if none.
static std::size_t UnfinishedTail(std::string_view text) {
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto c = static_cast<unsigned char>(text[text.size() - back]);
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return length > back ? back : 0;
  }
  return 0;
}

void PtySession::Feed(const char* bytes, std::size_t n) {
  output_.append(bytes, n);
  // libvterm drops a character split across two writes, so the bytes of one
  // that a read cut off wait for the next read.
  pendingUtf8_.append(bytes, n);
  const std::size_t whole = pendingUtf8_.size() - UnfinishedTail(pendingUtf8_);
  vterm_input_write(vt_, pendingUtf8_.data(), whole);
  pendingUtf8_.erase(0, whole);
}

void PtySession::Pump(Millis timeout) {
  if (master_ < 0) return;
  pollfd pfd{master_, POLLIN, 0};
  int wait = static_cast<int>(timeout.count());
  while (poll(&pfd, 1, wait) > 0) {
    char buf[8192];
    ssize_t n = read(master_, buf, sizeof buf);
    if (n > 0) {
      Feed(buf, static_cast<std::size_t>(n));
      wait = 0;  // take what else is there at once, then return
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) break;
    break;  // EOF or EIO: the program's side is closed
  }
  vterm_screen_flush_damage(screen_);
}

bool PtySession::WaitFor(const std::function<bool()>& condition, Millis timeout) {
  auto deadline = Clock::now() + timeout;
  for (;;) {
    Pump();
    if (condition()) return true;
    auto left = std::chrono::duration_cast<Millis>(deadline - Clock::now());
    if (left <= 0ms) return false;
    Pump(std::min(left, Millis(50)));
    if (!Running()) Reap(false);
  }
}

bool PtySession::WaitForText(std::string_view utf8, Millis timeout) {
  return WaitFor([&] { return Contains(utf8); }, timeout);
}

bool PtySession::WaitForTextAt(int row, int col, std::string_view utf8, Millis timeout) {
  return WaitFor(
      [&] {
        // Count the code points of the wanted text for the length.
        int length = 0;
        for (unsigned char c : utf8) length += (c & 0xC0) != 0x80;
        return Text(row, col, length) == utf8;
      },
      timeout);
}

bool PtySession::WaitForNoText(std::string_view utf8, Millis timeout) {
  return WaitFor([&] { return !Contains(utf8); }, timeout);
}

bool PtySession::Idle() {
  if (!Running() || gamePid_ <= 0 || master_ < 0) return false;
  const long blocks = Blocks(gamePid_);
  if (blocks < 0 || blocks <= wakesAtInput_) return false;
  if (ThreadState(gamePid_) != 'S' || !WaitsWithoutTimeout(gamePid_)) return false;
  char slave[128];
  if (ptsname_r(master_, slave, sizeof slave) != 0) return false;
  const int fd = open(slave, O_RDONLY | O_NOCTTY | O_NONBLOCK);
  int unread = 0;
  if (fd >= 0) {
    if (ioctl(fd, FIONREAD, &unread) != 0) unread = 0;
    close(fd);
  }
  if (unread > 0) return false;
  Pump();  // everything it wrote before it blocked
  // Still the same wait: nothing ran between the two looks.
  return Blocks(gamePid_) == blocks && WaitsWithoutTimeout(gamePid_);
}

bool PtySession::WaitIdle(Millis timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    Pump();
    if (Idle()) return true;
    Reap(false);
    if (status_ || Clock::now() >= deadline) return false;
    Pump(1ms);  // how often /proc is looked at; returns at once on output
  }
}

void PtySession::Reap(bool block) {
  if (pid_ <= 0 || status_) return;
  int raw = 0;
  pid_t r = waitpid(pid_, &raw, block ? 0 : WNOHANG);
  if (r != pid_) return;
  if (WIFEXITED(raw)) status_ = WEXITSTATUS(raw);
  else if (WIFSIGNALED(raw)) status_ = 128 + WTERMSIG(raw);
}

std::optional<int> PtySession::WaitExit(Millis timeout) {
  auto deadline = Clock::now() + timeout;
  while (!status_) {
    Reap(false);
    if (status_) break;
    if (Clock::now() >= deadline) return std::nullopt;
    Pump(20ms);
  }
  // Whatever the program wrote last (leaving the alternate screen, say) is
  // still in the pty.
  Pump(0ms);
  return status_;
}

CellInfo PtySession::Cell(int row, int col) const {
  CellInfo info;
  if (row < 1 || row > rows_ || col < 1 || col > cols_) return info;
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, col - 1}, &cell);
  info.ch = cell.chars[0];
  info.fg = PaletteIndex(cell.fg);
  info.bg = PaletteIndex(cell.bg);
  info.bold = cell.attrs.bold;
  info.blink = cell.attrs.blink;
  info.reverse = cell.attrs.reverse;
  info.underline = cell.attrs.underline != 0;
  return info;
}

std::string PtySession::Text(int row, int col, int length) const {
  std::string out;
  for (int c = col; c < col + length; ++c) {
    char32_t ch = Char(row, c);
    AppendUtf8(out, ch == 0 ? U' ' : ch);
  }
  return out;
}

std::string PtySession::Row(int row) const { return Text(row, 1, cols_); }

bool PtySession::Contains(std::string_view utf8) const {
  for (int r = 1; r <= rows_; ++r) {
    if (Row(r).find(utf8) != std::string::npos) return true;
  }
  return false;
}

int PtySession::Attr(int row, int col) const {
  CellInfo cell = Cell(row, col);
  int fg = cell.fg, bg = cell.bg;
  if (cell.reverse) std::swap(fg, bg);
  if (fg >= 0 && fg < 8 && cell.bold) fg += 8;  // 8-colour terminals
  int gameFg = GameColour(fg), gameBg = GameColour(bg);
  if (gameFg < 0 || gameBg < 0 || gameBg > 7) return -1;
  return gameFg | (gameBg << 4) | (cell.blink ? 0x80 : 0);
}

int PtySession::Background(int row, int col) const {
  CellInfo cell = Cell(row, col);
  return GameColour(cell.reverse ? cell.fg : cell.bg);
}

bool PtySession::PenIsDefault() const {
  VTermState* state = vterm_obtain_state(vt_);
  VTermValue v{};
  for (VTermAttr a : {VTERM_ATTR_BOLD, VTERM_ATTR_BLINK, VTERM_ATTR_REVERSE}) {
    vterm_state_get_penattr(state, a, &v);
    if (v.boolean) return false;
  }
  vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &v);
  if (!VTERM_COLOR_IS_DEFAULT_FG(&v.color)) return false;
  vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &v);
  return VTERM_COLOR_IS_DEFAULT_BG(&v.color);
}

std::string PtySession::Dump() const {
  std::string out;
  for (int r = 1; r <= rows_; ++r) {
    char label[16];
    std::snprintf(label, sizeof label, "%2d|", r);
    out += label;
    out += Row(r);
    out += "|\n";
  }
  return out + SanitizerLog();
}

std::string PtySession::SanitizerLog() const {
  std::string out;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(sanitizerDir_, error)) {
    std::FILE* f = std::fopen(entry.path().c_str(), "r");
    if (!f) continue;
    out += "--- sanitizer log " + entry.path().filename().string() + " ---\n";
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
  }
  return out;
}

std::pair<int, int> PtySession::Origin() const {
  return {rows_ > 25 ? (rows_ - 25) / 2 + 1 : 1, cols_ > 80 ? (cols_ - 80) / 2 + 1 : 1};
}

namespace keys {

std::string F(int n) {
  static const char* const kCodes[] = {"\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",
                                       "\x1b[15~", "\x1b[17~", "\x1b[18~", "\x1b[19~",
                                       "\x1b[20~", "\x1b[21~"};
  if (n < 1 || n > 10) throw std::out_of_range("F key");
  return kCodes[n - 1];
}

std::string Keypad(char key) {
  std::string s = "\x1bO";
  if (key >= '0' && key <= '9') s += static_cast<char>('p' + (key - '0'));
  else if (key == '*') s += 'j';
  else if (key == '.') s += 'n';
  else if (key == 'E') s += 'M';
  else throw std::out_of_range("keypad key");
  return s;
}

}  // namespace keys

}  // namespace zelvaro::e2e
