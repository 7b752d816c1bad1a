#pragma once
// Runs the built game (or any program) in a pseudo-terminal and reads what it
// writes through libvterm, a real terminal emulator, so end-to-end tests can
// check the screen cell by cell.
//
// Typical use:
//
//   PtySession game;                        // the game, xterm-256color, 80x25,
//                                           // in a fresh temporary directory
//   ASSERT_TRUE(game.WaitForText("[F1]")) << game.Dump();
//   ASSERT_TRUE(game.WaitIdle());           // the rest of that screen
//   EXPECT_EQ(game.Text(12, 23, 4), "[F1]");
//   EXPECT_EQ(game.Attr(12, 23), 0x1e);     // our attribute byte
//   game.Send(keys::F(4));                  // F4 as xterm sends it
//   game.Send("7");                         // plain keys are their bytes
//   game.Resize(30, 100);
//   EXPECT_EQ(game.WaitExit(), 0);
//
// Rows and columns are 1-based, as in the game. Text() gives UTF-8, so
// compare with the glyphs the screen shows ("╔", "¿", "♥"); Char() gives the
// Unicode code point. Attr() turns the cell's colours back into the game's
// attribute byte (foreground 0-15 in bits 0-3, background 0-7 in bits 4-6,
// blink in bit 7): it undoes the ANSI colour order, takes the colour-cube
// entries of a 256-colour terminal back to the sixteen, and bold on colours
// 0-7 as the bright form, so it works for xterm-256color and for 8-colour
// terminals. With the game at 80x25 the screen starts at row 1, column 1;
// on a larger terminal the game centres it (Origin() tells where).
//
// Esc alone: the game waits about 25 ms for the rest of an escape sequence,
// so after keys::kEsc wait for its effect before sending anything else.
//
// Every Wait* reads the program's output while it waits and returns as soon
// as its condition holds, false on timeout; nothing sleeps a fixed time.
// WaitIdle is the one to use before a check that something did not happen:
// the program has taken every key sent and waits for the next.
//
// The game sends its stderr nowhere, so a sanitizer's report goes to log
// files of the session's own (ASAN_OPTIONS/UBSAN_OPTIONS log_path):
// SanitizerLog() gives them, Dump() ends with them, and the session prints
// them to stderr when it ends, so the failing test's output shows them.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace zelvaro::e2e {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

struct PtyOptions {
  // The program and its arguments; the game by default.
  std::vector<std::string> argv = {ZELVARO_BINARY};
  std::string term = "xterm-256color";
  int rows = 25;
  int cols = 80;
  // Working directory of the program; empty: a fresh temporary directory that
  // the session removes at the end (see WorkDir()).
  std::string workDir;
  // LANG/LC_ALL for the program; the game shows its glyphs in UTF-8 only.
  std::string locale = "C.UTF-8";
  // More "NAME=value" entries for the program's environment.
  std::vector<std::string> env;
  // Whether the terminal has an alternate screen; GNU screen's is off by
  // default although its terminfo entry offers one.
  bool altScreen = true;
};

struct CellInfo {
  char32_t ch = 0;     // 0 for an empty cell
  int fg = -1;         // libvterm palette index, -1 for the default colour
  int bg = -1;
  bool bold = false, blink = false, reverse = false, underline = false;
};

class PtySession {
 public:
  explicit PtySession(PtyOptions options = {});
  ~PtySession();  // kills the program if it still runs
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Input.
  void Send(std::string_view bytes);
  void Resize(int rows, int cols);
  void Signal(int sig);
  // Hangs up: closes our side of the pty, as closing a terminal window does.
  void CloseTerminal();

  // Reads what is there, waiting at most `timeout` for the first byte.
  void Pump(Millis timeout = 0ms);
  // Each wait returns as soon as its condition holds; the bound only says
  // when to give up, and is wide enough for the sanitizer builds on a loaded
  // two-core machine, where a coached game's first deal (its chart made for
  // the bet) takes seconds.
  static constexpr Millis kPatience = 30000ms;
  bool WaitFor(const std::function<bool()>& condition, Millis timeout = kPatience);
  bool WaitForText(std::string_view utf8, Millis timeout = kPatience);  // anywhere
  bool WaitForTextAt(int row, int col, std::string_view utf8, Millis timeout = kPatience);
  bool WaitForNoText(std::string_view utf8, Millis timeout = kPatience);
  // A screen arrives in pieces: a text can show before the rest of the
  // update. Waits until the program is idle at a key wait: its main thread
  // blocked in a wait for input with no timeout, nothing unread on the pty in
  // either direction, and woken at least once since the last Send, Resize or
  // Signal (so that input is not still on its way). False on timeout or when
  // the program has ended. Bytes still on their way through the kernel's pty
  // buffer are not seen, so after several Sends in a row the wake-up for an
  // earlier one may pass for the last one's: send keys that belong together
  // in one Send.
  bool WaitIdle(Millis timeout = kPatience);
  bool Idle();  // the same condition, checked once
  // The exit status, 128 + signal number when killed by a signal, or nothing
  // on timeout. Reads the output to its end first.
  std::optional<int> WaitExit(Millis timeout = kPatience);

  // The screen as the terminal shows it now.
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  CellInfo Cell(int row, int col) const;
  char32_t Char(int row, int col) const { return Cell(row, col).ch; }
  std::string Text(int row, int col, int length) const;  // UTF-8; empty cells as blanks
  std::string Row(int row) const;
  bool Contains(std::string_view utf8) const;
  // The game's attribute byte of a cell; -1 when its colours are not two of
  // the 16 standard ones (a default colour, say).
  int Attr(int row, int col) const;
  // The game's colour (0-15) of a cell's background; -1 when not standard.
  int Background(int row, int col) const;
  std::string Dump() const;  // the rows as text and any sanitizer report, for failure messages
  // What a sanitizer reported in the program, empty if nothing.
  std::string SanitizerLog() const;

  // Terminal state.
  bool AltScreen() const { return altScreen_; }
  bool CursorVisible() const { return cursorVisible_; }
  int CursorRow() const { return cursorRow_ + 1; }
  int CursorCol() const { return cursorCol_ + 1; }
  int Bells() const { return bells_; }
  // True when the terminal's current attributes are back to normal: no bold,
  // blink or reverse, default colours.
  bool PenIsDefault() const;
  // True when the pty is in its ordinary line mode again (canonical input,
  // echo, signals from the keyboard), as the program found it.
  bool TerminalCooked() const;
  // Every byte the program wrote, for checks of the raw output.
  const std::string& Output() const { return output_; }
  // Where the game's row 1, column 1 is when it centres its 80x25 screen.
  std::pair<int, int> Origin() const;

  // The program's process id (it stays alive until reaped by its stand-in
  // shell, so after WaitExit nothing of it runs any more).
  pid_t Pid() const { return gamePid_; }
  // The program's state letter from /proc ('S' sleeping, 'R' running, 'T'
  // stopped), '?' when it has gone.
  char ProcessState() const;
  const std::string& WorkDir() const { return workDir_; }
  bool Running() const { return pid_ > 0 && !status_; }

 private:
  void Feed(const char* bytes, std::size_t n);
  void Reap(bool block);
  void MarkInput();

  long wakesAtInput_ = -1;  // the program's wake-ups when input was last sent

  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int master_ = -1;
  pid_t pid_ = -1;      // the stand-in shell
  pid_t gamePid_ = -1;  // the program
  std::optional<int> status_;
  int rows_, cols_;
  std::string workDir_;
  bool ownWorkDir_ = false;
  std::string sanitizerDir_;
  std::string output_;
  std::string pendingUtf8_;  // an unfinished character held for the next read
  bool altScreen_ = false, cursorVisible_ = true;
  int cursorRow_ = 0, cursorCol_ = 0, bells_ = 0;

  friend struct VTermCallbacks;
};

// Keys as an xterm sends them (normal cursor-key and keypad modes).
namespace keys {
std::string F(int n);  // F1..F10
inline constexpr const char* kUp = "\x1b[A";
inline constexpr const char* kDown = "\x1b[B";
inline constexpr const char* kRight = "\x1b[C";
inline constexpr const char* kLeft = "\x1b[D";
inline constexpr const char* kDel = "\x1b[3~";
inline constexpr const char* kEnter = "\r";
inline constexpr const char* kEsc = "\x1b";
inline constexpr const char* kBackspace = "\x7f";
// The keypad in application mode: '0'..'9', '*', '.', 'E' for Enter.
std::string Keypad(char key);
}  // namespace keys

}  // namespace zelvaro::e2e
