/*
 * Simulates the machine around the game so that a test runs without waiting and gives the same
 * result each time. Time is a counter that tones and waits for timed keys move forward, and the
 * scripted keys share it with the clock. Random values and keys are queued by the test and
 * consumed from the front, so they must be queued in the order the program will ask for them. The
 * screen helpers then compare or read what was drawn.
 */
#include "support/test_rig.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "shell/cp437.h"

namespace zelvaro::testing {

// The start is noted before time moves on, so two tones of 100 ms in a row start at 0 and 100.
void VirtualClock::Tone(int hertz, int milliseconds) {
  tones.push_back({hertz, milliseconds, now});
  now += static_cast<std::uint64_t>(milliseconds);
}

// At 1234 ms there are 123 hundredths: one second past the start, and 23 hundredths. The seconds
// wrap at midnight.
TimeOfDay VirtualClock::Now() {
  std::uint64_t hundredths = now / 10;
  return TimeOfDay{static_cast<int>((startSeconds + hundredths / 100) % 86400), static_cast<int>(hundredths % 100)};
}

std::vector<std::pair<int, int>> VirtualClock::ToneList() const {
  std::vector<std::pair<int, int>> out;
  for (const ToneEvent& t : tones) out.emplace_back(t.hertz, t.duration);
  return out;
}

void ScriptedKeys::Type(const std::string& text) {
  for (char c : text) Press(Key(c));
}

// Only the front entry is looked at, and one without a time never counts as waiting; it also holds
// back timed keys queued behind it.
bool ScriptedKeys::KeyWaiting() {
  return !script_.empty() && script_.front().at && *script_.front().at <= clock_.now;
}

Key ScriptedKeys::TakeKey() {
  if (!KeyWaiting()) return {};
  Key k = script_.front().key;
  script_.pop_front();
  return k;
}

// An empty script throws, since no key could ever arrive and the program would wait forever.
Key ScriptedKeys::WaitKey() {
  ++waits;
  if (script_.empty()) throw ScriptExhausted("the program waits for a key the script does not have");
  Entry e = script_.front();
  script_.pop_front();
  // Time jumps forward to the key's moment but never back: at 500, a key set for 800 moves the
  // clock to 800, one set for 300 leaves it.
  if (e.at && *e.at > clock_.now) clock_.now = *e.at;
  return e.key;
}

int StackedRandom::Next15() {
  if (!queued_.empty()) {
    int v = queued_.front();
    queued_.pop_front();
    return v;
  }
  return fallback_.Next15();
}

// Replays the swap-with-last draw to find the raw value that yields each wanted card. For 11 then
// 52 from a pool of 52 it pushes 10 twice, because 52 moves into the place 11 left.
void StackedRandom::StackPool(const std::vector<int>& wanted, int size) {
  std::vector<int> pool(size);
  std::iota(pool.begin(), pool.end(), 1);
  int n = size;
  for (int card : wanted) {
    // The search stops at n, so a card already dealt is not found again.
    auto it = std::find(pool.begin(), pool.begin() + n, card);
    if (it == pool.begin() + n) throw std::logic_error("stacked a card twice or out of range");
    int p = static_cast<int>(it - pool.begin());  // Random(n) must give p + 1
    if (n > 1) Push(p);  // p < n, so never rejected; Random(1) draws nothing
    pool[p] = pool[n - 1];
    --n;
  }
}

void StackedRandom::StackDeal(const std::vector<int>& cards, int deckSize) { StackPool(cards, deckSize); }
void StackedRandom::StackDraw(const std::vector<int>& numbers) { StackPool(numbers, 80); }

namespace {
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

// Names match whatever their case, which the map's own lookup would not do.
std::optional<std::string> MemoryFiles::Read(const std::string& name) {
  for (const auto& [disk, content] : files) {
    if (Upper(disk) == Upper(name)) return content;
  }
  return std::nullopt;
}

FileError MemoryFiles::BeginReplace(const std::string& name) {
  if (failAt == FailAt::Begin) return FileError::Disk;
  pending_ = name;
  return FileError::None;
}

FileError MemoryFiles::CommitReplace(std::string_view content) {
  if (!pending_) return FileError::FileNotOpen;
  std::string name = *pending_;
  // Cleared before the failure check, so a failed commit also ends the replacement and leaves the
  // old content in place.
  pending_.reset();
  if (failAt == FailAt::Commit) return FileError::DiskFull;
  for (auto it = files.begin(); it != files.end(); ++it) {
    if (Upper(it->first) == Upper(name)) {
      // The old entry goes even if its name differs in case; otherwise the map would hold two
      // files that Read takes for one.
      files.erase(it);
      break;
    }
  }
  files[name] = std::string(content);
  return FileError::None;
}

Screen FilledScreen(std::uint8_t ch, std::uint8_t attribute) {
  Screen s;
  for (auto& row : s.cells) row.fill(Cell{ch, attribute});
  return s;
}

void Paint(Screen& screen, int row, int column, std::string_view cp437, std::uint8_t attribute) {
  for (std::size_t i = 0; i < cp437.size(); ++i) {
    int c = column + static_cast<int>(i);
    if (Screen::Inside(row, c)) screen.at(row, c) = Cell{static_cast<std::uint8_t>(cp437[i]), attribute};
  }
}

std::string ScreenDiff(const Screen& actual, const Screen& expected, std::uint8_t blankMask) {
  std::string out;
  int reported = 0;
  auto show = [](const Cell& c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%02x", c.attr);
    return "'" + Utf8FromCp437(std::string(1, static_cast<char>(c.ch))) + "' " + buf;
  };
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      const Cell& a = actual.at(r, c);
      const Cell& e = expected.at(r, c);
      // A blank shows no foreground: with mask 0xF0, 0x1e and 0x1f agree but 0x1f and 0x2f differ.
      // The character itself must still match.
      std::uint8_t mask = e.ch == ' ' ? blankMask : 0xFF;
      if (a.ch == e.ch && (a.attr & mask) == (e.attr & mask)) continue;
      // Counting goes on past the twelve rows of output, so the last line can give the full
      // number.
      if (++reported <= 12) {
        out += "row " + std::to_string(r) + " col " + std::to_string(c) + ": " + show(a) + ", want " + show(e) + "\n";
      }
    }
  }
  if (reported > 12) out += "... " + std::to_string(reported) + " cells differ\n";
  return out;
}

std::string TestRig::Text(int row, int column, int length) const {
  std::string cp;
  if (row < 1 || row > kRows) return cp;
  // The end is reckoned from the column asked for, so column -1 with length 5 reads columns 1 to
  // 3.
  for (int c = std::max(column, 1); c < column + length && c <= kColumns; ++c) cp += static_cast<char>(Char(row, c));
  return Utf8FromCp437(cp);
}

bool TestRig::AttrRun(int row, int column, int length, std::uint8_t attribute) const {
  if (length <= 0) return true;
  // The run stays in one row, so checking both ends covers the cells between.
  if (!Screen::Inside(row, column) || !Screen::Inside(row, column + length - 1)) return false;
  for (int c = column; c < column + length; ++c) {
    if (Attr(row, c) != attribute) return false;
  }
  return true;
}

}  // namespace zelvaro::testing
