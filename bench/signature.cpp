// A deterministic session through every machine on the scripted console,
// printed as one signature: a hash of every screen the player is shown and
// every tone. Any change of behaviour shows as a new number; a change that
// only reshapes the code keeps it.
#include <cstdint>
#include <cstdio>
#include <string>

#include "shell/random15.h"
#include "zelvaro.h"
#include "support/test_rig.h"

namespace zelvaro {
namespace {

class Fnv {
 public:
  void Add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (v >> (8 * i)) & 0xFF;
      hash_ *= 0x100000001B3ULL;
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

// Plays each menu entry in turn with a fixed stream of keys, hashing the
// screen at every key wait.
class SignatureKeys final : public KeySource {
 public:
  SignatureKeys(const Console*& con, testing::VirtualClock& clock) : con_(con), clock_(clock) {}

  bool KeyWaiting() override { return false; }
  Key TakeKey() override { return {}; }
  Key WaitKey() override {
    HashScreen();
    clock_.now += 250;  // the player's pause, so every reseed differs
    ++keys;
    if (AtMenu()) return NextEntry();
    if (keys - entryStart_ > kKeysPerEntry) {
      static const char kLeave[] = {'\r', '\x1b', 'N'};  // stand or end an entry, leave, no store
      return Key(kLeave[keys % 3]);
    }
    static const std::string kKeys = "12345*\r.NY DS*\r5\r";
    // The game's own generator: the same keys from every standard library.
    return Key(kKeys[static_cast<std::size_t>(rng_.Next15()) % kKeys.size()]);
  }
  void SetNumLock(bool) override {}

  std::uint64_t Signature() {
    for (const auto& t : clock_.tones) {
      hash_.Add(static_cast<std::uint64_t>(t.hertz));
      hash_.Add(static_cast<std::uint64_t>(t.duration));
    }
    return hash_.value();
  }
  bool Done() const { return entry_ > kEntries; }
  int keys = 0;

 private:
  static constexpr int kKeysPerEntry = 5000;
  static constexpr int kEntries = 8;  // F1..F8: every machine in both languages

  bool AtMenu() const { return con_->screen().at(12, 23).ch == '[' && con_->screen().at(12, 24).ch == 'F'; }
  Key NextEntry() {
    if (entry_ > 0 && keys - entryStart_ <= kKeysPerEntry) return FunctionKey(entry_);  // left early: again
    entryStart_ = keys;
    return ++entry_ > kEntries ? keys::Esc : FunctionKey(entry_);
  }
  void HashScreen() {
    for (const auto& row : con_->screen().cells) {
      for (const Cell& c : row) hash_.Add(std::uint64_t{c.ch} << 8 | c.attr);
    }
  }

  const Console*& con_;
  testing::VirtualClock& clock_;
  Random15 rng_{20261222};
  Fnv hash_;
  int entry_ = 0;
  int entryStart_ = 0;
};

}  // namespace
}  // namespace zelvaro

int main() {
  using namespace zelvaro;
  testing::VirtualClock clock;
  testing::TestDisplay display;
  testing::StackedRandom random;
  testing::MemoryFiles files;
  const Console* watched = nullptr;
  SignatureKeys keys(watched, clock);
  int runs = 0, status = 0;
  // "S" at a file-error report ends a run early; the session goes on in a
  // new one until every entry has had its keys.
  while (!keys.Done()) {
    Console con(Ports{keys, display, clock, random, files});
    Session session;
    watched = &con;
    status = RunZelvaro(con, session);
    ++runs;
  }
  std::printf("signature %016llx  (%d keys, %zu tones, %d runs)\n",
              static_cast<unsigned long long>(keys.Signature()), keys.keys, clock.tones.size(), runs);
  return status;
}
