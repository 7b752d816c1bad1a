// Seeded streams of random keys drive the whole program through the menu and
// every machine, checking all along that nothing breaks.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <stdexcept>

#include "platform/terminal/decode_keys.h"
#include "platform/terminal/key_decoder.h"
#include "shell/text_fields.h"
#include "support/test_rig.h"
#include "zelvaro.h"

namespace zelvaro {
namespace {

using testing::MemoryFiles;
using testing::TestDisplay;
using testing::VirtualClock;

enum class Machine { Poker, Keno, Blackjack, Chart };

constexpr int kKeysPerMachine = 100000;

// The keys a player can press, weighted toward those the machines answer.
Key RandomKey(std::mt19937& rng) {
  // Esc is rare so that rounds get played, not only left.
  static const std::string kUseful = "1234512345**\r\r\r.NYny DSdsCc067890";
  std::uniform_int_distribution<int> kind(0, 99);
  int k = kind(rng);
  if (k < 1) return keys::Esc;
  if (k < 70) return Key(kUseful[std::uniform_int_distribution<std::size_t>(0, kUseful.size() - 1)(rng)]);
  if (k < 80) return FunctionKey(std::uniform_int_distribution<int>(1, 10)(rng));
  if (k < 85) {
    static const int kScans[] = {kScanUp, kScanLeft, kScanRight, kScanDown, kScanDel};
    return ExtendedKey(kScans[std::uniform_int_distribution<int>(0, 4)(rng)]);
  }
  if (k < 90) {
    static const Key kEdits[] = {keys::Backspace, keys::CtrlC, keys::CtrlX, '\t', '\n', '\a', '\0'};
    return kEdits[std::uniform_int_distribution<int>(0, 6)(rng)];
  }
  // Any byte at all, as a terminal might deliver after decoding.
  return Key(static_cast<char>(std::uniform_int_distribution<int>(1, 255)(rng)));
}

class Monkey final : public KeySource {
 public:
  Monkey(std::uint32_t seed, Machine machine, Console*& con, Session*& session, MemoryFiles& files,
         VirtualClock& clock)
      : rng_(seed), machine_(machine), con_(con), session_(session), files_(files), clock_(clock) {}

  bool KeyWaiting() override { return typedAhead_; }
  Key TakeKey() override {
    if (!typedAhead_) return {};
    typedAhead_ = false;
    return RandomKey(rng_);
  }
  Key WaitKey() override {
    Check();
    if (::testing::Test::HasFatalFailure()) throw std::runtime_error("an invariant broke");
    // A player takes a moment between keys, so the clock (and every reseed
    // from it) moves on.
    clock_.now += std::uniform_int_distribution<int>(0, 400)(rng_);
    // Now and then a key arrives while the program is busy.
    typedAhead_ = std::uniform_int_distribution<int>(0, 19)(rng_) == 0;
    if (++sent_ > kKeysPerMachine) return ExitKey();
    if (AtMenu()) return EntryKey();
    ++inMachine;
    if (queued_.empty() && std::uniform_int_distribution<int>(0, 9)(rng_) == 0) queued_ = RandomTerminalKeys();
    if (!queued_.empty()) {
      Key k = queued_.front();
      queued_.erase(queued_.begin());
      return k;
    }
    return RandomKey(rng_);
  }
  void SetNumLock(bool) override {}

  bool Exiting() const { return sent_ > kKeysPerMachine; }
  int exitKeys = 0;
  int inMachine = 0;  // keys sent to the machine, not to the menu
  int runs = 0;

 private:
  bool AtMenu() const {
    const Screen& s = con_->screen();
    std::string row;
    for (int c = 23; c < 23 + 34; ++c) row += static_cast<char>(s.at(12, c).ch);
    return row == "[F1]       Video Poker        [F5]" && s.at(1, 37).attr == 0x1d;
  }
  Key EntryKey() {
    int n = static_cast<int>(machine_) + 1;
    if (++entries_ % 2 == 0) n += 4;  // alternate English and Spanish
    return FunctionKey(n);
  }
  // A fixed sequence that leaves any screen: stand or end an entry, leave,
  // decline the store, go on after a file error, and leave the menu.
  Key ExitKey() {
    static const Key kSequence[] = {keys::Enter, keys::Esc, 'N', 'C'};
    return kSequence[exitKeys++ % 4];
  }
  // Raw bytes as a terminal might send them, through the real decoder:
  // escape sequences known and unknown, UTF-8, and noise.
  std::vector<Key> RandomTerminalKeys() {
    static const char* kSequences[] = {"\x1b[11~", "\x1bOP", "\x1b[A", "\x1b[3~", "\x1bOj", "\x1bOn",
                                       "\x1bOM", "\x1b[99;5H", "\x1b[", "\x1bO", "\xc3\xb1", "\xc2\xbf",
                                       "\xe4\xb8\xad", "\x1b[200~", "\x1b]0;x\x07", "\xff\xfe"};
    std::string bytes;
    int parts = std::uniform_int_distribution<int>(1, 4)(rng_);
    for (int i = 0; i < parts; ++i) {
      if (std::uniform_int_distribution<int>(0, 1)(rng_) == 0) {
        bytes += kSequences[std::uniform_int_distribution<std::size_t>(0, std::size(kSequences) - 1)(rng_)];
      } else {
        bytes += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng_));
      }
    }
    std::vector<Key> keys = DecodeKeys(bytes, std::uniform_int_distribution<int>(0, 1)(rng_) == 0);
    for (const Key& k : keys) EXPECT_FALSE(k.empty());
    return keys;
  }

  void Check() {
    const Console& con = *con_;
    ASSERT_EQ(con.scrolls(), 0) << "the screen scrolled";
    ASSERT_TRUE(Screen::Inside(con.state().cursorRow, con.state().cursorColumn));
    std::int32_t credits = session_->credits;
    std::int64_t change = std::int64_t{credits} - lastCredits_;
    // The most one round can take and give: 5 coins (10 doubled or split in
    // blackjack) against a royal flush, ten of ten, or two won hands.
    struct Bounds { std::int64_t loss, gain; };
    static constexpr Bounds kBounds[] = {{5, 3000}, {5, 50000 - 5}, {10, 10}, {0, 0}};
    const Bounds b = kBounds[static_cast<int>(machine_)];
    if (change < -b.loss || change > b.gain) {
      // Only a fresh machine (0) or a load of a stored balance may jump.
      bool stored = credits == 0;
      for (const auto& [name, content] : files_.files) stored = stored || ValueOf(content) == credits;
      ASSERT_TRUE(stored) << "credits jumped from " << lastCredits_ << " to " << credits;
    }
    lastCredits_ = credits;
  }

  std::mt19937 rng_;
  Machine machine_;
  Console*& con_;
  Session*& session_;
  MemoryFiles& files_;
  VirtualClock& clock_;
  bool typedAhead_ = false;
  std::vector<Key> queued_;
  int sent_ = 0;
  int entries_ = 0;
  std::int32_t lastCredits_ = 0;
};

// Runs the program again after every early end (a stop at a file error)
// until the keys are spent; the fixed sequence must then end it normally.
void RunMonkey(Machine machine, std::uint32_t seed) {
  VirtualClock clock;
  TestDisplay display;
  testing::StackedRandom random;
  MemoryFiles files;
  Console* con = nullptr;
  Session* session = nullptr;
  Monkey monkey(seed, machine, con, session, files, clock);
  for (int run = 0;; ++run) {
    ASSERT_LT(run, 10000) << "the program keeps ending early";
    Console console(Ports{monkey, display, clock, random, files});
    Session watched;
    con = &console;
    session = &watched;
    ++monkey.runs;
    int status = RunZelvaro(console, watched);
    if (::testing::Test::HasFatalFailure()) return;
    if (monkey.Exiting()) {
      std::printf("%d runs, %d keys in the machine, %zu reseeds, %llu virtual ms\n", monkey.runs,
                  monkey.inMachine, random.seeds.size(), static_cast<unsigned long long>(clock.now));
      // Most keys must reach the machine, or the monkey tested only the menu.
      EXPECT_GE(monkey.inMachine, kKeysPerMachine / 2);
      EXPECT_EQ(status, 0);
      EXPECT_LE(monkey.exitKeys, 40) << "the fixed sequence took too long to leave";
      return;
    }
  }
}

TEST(Monkey, Poker) { RunMonkey(Machine::Poker, 1); }
TEST(Monkey, Keno) { RunMonkey(Machine::Keno, 2); }
TEST(Monkey, Blackjack) { RunMonkey(Machine::Blackjack, 3); }
TEST(Monkey, Chart) { RunMonkey(Machine::Chart, 4); }

}  // namespace
}  // namespace zelvaro
