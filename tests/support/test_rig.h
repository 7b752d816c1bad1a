#pragma once
// The scripted console of the tests: keys from a script, a virtual clock that
// tones and delays advance instead of sleeping, a random source that can be
// stacked, and files in memory that fail on demand.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/console.h"
#include "shell/random15.h"
#include "shell/session.h"

namespace zelvaro {

// Keys in failure messages: 'a', F1, ext 83, none.
inline void PrintTo(const Key& key, std::ostream* out) {
  if (key.empty()) *out << "no key";
  else if (key.IsPlain()) *out << "'" << key.Char() << "' (" << key.LastCode() << ")";
  else if (key.ScanCode() >= 59 && key.ScanCode() <= 68) *out << "F" << key.ScanCode() - 58;
  else *out << "ext " << key.ScanCode();
}

}  // namespace zelvaro

namespace zelvaro::testing {

// The program waited for a key the script does not have.
struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The plain key of a digit 0..9.
inline Key DigitKey(int digit) { return Key(static_cast<char>('0' + digit)); }

struct ToneEvent {
  int hertz;
  int duration;
  std::uint64_t start;  // virtual milliseconds
  // When a tone starts is part of it; ToneList() compares pitches and lengths alone.
  friend bool operator==(const ToneEvent&, const ToneEvent&) = default;
};

class VirtualClock final : public Clock {
 public:
  void Tone(int hertz, int milliseconds) override;
  void Delay(int milliseconds) override { now += static_cast<std::uint64_t>(milliseconds); }
  TimeOfDay Now() override;

  std::uint64_t now = 0;                  // milliseconds since the run began
  int startSeconds = 12 * 3600;           // the time of day the run began
  std::vector<ToneEvent> tones;
  // The tones as (hertz, duration) pairs, for compact assertions.
  std::vector<std::pair<int, int>> ToneList() const;
};

class ScriptedKeys final : public KeySource {
 public:
  explicit ScriptedKeys(VirtualClock& clock) : clock_(clock) {}
  // A key pressed when the program next waits for one.
  void Press(const Key& key) { script_.push_back({key, std::nullopt}); }
  // Each character of the text as a plain key.
  void Type(const std::string& text);
  // A key typed ahead, at the given virtual time (already waiting if past).
  void PressAt(std::uint64_t at, const Key& key) { script_.push_back({key, at}); }
  void PressAhead(const Key& key) { PressAt(clock_.now, key); }

  bool KeyWaiting() override;
  Key TakeKey() override;
  Key WaitKey() override;
  void SetNumLock(bool on) override { numLock = on; }

  std::size_t Remaining() const { return script_.size(); }
  bool numLock = false;
  int waits = 0;  // blocking waits so far

 private:
  struct Entry {
    Key key;
    std::optional<std::uint64_t> at;
  };
  VirtualClock& clock_;
  std::deque<Entry> script_;
};

class TestDisplay final : public Display {
 public:
  void Present(const Screen& s, const ScreenState& st) override {
    ++presents;
    shown = s;
    shownState = st;
  }
  bool IsMonochrome() override { return monochrome; }
  void Bell() override { ++bells; }
  bool monochrome = false;
  int presents = 0;
  int bells = 0;
  // What the player saw last: the screen and state of the latest Present.
  Screen shown;
  ScreenState shownState;
};

// Raw 15-bit values given by the test come first; then a seeded generator.
class StackedRandom final : public RandomSource {
 public:
  void Seed(std::uint32_t seed) override {
    fallback_.Seed(seed);
    seeds.push_back(seed);
  }
  int Next15() override;
  void Push(int raw) { queued_.push_back(raw); }
  // Makes the next shuffle of a fresh 52-card deck (53 with the joker) deal
  // these cards first, in this order (swap-with-last draws from positions 1..n).
  void StackDeal(const std::vector<int>& cards, int deckSize = 52);
  // Makes the next keno draw give these numbers first (pool of 80).
  void StackDraw(const std::vector<int>& numbers);
  std::vector<std::uint32_t> seeds;

 private:
  void StackPool(const std::vector<int>& wanted, int size);
  std::deque<int> queued_;
  Random15 fallback_;
};

enum class FailAt { Nothing, Begin, Commit };

class MemoryFiles final : public FileSystem {
 public:
  std::optional<std::string> Read(const std::string& name) override;
  FileError BeginReplace(const std::string& name) override;
  FileError CommitReplace(std::string_view content) override;
  void AbortReplace() override { pending_.reset(); }

  std::map<std::string, std::string> files;  // name as on disk -> content
  FailAt failAt = FailAt::Nothing;

 private:
  std::optional<std::string> pending_;
};

// The cells where a screen differs from the expected one, one line each
// ("row 3 col 17: 'S' 0x1b, want 'H' 0x1c"), at most a dozen; empty when they
// agree. Where the expected cell is a blank, only the attribute bits in
// blankMask are compared (0xF0: any blank on the same background).
std::string ScreenDiff(const Screen& actual, const Screen& expected, std::uint8_t blankMask = 0xFF);

// Building expected screens: every cell the same, then runs of text
// (code-page-437 bytes) painted in, clipped to the screen.
Screen FilledScreen(std::uint8_t ch, std::uint8_t attribute);
void Paint(Screen& screen, int row, int column, std::string_view cp437, std::uint8_t attribute);

struct TestRig {
  VirtualClock clock;
  ScriptedKeys keys{clock};
  TestDisplay display;
  StackedRandom random;
  MemoryFiles files;
  Console con{Ports{keys, display, clock, random, files}};
  Session session;

  // The characters of a run of cells as UTF-8 (glyphs), for readable asserts.
  std::string Text(int row, int column, int length) const;
  std::string Row(int row) const { return Text(row, 1, kColumns); }
  std::uint8_t Attr(int row, int column) const { return con.screen().at(row, column).attr; }
  std::uint8_t Char(int row, int column) const { return con.screen().at(row, column).ch; }
  // True when every cell of the run has the attribute (a run that leaves the
  // screen never matches).
  bool AttrRun(int row, int column, int length, std::uint8_t attribute) const;
};

}  // namespace zelvaro::testing
