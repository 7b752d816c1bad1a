#include "advised_rounds.h"

#include <cmath>
#include <random>
#include <string>

#include "blackjack/play_blackjack.h"
#include "shell/text_fields.h"
#include "support/test_rig.h"

namespace zelvaro::testing {
namespace {

// A generator that ignores the clock's seeds: the machine reseeds at every
// shuffle from the time of day, which the virtual clock would repeat.
class StreamRandom final : public RandomSource {
 public:
  explicit StreamRandom(std::uint64_t seed) : engine_(seed) {}
  void Seed(std::uint32_t) override {}
  int Next15() override { return static_cast<int>(engine_() & 0x7FFF); }

 private:
  std::mt19937_64 engine_;
};

// Tones and pauses take no time and leave nothing behind: millions of
// rounds are played.
class SilentClock final : public Clock {
 public:
  void Tone(int, int) override {}
  void Delay(int) override {}
  TimeOfDay Now() override { return {}; }
};

// Answers what the screen asks: "N" to the dialogues, one bet a visit, and
// in the round the advisor before every play and then its play. The round
// is told by the bet and the coins question, not by the play marker, which
// leaves the screen beside a hand of many cards.
class AdvisedKeys final : public KeySource {
 public:
  bool KeyWaiting() override { return false; }
  Key TakeKey() override { return {}; }
  void SetNumLock(bool) override {}
  Key WaitKey() override {
    const bool coinsQuestion = Text(20, 28, 23) == " How many coins ? (1-5)";
    if (phase_ == Phase::Playing && coinsQuestion) phase_ = Phase::Leaving;
    switch (phase_) {
      case Phase::Entering:
        if (!coinsQuestion) return 'N';
        phase_ = Phase::Playing;
        return '1';
      case Phase::Playing: return Play();
      case Phase::Leaving: return coinsQuestion ? keys::Esc : Key('N');
    }
    return 'N';
  }

  void NewVisit() { phase_ = Phase::Entering; }
  const Console* con = nullptr;
  std::int64_t doubles = 0;
  std::int64_t splits = 0;

 private:
  enum class Phase { Entering, Playing, Leaving };

  Key Play() {
    const std::string advice = Text(5, 50, 11);
    if (advice.starts_with("Hit")) return Advised('*');
    if (advice.starts_with("Stand")) return Advised(keys::Enter);
    if (advice.starts_with("Double Down")) {
      ++doubles;
      return Advised('D');
    }
    if (advice.starts_with("Split Pair")) {
      ++splits;
      return Advised('S');
    }
    if (play_.empty()) return ' ';
    Key key = play_;
    play_ = Key();
    return key;
  }
  // The key that dismisses the advice; the play follows.
  Key Advised(const Key& play) {
    play_ = play;
    return 'x';
  }
  std::string Text(int row, int column, int length) const {
    std::string s;
    for (int c = column; c < column + length; ++c) s += static_cast<char>(con->screen().at(row, c).ch);
    return s;
  }

  Phase phase_ = Phase::Entering;
  Key play_;
};

}  // namespace

void RoundTally::Add(const RoundTally& other) {
  rounds += other.rounds;
  sum += other.sum;
  sumOfSquares += other.sumOfSquares;
  doubles += other.doubles;
  splits += other.splits;
}

double RoundTally::StandardError() const {
  const double mean = Mean();
  return std::sqrt((sumOfSquares / rounds - mean * mean) / (rounds - 1));
}

RoundTally PlayAdvisedRounds(const AdviceTables& advice, std::int64_t rounds, std::uint64_t seed) {
  SilentClock clock;
  AdvisedKeys keys;
  TestDisplay display;
  StreamRandom random(seed);
  MemoryFiles files;
  Console con{Ports{keys, display, clock, random, files}};
  keys.con = &con;
  Session session;
  RoundTally tally;
  for (std::int64_t i = 0; i < rounds; ++i) {
    keys.NewVisit();
    PlayBlackjack(con, session, advice);
    const double won = ValueOf(session.creditsText);
    ++tally.rounds;
    tally.sum += won;
    tally.sumOfSquares += won * won;
  }
  tally.doubles = keys.doubles;
  tally.splits = keys.splits;
  return tally;
}

}  // namespace zelvaro::testing
