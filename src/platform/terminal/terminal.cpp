#include "platform/terminal/terminal.h"

#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "shell/console.h"
#include "platform/terminal/size_message.h"
#include "platform/terminal/terminal_grid.h"
#include "platform/terminal/terminal_signals.h"

#define NCURSES_NOMACROS
#include <curses.h>
// From term.h, whose capability macros (lines, columns, bell...) would clash
// with ordinary names.
extern "C" int tputs(const char* str, int affcnt, int (*putc)(int));
extern "C" int setupterm(const char* term, int fd, int* status);

namespace zelvaro {
namespace {

// Esc alone or the start of a key's sequence: told apart by this pause.
constexpr auto kEscWait = std::chrono::milliseconds(25);
// A terminal that acts on the window-size request resizes well within this.
constexpr auto kResizeWait = std::chrono::milliseconds(500);
constexpr char kCtrlC = 3;

std::string* gCollect = nullptr;
int CollectByte(int c) {
  gCollect->push_back(static_cast<char>(c));
  return c;
}

// A terminfo string capability, its padding resolved; empty when absent.
std::string Capability(const char* name) {
  char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  std::string out;
  gCollect = &out;
  tputs(s, 1, CollectByte);
  gCollect = nullptr;
  return out;
}

std::string RawCapability(const char* name) {
  char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  return s;
}

// The terminal's own key sequences, for terminals the built-in ones miss.
std::vector<std::pair<std::string, Key>> TerminfoKeys() {
  std::vector<std::pair<std::string, Key>> keys;
  for (int n = 1; n <= 10; ++n) {
    std::string name = "kf" + std::to_string(n);
    keys.emplace_back(RawCapability(name.c_str()), FunctionKey(n));
  }
  const std::pair<const char*, int> cursor[] = {{"kcuu1", kScanUp},   {"kcud1", kScanDown},
                                                {"kcub1", kScanLeft}, {"kcuf1", kScanRight},
                                                {"kdch1", kScanDel}};
  for (auto [name, scan] : cursor) keys.emplace_back(RawCapability(name), ExtendedKey(scan));
  const std::pair<const char*, Key> keypad[] = {
      {"ka1", '7'}, {"ka3", '9'}, {"kb2", '5'}, {"kc1", '1'}, {"kc3", '3'}, {"kent", keys::Enter}};
  for (auto [name, key] : keypad) keys.emplace_back(RawCapability(name), key);
  return keys;
}

// Without cursor addressing (a "dumb" terminal) the screen cannot be shown.
std::string TerminalTypeProblem(bool known) {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return "TERM is not set";
  std::string quoted = "\"";
  for (const char* p = term; *p; ++p) quoted += std::isprint(static_cast<unsigned char>(*p)) ? *p : '?';
  quoted += "\"";
  return known ? "terminal type " + quoted + " cannot move the cursor"
               : "unknown terminal type " + quoted;
}

// The colours the terminal can show. Where it has 256, the game's sixteen
// are taken from the colour cube unless the player asked for the terminal's
// own (ZELVARO_COLOURS=palette).
ColourMode TerminalColours(bool& cube) {
  cube = false;
  const int colours = tigetnum("colors");
  const int pairs = tigetnum("pairs");
  const bool settable = (!RawCapability("setaf").empty() && !RawCapability("setab").empty()) ||
                        (!RawCapability("setf").empty() && !RawCapability("setb").empty());
  if (!settable || colours < 8) return ColourMode::Monochrome;
  ColourMode mode;
  if (colours >= 16 && pairs >= 257) {
    mode = ColourMode::Sixteen;
  } else if (pairs >= 64) {
    mode = ColourMode::Eight;
  } else {
    return ColourMode::Monochrome;
  }
  const char* choice = std::getenv("ZELVARO_COLOURS");
  cube = colours >= 256 && !(choice && std::strcmp(choice, "palette") == 0);
  return mode;
}

bool EnvSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

BlinkAs BlinkStandIn() {
  if (!RawCapability("blink").empty()) return BlinkAs::Blink;
  if (!RawCapability("rev").empty()) return BlinkAs::Reverse;
  if (!RawCapability("smul").empty()) return BlinkAs::Underline;
  return BlinkAs::Blink;  // nothing to show it with
}

// GNU screen's terminfo entry has an alternate screen that screen itself
// leaves off by default; tmux, which also answers to "screen", keeps it on.
bool HasAlternateScreen() {
  if (RawCapability("smcup").empty()) return false;
  const char* term = std::getenv("TERM");
  return !(term && std::strncmp(term, "screen", 6) == 0 && !EnvSet("TMUX"));
}

// Terminals that act on the window-size request, told by what they put in
// the environment; multiplexers do not pass it on. xterm is left out: its
// window operations are off unless allowed. Where one of these does not act
// on it after all, the message says so (kResizeWait).
bool MayResizeItself() {
  if (EnvSet("TMUX") || EnvSet("STY")) return false;
  const char* program = std::getenv("TERM_PROGRAM");
  const char* term = std::getenv("TERM");
  return EnvSet("VTE_VERSION") || EnvSet("KITTY_WINDOW_ID") || EnvSet("KONSOLE_VERSION") || EnvSet("MLTERM") ||
         (program && (std::strcmp(program, "iTerm.app") == 0 || std::strcmp(program, "Apple_Terminal") == 0)) ||
         (term && (std::strcmp(term, "xterm-kitty") == 0 || std::strncmp(term, "rxvt-unicode", 12) == 0));
}

// The xterm window-operations request for a text area of rows x columns.
// terminfo has no capability for it, so it is written out here.
std::string WindowSizeRequest(int rows, int columns) {
  return "\x1b[8;" + std::to_string(rows) + ";" + std::to_string(columns) + "t";
}

void WriteToTerminal(const std::string& bytes) {
  std::fflush(stdout);
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

timespec TimeLeft(std::chrono::steady_clock::duration left) {
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
  if (ns < 0) ns = 0;
  return {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
}

}  // namespace

Terminal::Terminal(int stderrFd) {
  const bool in = isatty(STDIN_FILENO), out = isatty(STDOUT_FILENO);
  if (!in || !out) {
    throw std::runtime_error(std::string("it needs a terminal, and ") +
                             (in    ? "its standard output is not one"
                              : out ? "its standard input is not one"
                                    : "neither its standard input nor its standard output is one"));
  }
  ttyFd_ = STDIN_FILENO;
  // The modes it gives back at the end: without them it cannot restore.
  if (tcgetattr(ttyFd_, &original_) != 0) throw std::runtime_error("cannot read the terminal's modes");
  const char* codeset = nl_langinfo(CODESET);
  utf8_ = codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
  glyphs_ = utf8_ ? GlyphSet(true) : GlyphSet::OfLocale();

  // Only the entry is read: the terminal library never draws, so it keeps
  // no screen and installs no signal handler of its own.
  int found = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &found) != OK || RawCapability("cup").empty()) {
    throw std::runtime_error(TerminalTypeProblem(found == 1));
  }
  mode_ = TerminalColours(cube_);
  blinkAs_ = BlinkStandIn();
  altScreen_ = HasAlternateScreen();
  resizeKey_ = MayResizeItself() ? ResizeKey::Offered : ResizeKey::NotOffered;
  stderrFd_ = stderrFd;
  decoder_ = KeyDecoder(TerminfoKeys());
  encoder_ = ScreenEncoder(TerminalStrings::FromTerminfo());
  encoder_.EncodeInLocale(!utf8_);
  ReadSize();

  eventFd_ = InstallSignalHandlers(STDOUT_FILENO, RestoreBytes(), original_, stderrFd_);
  if (eventFd_ < 0) throw std::runtime_error("cannot open a pipe for its signals");
  active_ = true;
  EnterProgramModes();
}

std::string Terminal::AfterLeaving() const {
  std::string bytes;
  // Without an alternate screen the game's last screen would stay: cleared in
  // the terminal's own colours instead, the cursor top left.
  if (!altScreen_) bytes += Capability("sgr0") + Capability("op") + Capability("clear");
  // The old size back only over the one R brought: a size the player made
  // since is theirs.
  if (sizeBefore_ && sizeGiven_ && *sizeGiven_ == std::pair(rows_, columns_)) {
    bytes += WindowSizeRequest(sizeBefore_->first, sizeBefore_->second);
  }
  return bytes;
}

std::string Terminal::RestoreBytes() const {
  return Capability("sgr0") + Capability("op") + Capability("cnorm") + Capability("rmkx") +
         Capability("rmcup") + AfterLeaving();
}

std::string Terminal::EnterBytes() const {
  return Capability("smcup") + (decoder_.NumLock() ? Capability("smkx") : std::string());
}

// Raw keys, no echo, no signals from the keyboard; the screen redrawn whole.
void Terminal::EnterProgramModes() {
  termios modes = original_;
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ISIG | IEXTEN | ECHO | ECHONL);
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | BRKINT | PARMRK | ICRNL | INLCR | IGNCR);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(ttyFd_, TCSANOW, &modes);
  pending_ = EnterBytes();
  encoder_.Invalidate();
}

// What is pending goes out with the bytes: one write.
void Terminal::Send(const std::string& bytes) {
  EndingSignalsBlocked blocked;  // the restore never lands inside a sequence
  WriteToTerminal(pending_ + bytes);
  pending_.clear();
}

void Terminal::ReadSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows_ = size.ws_row;
    columns_ = size.ws_col;
    return;
  }
  rows_ = std::max(1, tigetnum("lines"));
  columns_ = std::max(1, tigetnum("cols"));
}

Terminal::~Terminal() { Restore(); }

void Terminal::Restore() {
  if (!active_) return;
  active_ = false;
  pending_.clear();
  if (!gone_) WriteToTerminal(RestoreBytes());
  tcsetattr(ttyFd_, TCSANOW, &original_);
  RemoveSignalHandlers();
}

// Keyboard ------------------------------------------------------------------

bool Terminal::KeyWaiting() {
  Pump(MonotonicNow());
  return !keys_.empty();
}

Key Terminal::TakeKey() {
  if (!KeyWaiting()) return {};
  Key key = std::move(keys_.front());
  keys_.pop_front();
  // An Esc taken without a wait is type-ahead being dropped: so is what
  // followed it.
  if (key == keys::Esc && keys_.empty()) ReleaseAfterEsc();
  return key;
}

Key Terminal::WaitKey() {
  // The game has acted on what it took and waits again: keys typed after an
  // Esc are for this wait, not type-ahead for whatever the Esc brought up.
  if (keys_.empty()) ReleaseAfterEsc();
  while (keys_.empty()) Pump(std::nullopt);
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

void Terminal::Queue(const std::vector<Key>& keys) {
  for (const Key& key : keys) {
    if (!LargeEnough()) {
      SizeMessageKey(key);  // the player cannot see what any other key would do
      continue;
    }
    const bool behindEsc = !afterEsc_.empty() || (!keys_.empty() && keys_.back() == keys::Esc);
    (behindEsc ? afterEsc_ : keys_).push_back(key);
  }
}

void Terminal::ReleaseAfterEsc() {
  while (!afterEsc_.empty()) {
    keys_.push_back(std::move(afterEsc_.front()));
    afterEsc_.pop_front();
    if (keys_.back() == keys::Esc) break;
  }
}

void Terminal::SetNumLock(bool on) {
  // The keypad's application mode tells its keys apart from the cursor keys
  // where the terminal can; the decoder turns them into digits.
  // Sent with the next frame, or before the next wait for keys.
  if (decoder_.NumLock() != on && active_) pending_ += Capability(on ? "smkx" : "rmkx");
  decoder_.SetNumLock(on);
}

void Terminal::WaitUntil(MonoTime deadline) {
  while (MonotonicNow() < deadline) Pump(deadline);
}

void Terminal::Pump(std::optional<MonoTime> deadline) {
  if (gone_) throw ProgramEnd{1};
  if (!pending_.empty() && active_) Send({});
  std::optional<MonoTime> until = deadline;
  if (escDeadline_ && (!until || *escDeadline_ < *until)) until = escDeadline_;
  if (resizeDeadline_ && (!until || *resizeDeadline_ < *until)) until = resizeDeadline_;
  timespec wait{};
  if (until) wait = TimeLeft(*until - MonotonicNow());
  pollfd fds[2] = {{ttyFd_, POLLIN, 0}, {eventFd_, POLLIN, 0}};
  int ready = ppoll(fds, 2, until ? &wait : nullptr, nullptr);
  // Keys first: typed while the window was too small, they are thrown away
  // even when the resize that makes it fit comes in the same wake-up.
  if (ready > 0 && fds[0].revents) ReadInput();
  if (ready > 0 && fds[1].revents) HandleEvents();
  if (escDeadline_ && MonotonicNow() >= *escDeadline_) {
    std::vector<Key> keys;
    decoder_.Flush(keys);
    Queue(keys);
    escDeadline_.reset();
  }
  if (resizeDeadline_ && MonotonicNow() >= *resizeDeadline_) {
    resizeDeadline_.reset();
    resizeKey_ = ResizeKey::Refused;
    messageShown_ = false;
    if (havePresent_) Present(wanted_, wantedState_);
  }
}

void Terminal::WaitWhileTooSmall() {
  while (active_ && !LargeEnough()) Pump(std::nullopt);
}

void Terminal::ReadInput() {
  char buf[512];
  ssize_t n = read(ttyFd_, buf, sizeof buf);
  if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (n <= 0) Hangup();  // EOF or EIO: the terminal is gone
  std::vector<Key> keys;
  decoder_.Feed(std::string_view(buf, static_cast<std::size_t>(n)), keys);
  Queue(keys);
  // The pause counts from the last read: a long reply may come in pieces.
  if (!decoder_.Pending()) escDeadline_.reset();
  else escDeadline_ = MonotonicNow() + kEscWait;
}

void Terminal::Hangup() {
  gone_ = true;
  tcsetattr(ttyFd_, TCSANOW, &original_);
  // The end is the same whoever notices first, the game or its shell: the
  // hangup signal, whose handler drops an unfinished store.
  raise(SIGHUP);
  throw ProgramEnd{1};  // only if the signal was blocked or ignored
}

void Terminal::HandleEvents() {
  char events[64];
  ssize_t n;
  bool resized = false, suspend = false, continued = false;
  while ((n = read(eventFd_, events, sizeof events)) > 0) {
    for (ssize_t i = 0; i < n; ++i) {
      switch (static_cast<SignalEvent>(events[i])) {
        case SignalEvent::Resize: resized = true; break;
        case SignalEvent::Suspend: suspend = true; break;
        case SignalEvent::Continue: continued = true; break;
      }
    }
  }
  if (suspend) Suspend();
  if (suspend || continued) Resume();
  if (resized || suspend || continued) Resized();
}

void Terminal::Suspend() {
  pending_.clear();
  // The cursor on the last row, as a shell expects it when the screen stays.
  WriteToTerminal(Capability("sgr0") + Capability("op") + Capability("cnorm") + Capability("rmkx") +
                  Expand(RawCapability("cup"), rows_ - 1, 0) + Capability("rmcup"));
  tcsetattr(ttyFd_, TCSANOW, &original_);
  StopForSuspend();
}

void Terminal::Resume() {
  // Whoever had the terminal while the game was stopped (a shell after a
  // SIGSTOP, say) may have left its own modes: back into the game's.
  EnterProgramModes();
}

void Terminal::Resized() {
  ReadSize();
  encoder_.Invalidate();
  messageShown_ = false;
  if (resizeDeadline_) {
    // What R asked for came (or what the terminal makes of it).
    resizeDeadline_.reset();
    sizeGiven_ = std::pair(rows_, columns_);
    resizeKey_ = ResizeKey::Offered;
  }
  // The bytes an ending signal restores with depend on the size now.
  if (sizeGiven_) SetRestoreBytes(RestoreBytes());
  if (havePresent_) Present(wanted_, wantedState_);
}

// Display -------------------------------------------------------------------

bool Terminal::LargeEnough() const { return rows_ >= kRows && columns_ >= kColumns; }

void Terminal::Present(const Screen& screen, const ScreenState& state) {
  wanted_ = screen;
  wantedState_ = state;
  havePresent_ = true;
  if (!active_ || gone_) return;
  EndingSignalsBlocked blocked;
  if (!LargeEnough()) {
    ShowSizeMessage();
    return;
  }
  messageShown_ = false;
  Draw();
}

void Terminal::ShowSizeMessage() {
  SizeAdvice advice;
  advice.insideTmux = EnvSet("TMUX");
  advice.resize = resizeKey_;
  advice.menuWaits = wantedState_.menuWaits;
  std::vector<std::string> lines = SizeMessageLines(columns_, rows_, advice);
  // Drawn again when what it says changes: the ways out once the menu waits.
  if (messageShown_ && lines == messageLines_) return;
  messageShown_ = true;
  messageLines_ = std::move(lines);
  const std::vector<std::string>& shown = messageLines_;
  grid_.assign(static_cast<std::size_t>(rows_ * columns_), CellLook{});
  for (int y = 0; y < rows_ && y < static_cast<int>(shown.size()); ++y) {
    const std::string& line = shown[static_cast<std::size_t>(y)];
    for (int x = 0; x < columns_ && x < static_cast<int>(line.size()); ++x) {
      grid_[static_cast<std::size_t>(y * columns_ + x)].glyph = static_cast<unsigned char>(line[static_cast<std::size_t>(x)]);
    }
  }
  Send(encoder_.Frame(grid_, rows_, columns_, CursorWanted{}));
}

void Terminal::SizeMessageKey(const Key& key) {
  if (key == kCtrlC) {
    // The way out of a window that cannot grow: as an interrupt from outside.
    raise(SIGINT);
    throw ProgramEnd{128 + SIGINT};  // only if the signal was blocked or ignored
  }
  if (key == keys::F9 && wantedState_.menuWaits) {
    keys_.push_back(key);  // the menu's own way out
    return;
  }
  if (resizeKey_ == ResizeKey::NotOffered || (key != 'r' && key != 'R')) return;
  if (!sizeBefore_) sizeBefore_ = std::pair(rows_, columns_);
  WriteToTerminal(WindowSizeRequest(kRows, kColumns));
  resizeKey_ = ResizeKey::Asked;
  resizeDeadline_ = MonotonicNow() + kResizeWait;
  messageShown_ = false;
  ShowSizeMessage();
}

void Terminal::Draw() {
  TerminalLooks looks{mode_, cube_, glyphs_, blinkAs_};
  grid_ = TerminalGrid(wanted_, wantedState_.border, rows_, columns_, looks);
  Send(encoder_.Frame(grid_, rows_, columns_, CursorOnGrid(wantedState_, rows_, columns_)));
}

void Terminal::Bell() {
  if (!active_ || gone_) return;
  EndingSignalsBlocked blocked;
  const std::string bell = Capability("bel");
  Send(bell.empty() ? Capability("flash") : bell);
}

}  // namespace zelvaro
