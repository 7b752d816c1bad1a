#pragma once
// The console: the 80x25 screen with its cursor and attribute, the keyboard,
// tones and delays, random numbers and the one open file. Every screen of the
// game is drawn and read through these operations only.
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/ports.h"
#include "shell/screen.h"

namespace zelvaro {

struct Ports {
  KeySource& keys;
  Display& display;
  Clock& clock;
  RandomSource& random;
  FileSystem& files;
};

// Thrown to end the run: the menu's exit, or "S" at the file-error report.
struct ProgramEnd {
  int status = 0;
};

inline constexpr int kMaxLine = 255;

const char* FileErrorName(FileError error);

class Console {
 public:
  explicit Console(Ports ports) : ports_(ports) {}

  // Screen.
  void SetCursor(int row, int column);
  void SetAttribute(TextAttribute attribute) { attribute_ = attribute; }
  TextAttribute Attribute() const { return attribute_; }
  void PrintText(std::string_view text);
  void NewLine() { PrintText("\r\n"); }
  void PrintNumber(std::int64_t n);
  void PrintCentred(int row, int centre, std::string_view text);
  // Writes text from (row, column) on one row; what falls outside the screen
  // is dropped, nothing wraps or scrolls, control codes show as glyphs.
  void PrintClipped(int row, int column, std::string_view text);
  // Blanks a run of cells in the current attribute, clipped to the screen.
  void Blank(int row, int column, int count);
  void ClearScreen();
  void ClearToEndOfLine();
  void ShowCursor(bool on) { state_.cursorShown = on; }
  void SetBorder(int colour) { state_.border = colour & 0x0F; }
  // The main menu's key wait, which a display may let its leaving key reach.
  void SetMenuWaits(bool on) { state_.menuWaits = on; }

  // Keyboard. Waits block; nothing busy-polls.
  bool KeyWaiting();
  Key ReadKey();         // never waits: no key when none is waiting
  Key WaitKey();         // waits for a key and takes it
  // Shows the screen, then lets the sound rest until the next tone.
  void RestSound() {
    Present();
    ports_.clock.Rest();
  }
  void WaitAnyKey() { WaitKey(); }
  void DiscardWaitingKeys();
  std::string ReadLine(int maxLength = kMaxLine);
  void SetNumLock(bool on) { ports_.keys.SetNumLock(on); }
  bool DisplayIsMonochrome() { return ports_.display.IsMonochrome(); }

  // Time and chance.
  void Tone(int hertz, int duration);
  void Delay(int units);
  TimeOfDay Now() { return ports_.clock.Now(); }
  void Reseed();
  int Random(int n);  // 1..n, every value equally likely

  // Files: one at a time. Each returns the failure, if any; the caller
  // reports it with IoErrorReport unless it handles it itself.
  FileError OpenForInput(std::string_view name);
  FileError OpenForOutput(std::string_view name);
  FileError WriteLine(std::string_view text);
  FileError ReadField(std::string& field);
  FileError CloseFiles();
  // "<name> Error", "(C)ont. or (S)top?" at the cursor; returns on C, ends the
  // program on S.
  void IoErrorReport(FileError error);

  // Inspection, for the display and the tests.
  const Screen& screen() const { return screen_; }
  const ScreenState& state() const { return state_; }
  void Present() { ports_.display.Present(screen_, state_); }
  // How often the screen has scrolled; no screen of the game means to.
  int scrolls() const { return scrolls_; }

 private:
  void Put(std::uint8_t ch);
  void LineDown();
  void Scroll();
  void EchoErase();

  Ports ports_;
  Screen screen_;
  ScreenState state_;
  TextAttribute attribute_ = kPlainAttribute;
  int scrolls_ = 0;

  enum class FileMode { Closed, Input, Output };
  FileMode fileMode_ = FileMode::Closed;
  std::string fileData_;  // input: the content; output: what is written
  std::size_t filePos_ = 0;
};

}  // namespace zelvaro
