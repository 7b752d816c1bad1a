// The game as a process: killed in the middle of a store, signalled during
// tones and the pay-out count, and left without its terminal.
#include <gtest/gtest.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/terminal_restored.h"
#include "support/credits_record.h"

namespace zelvaro::e2e {
namespace {

using records::CreditsRecord;

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteWhole(const std::string& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// The names in a directory that a player would see (hidden ones left out).
std::set<std::string> VisibleEntries(const std::string& dir) {
  std::set<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      if (e->d_name[0] != '.') names.insert(e->d_name);
    }
    closedir(d);
  }
  return names;
}

// The temporary files of unfinished stores in a directory.
int TemporaryEntries(const std::string& dir) {
  int count = 0;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) count += std::strncmp(e->d_name, ".zelvaro-", 9) == 0;
    closedir(d);
  }
  return count;
}

// The fields of /proc/<pid>/stat from the state on (state, parent, group,
// session, ...); empty once the process has gone.
std::vector<std::string> ProcessStat(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(in, line);
  std::vector<std::string> fields;
  const std::size_t close = line.rfind(')');  // the name may hold blanks
  if (close == std::string::npos) return fields;
  std::istringstream rest(line.substr(close + 1));
  for (std::string field; rest >> field;) fields.push_back(field);
  return fields;
}

long SessionOf(pid_t pid) {
  const std::vector<std::string> stat = ProcessStat(pid);
  return stat.size() > 3 ? std::stol(stat[3]) : -1;
}

// Every live process of a session or of a process group.
std::vector<pid_t> ProcessesOf(long session, long group) {
  std::vector<pid_t> found;
  if (DIR* d = opendir("/proc")) {
    while (dirent* e = readdir(d)) {
      const pid_t pid = static_cast<pid_t>(std::atol(e->d_name));
      if (pid <= 0) continue;
      const std::vector<std::string> stat = ProcessStat(pid);
      if (stat.size() < 4 || stat[0] == "Z" || stat[0] == "X") continue;
      if (std::stol(stat[3]) == session || std::stol(stat[2]) == group) found.push_back(pid);
    }
    closedir(d);
  }
  return found;
}

// The number shown in the poker credits box (row 16, centred on column 72).
std::optional<int> PokerCredits(const PtySession& game) {
  std::string digits;
  for (char c : game.Text(16, 66, 12)) {
    if ((c >= '0' && c <= '9') || (c == '-' && digits.empty())) digits += c;
  }
  if (digits.empty() || digits == "-") return std::nullopt;
  return std::stoi(digits);
}

void EnterPoker(PtySession& game) {
  ASSERT_TRUE(game.WaitForText("[F1]")) << game.Dump();
  game.Send(keys::F(1));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
}

// From the menu to the keno spot entry, one coin bet.
void ReachKenoSpotEntry(PtySession& game) {
  ASSERT_TRUE(game.WaitForText("[F2]")) << game.Dump();
  game.Send(keys::F(2));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(20, 23, "  How many coins (1-5) ?")) << game.Dump();
  game.Send("1");
  ASSERT_TRUE(game.WaitForTextAt(20, 18, "PICK YOUR SPOTS (1-10)")) << game.Dump();
}

// From the menu to the keno draw: one coin on one spot, and "*".
void StartKenoDraw(PtySession& game) {
  ASSERT_NO_FATAL_FAILURE(ReachKenoSpotEntry(game));
  game.Send("7");
  game.Send(keys::kEnter);
  ASSERT_TRUE(game.WaitFor([&] { return game.Attr(2, 36) == 0x24; })) << game.Dump();
  game.Send("*");
}

// Numbers of the keno board shown as drawn.
int DrawnOnBoard(const PtySession& game) {
  int drawn = 0;
  for (int n = 1; n <= 80; ++n) {
    const int band = (n - 1) / 10;
    const int row = band < 4 ? 2 + 2 * band : 11 + 2 * (band - 4);
    const int attr = game.Attr(row, 5 * ((n - 1) % 10 + 1) + 1);
    drawn += attr == 0x6e || attr == 0x5e;
  }
  return drawn;
}

// ---------------------------------------------------------------------------
// Killed during a store: the file is the old record or the new one, whole.

// When the signal goes: a set time after Enter ends the name, or as soon as
// the directory shows a step of the store (a file created, written, closed
// after writing; the record in place under its own name).
enum class Moment { AfterEnter, FileCreated, FileWritten, FileClosed, RecordInPlace };

struct StoreCase {
  int signal;
  Moment moment;
  microseconds delay{0};
  bool oldFile = true;
};

std::string CaseName(const testing::TestParamInfo<StoreCase>& info) {
  static const char* const kMoments[] = {"AfterEnter", "FileCreated", "FileWritten", "FileClosed", "RecordInPlace"};
  const StoreCase& c = info.param;
  std::string name = std::string(sigabbrev_np(c.signal)) + "_" + kMoments[static_cast<int>(c.moment)];
  if (c.moment == Moment::AfterEnter) name += std::to_string(c.delay.count()) + "us";
  if (!c.oldFile) name += "_NoOldFile";
  return name;
}

std::vector<StoreCase> StoreCases() {
  std::vector<StoreCase> cases;
  for (int sig : {SIGTERM, SIGHUP, SIGKILL}) {
    for (bool old : {true, false}) {
      if (!old && sig != SIGKILL) continue;  // one signal is enough to show a new file is whole or absent
      for (microseconds d : {microseconds(0), microseconds(100), microseconds(300), microseconds(1000),
                             microseconds(5000)}) {
        cases.push_back({sig, Moment::AfterEnter, d, old});
      }
      for (Moment m : {Moment::FileCreated, Moment::FileWritten, Moment::FileClosed, Moment::RecordInPlace}) {
        cases.push_back({sig, m, microseconds(0), old});
      }
    }
  }
  return cases;
}

// Watches the game's directory for the steps of a store.
class StoreWatch {
 public:
  explicit StoreWatch(const std::string& dir) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) inotify_add_watch(fd_, dir.c_str(), IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO);
  }
  ~StoreWatch() {
    if (fd_ >= 0) close(fd_);
  }
  bool Ok() const { return fd_ >= 0; }

  // True once the wanted step has happened (false on timeout).
  bool WaitFor(Moment moment, const std::string& recordName, PtySession& game, Millis timeout) {
    const std::uint32_t wanted = moment == Moment::FileCreated   ? IN_CREATE
                                 : moment == Moment::FileWritten ? IN_MODIFY
                                 : moment == Moment::FileClosed  ? IN_CLOSE_WRITE
                                                                 : IN_MOVED_TO | IN_CLOSE_WRITE;
    const auto deadline = Clock::now() + timeout;
    alignas(inotify_event) char buffer[4096];
    while (Clock::now() < deadline) {
      pollfd pfd{fd_, POLLIN, 0};
      if (poll(&pfd, 1, 5) <= 0) {
        game.Pump();  // keep the terminal drained
        continue;
      }
      ssize_t n = read(fd_, buffer, sizeof buffer);
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        if (!(e->mask & wanted)) continue;
        if (moment != Moment::RecordInPlace || (e->len > 0 && recordName == e->name)) return true;
      }
    }
    return false;
  }

 private:
  int fd_;
};

class StoreInterrupted : public testing::TestWithParam<StoreCase> {};

TEST_P(StoreInterrupted, LeavesTheOldRecordOrTheNewOneWhole) {
  const StoreCase& c = GetParam();
  PtySession game;
  const std::string oldRecord = CreditsRecord(" 250");
  const std::string newRecord = CreditsRecord(c.oldFile ? " 249" : "-1");
  if (c.oldFile) WriteWhole(game.WorkDir() + "/BOB.PKR", oldRecord);

  ASSERT_NO_FATAL_FAILURE(EnterPoker(game));
  if (c.oldFile) {
    game.Send("Y");
    ASSERT_TRUE(game.WaitForText(" What is your name ?")) << game.Dump();
    game.Send("bob");
    game.Send(keys::kEnter);
  } else {
    game.Send("N");
  }
  ASSERT_TRUE(game.WaitForTextAt(14, 30, " How many coins ? (1-5)")) << game.Dump();
  if (c.oldFile) {
    // The rows of one screen update arrive in order: the box after the question.
    ASSERT_TRUE(game.WaitFor([&] { return PokerCredits(game) == 250; })) << game.Dump();
  }
  game.Send("1");
  ASSERT_TRUE(game.WaitForTextAt(14, 19, "  Press numbers of cards you wish to discard")) << game.Dump();
  ASSERT_TRUE(game.WaitFor([&] { return PokerCredits(game) == (c.oldFile ? 249 : -1); })) << game.Dump();
  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("Y");
  ASSERT_TRUE(game.WaitForText(" What is your name ?")) << game.Dump();
  game.Send("bob");
  ASSERT_TRUE(game.WaitForTextAt(14, 46, "bob")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();

  StoreWatch watch(game.WorkDir());
  ASSERT_TRUE(watch.Ok());
  game.Send(keys::kEnter);
  if (c.moment == Moment::AfterEnter) {
    const auto sent = Clock::now();
    while (Clock::now() - sent < c.delay) {
    }
  } else {
    EXPECT_TRUE(watch.WaitFor(c.moment, "BOB.PKR", game, 3000ms)) << "the store never showed that step";
  }
  game.Signal(c.signal);
  ASSERT_EQ(game.WaitExit(), 128 + c.signal) << game.Dump();
  if (c.signal != SIGKILL) {
    ExpectRestored(game);
    EXPECT_EQ(TemporaryEntries(game.WorkDir()), 0) << "a store's temporary file was left behind";
  }

  const std::set<std::string> visible = VisibleEntries(game.WorkDir());
  if (c.oldFile || c.moment == Moment::RecordInPlace || !visible.empty()) {
    ASSERT_EQ(visible, std::set<std::string>{"BOB.PKR"});
    const std::optional<std::string> stored = ReadWhole(game.WorkDir() + "/" + *visible.begin());
    ASSERT_TRUE(stored.has_value());
    if (c.moment == Moment::RecordInPlace) {
      EXPECT_EQ(*stored, newRecord);
    } else if (c.oldFile) {
      EXPECT_TRUE(*stored == oldRecord || *stored == newRecord) << testing::PrintToString(*stored);
    } else {
      EXPECT_EQ(*stored, newRecord);
    }
    RecordProperty("outcome", *stored == newRecord ? "new" : "old");
  } else {
    RecordProperty("outcome", "none");
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, StoreInterrupted, testing::ValuesIn(StoreCases()), CaseName);

// ---------------------------------------------------------------------------
// SIGTERM while the game sounds tones: the terminal is given back.

TEST(EndedDuringTones, KenoRevealRestoresTheTerminal) {
  PtySession game;
  ASSERT_NO_FATAL_FAILURE(StartKenoDraw(game));
  // Each drawn number is marked and then sounds for 100 ms.
  ASSERT_TRUE(game.WaitFor([&] { return DrawnOnBoard(game) >= 3; })) << game.Dump();
  ASSERT_FALSE(game.Contains("Play again ?")) << "the reveal was over";
  game.Signal(SIGTERM);
  EXPECT_EQ(game.WaitExit(), 128 + SIGTERM);
  ExpectRestored(game);
}

// The positions to throw away: keep every card of a repeated rank, else the
// jacks to aces, else nothing.
std::string Discards(const PtySession& game) {
  std::array<std::string, 5> ranks;
  for (int p = 1; p <= 5; ++p) ranks[p - 1] = game.Text(5, 15 * p - 9, 2);
  auto repeated = [&](int i) {
    int same = 0;
    for (const std::string& r : ranks) same += r == ranks[i];
    return same > 1;
  };
  bool anyRepeated = false;
  for (int i = 0; i < 5; ++i) anyRepeated = anyRepeated || repeated(i);
  std::string keys;
  for (int i = 0; i < 5; ++i) {
    const bool high = ranks[i] == "A " || ranks[i][0] == 'J' || ranks[i][0] == 'Q' || ranks[i][0] == 'K';
    if (anyRepeated ? !repeated(i) : !high) keys += static_cast<char>('1' + i);
  }
  return keys;
}

// The game reseeds at each deal from the time of day in hundredths of a
// second: rounds played faster than that would all get the same cards.
void UntilTheNextHundredth(std::chrono::system_clock::time_point& last) {
  const auto hundredth = [](std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() / 10;
  };
  while (hundredth(std::chrono::system_clock::now()) == hundredth(last)) std::this_thread::yield();
  last = std::chrono::system_clock::now();
}

TEST(EndedDuringTones, PokerPayOutCountRestoresTheTerminal) {
  PtySession game;
  ASSERT_NO_FATAL_FAILURE(EnterPoker(game));
  game.Send("N");
  bool counting = false;
  std::chrono::system_clock::time_point lastBet{};
  for (int round = 0; round < 40 && !counting; ++round) {
    ASSERT_TRUE(game.WaitForTextAt(14, 30, " How many coins ? (1-5)")) << game.Dump();
    UntilTheNextHundredth(lastBet);
    game.Send("5");
    ASSERT_TRUE(game.WaitForTextAt(14, 19, "  Press numbers of cards you wish to discard")) << game.Dump();
    ASSERT_TRUE(game.WaitIdle()) << game.Dump();  // the entry throws away keys typed before it starts
    const std::optional<int> bet = PokerCredits(game);
    ASSERT_TRUE(bet.has_value()) << game.Dump();
    game.Send(Discards(game));
    game.Send("*");
    ASSERT_TRUE(game.WaitForNoText("  Press numbers of cards")) << game.Dump();
    // A win counts up five coins or more, each with 100 ms of tones, and no
    // key pressed; a loss goes straight back to the question.
    ASSERT_TRUE(game.WaitFor([&] {
      counting = PokerCredits(game) > *bet;
      return counting || game.Text(14, 30, 23) == " How many coins ? (1-5)";
    })) << game.Dump();
  }
  ASSERT_TRUE(counting) << "no winning hand in 40 rounds";
  ASSERT_FALSE(game.Contains("How many coins")) << "the count was over";
  game.Signal(SIGTERM);
  EXPECT_EQ(game.WaitExit(), 128 + SIGTERM);
  ExpectRestored(game);
}

// ---------------------------------------------------------------------------
// The terminal closed under the game: it ends, and nothing of it stays.

enum class Where { PokerCoinsQuestion, KenoSpotEntry, KenoReveal };

class TerminalClosed : public testing::TestWithParam<Where> {};

TEST_P(TerminalClosed, TheGameEndsAndNothingStaysRunning) {
  PtySession game;
  switch (GetParam()) {
    case Where::PokerCoinsQuestion:
      ASSERT_NO_FATAL_FAILURE(EnterPoker(game));
      game.Send("N");
      ASSERT_TRUE(game.WaitForTextAt(14, 30, " How many coins ? (1-5)")) << game.Dump();
      ASSERT_TRUE(game.WaitIdle()) << game.Dump();
      break;
    case Where::KenoSpotEntry:
      ASSERT_NO_FATAL_FAILURE(ReachKenoSpotEntry(game));
      game.Send("4");  // half a line typed
      ASSERT_TRUE(game.WaitForTextAt(20, 40, "4")) << game.Dump();
      ASSERT_TRUE(game.WaitIdle()) << game.Dump();
      break;
    case Where::KenoReveal:
      ASSERT_NO_FATAL_FAILURE(StartKenoDraw(game));
      ASSERT_TRUE(game.WaitFor([&] { return DrawnOnBoard(game) >= 2; })) << game.Dump();
      break;
  }
  const long session = SessionOf(game.Pid());
  ASSERT_GT(session, 0);
  const std::vector<pid_t> running = ProcessesOf(session, game.Pid());
  ASSERT_NE(std::find(running.begin(), running.end(), game.Pid()), running.end()) << "the scan misses the game";
  const auto closed = Clock::now();
  game.CloseTerminal();
  // Well within what is left of a reveal: the game ends at once, not at its
  // next key wait.
  EXPECT_TRUE(game.WaitExit(1000ms).has_value()) << "still running after the hangup";
  std::vector<pid_t> left;
  do {
    left = ProcessesOf(session, game.Pid());
  } while (!left.empty() && Clock::now() - closed < 2000ms);
  EXPECT_TRUE(left.empty()) << left.size() << " processes left, the first " << left.front();
  EXPECT_NE(kill(game.Pid(), 0), 0) << "the game still runs";
}

std::string PlaceName(const testing::TestParamInfo<Where>& info) {
  static const char* const kNames[] = {"PokerCoinsQuestion", "KenoSpotEntry", "KenoReveal"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Places, TerminalClosed,
                         testing::Values(Where::PokerCoinsQuestion, Where::KenoSpotEntry, Where::KenoReveal),
                         PlaceName);

}  // namespace
}  // namespace zelvaro::e2e
