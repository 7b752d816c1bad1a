// How long each answer of the coach takes from its key to the screen that
// shows it: the poker warning and ranked holds, the blackjack warning and
// values of the plays. First over many random rounds on the scripted
// console (the game's own work, wall clock and CPU), then through the built
// game in a pseudo-terminal, from the key written to the answer read back
// by the terminal emulator.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "blackjack/advice_tables.h"
#include "e2e/pty_session.h"
#include "blackjack/play_blackjack.h"
#include "poker/play_poker.h"
#include "support/test_rig.h"

namespace zelvaro {
namespace {

using Clock = std::chrono::steady_clock;

// Read on the calling thread's own CPU clock, where the scripted game runs too. Only the
// difference of two readings means anything; 2 s and 500,000 ns read as 2000.5.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return 1e3 * static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_nsec);
}

// Both in milliseconds. The terminal runs put 0 in cpu, since the game is then another process,
// and Report leaves the CPU figures out.
struct Sample {
  double wall;
  double cpu;
};

// Keys from a queue; each wait notes how long the game took since the last
// key and files it under that key's kind, if the screen then shows the
// answer the kind looks for.
class TimedKeys final : public KeySource {
 public:
  // The name is also the key in samples, so two kinds with one name would be counted together. The
  // queue keeps bare pointers, so a Kind has to outlive the keys pressed with it.
  struct Kind {
    std::string name;
    std::function<bool(const Screen&)> answered;
  };
  // Bound to the caller's pointer, not to a console: the console needs this key source first and
  // is filled in afterwards.
  explicit TimedKeys(const Console*& con) : con_(con) {}

  void Press(Key key, const Kind* kind = nullptr) { script_.push_back({key, kind}); }
  bool KeyWaiting() override { return false; }
  Key TakeKey() override { return {}; }
  // The game asking for another key is the sign that it has finished with the last one. Both
  // clocks are read first, so looking at the screen isn't charged to the game.
  Key WaitKey() override {
    const auto now = Clock::now();
    const double cpu = CpuMs();
    // A key without a kind, or one whose answer isn't on the screen, leaves no sample. That drops
    // the rounds where the coach had nothing to say.
    if (last_ && last_->answered(con_->screen())) {
      samples[last_->name].push_back({std::chrono::duration<double, std::milli>(now - since_).count(), cpu - cpuSince_});
    }
    // The only way out of an endless game: the exception unwinds through it to the caller. The
    // last key has had its sample by now.
    if (script_.empty()) throw testing::ScriptExhausted("end of the script");
    // A copy, not a reference, because the entry is popped on the next line.
    const auto [key, kind] = script_.front();
    script_.pop_front();
    last_ = kind;
    // Started again here so that filing the sample and popping the queue stay out of the next
    // figure.
    since_ = Clock::now();
    cpuSince_ = CpuMs();
    return key;
  }
  void SetNumLock(bool) override {}
  std::map<std::string, std::vector<Sample>> samples;

 private:
  const Console*& con_;
  std::deque<std::pair<Key, const Kind*>> script_;
  const Kind* last_ = nullptr;
  Clock::time_point since_;
  double cpuSince_ = 0;
};

// Each cell is narrowed to one char, so comparisons hold for ASCII text only.
std::string Text(const Screen& s, int row, int column, int length) {
  std::string text;
  for (int c = column; c < column + length; ++c) text += static_cast<char>(s.at(row, c).ch);
  return text;
}

// A whole scripted console for one machine. The order of the members matters: keys binds to
// watched, and con takes the five ports above it, so each must be built before its user.
struct Table {
  testing::VirtualClock clock;
  testing::TestDisplay display;
  testing::StackedRandom random;
  testing::MemoryFiles files;
  const Console* watched = nullptr;
  TimedKeys keys{watched};
  Console con{Ports{keys, display, clock, random, files}};
  Session session;
  Table() {
    watched = &con;
    session.coach.on = session.coach.warn = true;
    keys.Press('N');  // no stored credits
  }
};

struct Figures {
  double mean, p99, max;
};

// Takes its own copy to sort and needs at least one value. The 99th percentile is the element at
// 99/100 of the size: index 1980 of 2000 samples, index 0 of a single one.
Figures FiguresOf(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (double m : ms) sum += m;
  return {sum / static_cast<double>(ms.size()), ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], ms.back()};
}

// Wall and CPU times are sorted apart, so the two p99 figures on a line may come from different
// keys.
void Report(const std::string& name, const std::vector<Sample>& samples) {
  if (samples.empty()) {
    std::printf("%-36s no samples\n", name.c_str());
    return;
  }
  std::vector<double> wall, cpu;
  for (const Sample& s : samples) {
    wall.push_back(s.wall);
    cpu.push_back(s.cpu);
  }
  const Figures w = FiguresOf(wall), c = FiguresOf(cpu);
  std::printf("%-36s n %5zu  wall mean %5.2f p99 %6.2f max %6.2f ms", name.c_str(), samples.size(), w.mean, w.p99,
              w.max);
  if (c.max > 0) std::printf(";  CPU p99 %6.2f max %6.2f ms", c.p99, c.max);
  std::printf(" (target p99 16 ms)\n");
}

// Queues the keys of all the rounds first and then runs the game once over them. The kinds are
// declared before the table because its queue points at them. Each round uses the same five keys
// whether or not the warning comes, which keeps the script in step with the game.
void PokerAnswers(int rounds) {
  const TimedKeys::Kind ranked{"poker ranked holds (?)", [](const Screen& s) { return Text(s, 18, 5, 10) == "Best holds"; }};
  const TimedKeys::Kind warning{"poker warning (*)", [](const Screen& s) { return Text(s, 16, 17, 50).find("[Enter] draw yours") != std::string::npos; }};
  Table t;
  for (int round = 0; round < rounds; ++round) {
    t.keys.Press('5');
    t.keys.Press('?', &ranked);
    t.keys.Press('x');
    t.keys.Press('*', &warning);  // standing pat: nearly always warned of
    t.keys.Press(keys::Enter);    // drawn, or ignored by the coins question
  }
  try {
    PlayPoker(t.con, t.session);
  } catch (const testing::ScriptExhausted&) {
  }
  // In order of name. A kind that was never answered has no entry here and so prints no line.
  for (const auto& [name, ms] : t.keys.samples) Report(name, ms);
}

// Works like PokerAnswers, with D pressed twice: the first is timed up to the warning, the second
// confirms it. The advice tables are loaded before the game starts and so stay out of the figures.
void BlackjackAnswers(int rounds) {
  const TimedKeys::Kind values{"blackjack values of the plays (?)", [](const Screen& s) { return Text(s, 5, 50, 1) != " "; }};
  const TimedKeys::Kind warning{"blackjack warning (D)", [](const Screen& s) { return Text(s, 7, 50, 12) == "again: yours"; }};
  Table t;
  const AdviceTables advice = LoadAdviceTables();
  for (int round = 0; round < rounds; ++round) {
    t.keys.Press('1');
    t.keys.Press('?', &values);
    t.keys.Press('x');
    t.keys.Press('D', &warning);
    t.keys.Press('D');  // made, or ignored by the coins question
  }
  try {
    PlayBlackjack(t.con, t.session, advice);
  } catch (const testing::ScriptExhausted&) {
  }
  for (const auto& [name, ms] : t.keys.samples) Report(name, ms);
}

// Through the terminal ------------------------------------------------------

using e2e::PtySession;
using namespace std::chrono_literals;

// Turns a failed wait into an exception that carries the emulated screen, which main prints.
void Need(bool ok, const char* what, const PtySession& game) {
  if (!ok) throw std::runtime_error(std::string(what) + "\n" + game.Dump());
}

// The time from writing the key to the condition read on the terminal.
double Answer(PtySession& game, const std::string& key, const std::function<bool()>& shown) {
  // Taken before the write, so the figure holds the write, the game's work and the emulator's
  // reading. The condition must not hold yet when this is called, or the time would be close to
  // nothing. A timeout throws instead of counting as a slow sample.
  const auto start = Clock::now();
  game.Send(key);
  Need(game.WaitFor(shown, 5000ms), "no answer", game);
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

PtySession Game() {
  e2e::PtyOptions options;
  options.argv = {ZELVARO_BINARY, "--warn"};
  return PtySession(options);
}

// Goes from the menu into the machine that the key picks and declines stored credits, waiting for
// each screen before it types.
void Enter(PtySession& game, const std::string& key) {
  Need(game.WaitForText("[F1]"), "menu", game);
  game.Send(key);
  Need(game.WaitForText("Do you have credits from a previous session?"), "credits question", game);
  game.Send("N");
}

// Waits for the game to fall idle before every key, so that output still under way from the last
// one isn't measured with the next.
void PokerThroughTheTerminal(int rounds) {
  PtySession game(Game());
  Enter(game, e2e::keys::F(1));
  std::vector<Sample> ranked, warned;
  for (int round = 0; round < rounds; ++round) {
    Need(game.WaitForTextAt(14, 30, " How many coins ? (1-5)", 60000ms) && game.WaitIdle(), "coins", game);
    game.Send("1");
    Need(game.WaitForTextAt(14, 19, "  Press numbers of cards") && game.WaitIdle(), "entry", game);
    const double list = Answer(game, "?", [&] { return game.Text(18, 5, 10) == "Best holds"; });
    ranked.push_back({list, 0});
    Need(game.WaitIdle(), "list", game);
    game.Send("x");
    Need(game.WaitForTextAt(19, 5, "ROYAL FLUSH") && game.WaitIdle(), "pay table", game);
    // Two ends are awaited, because a pat hand that is the best play draws no warning and goes on
    // to the next coins question. Waiting for the warning alone would time out there.
    const double warning = Answer(game, "*", [&] {
      return game.Text(16, 17, 50).find("[Enter] draw yours") != std::string::npos ||
             game.Text(14, 30, 23) == " How many coins ? (1-5)";
    });
    Need(game.WaitIdle(60000ms), "warning", game);
    if (game.Text(16, 17, 50).find("[Enter] draw yours") == std::string::npos) continue;  // standing pat was best
    warned.push_back({warning, 0});
    game.Send("\r");
  }
  // Reached only when every round went through; a failed wait skips both lines.
  Report("poker ranked holds (?), terminal", ranked);
  Report("poker warning (*), terminal", warned);
}

// The same pattern as for poker, with two early ways out of a round: no decision to make, or a
// double that needs no warning. Neither adds a sample to the warnings.
void BlackjackThroughTheTerminal(int rounds) {
  PtySession game(Game());
  Enter(game, e2e::keys::F(3));
  std::vector<Sample> values, warned;
  for (int round = 0; round < rounds; ++round) {
    Need(game.WaitForTextAt(20, 28, " How many coins ? (1-5)") && game.WaitIdle(), "coins", game);
    game.Send("1");
    // The coins question was on the screen when the key was sent, so its text alone would end this
    // wait at once. Something at row 13, column 21 must show as well before the hand counts as
    // over.
    Need(game.WaitFor([&] {
      return game.Text(12, 21, 6) == "◄ PLAY" ||
             (game.Text(13, 21, 2) != "  " && game.Text(20, 28, 23) == " How many coins ? (1-5)");
    }) && game.WaitIdle(), "deal", game);
    if (game.Text(12, 21, 6) != "◄ PLAY") continue;  // a natural: no decision
    values.push_back({Answer(game, "?", [&] { return game.Text(5, 50, 1) != " "; }), 0});
    Need(game.WaitIdle(), "values", game);
    game.Send("x");
    // The values must be off the screen before D is sent, as the warning is read from the same
    // column two rows down.
    Need(game.WaitFor([&] { return game.Text(5, 50, 1) == " "; }) && game.WaitIdle(), "values gone", game);
    const double warning = Answer(game, "D", [&] {
      return game.Text(7, 50, 12) == "again: yours" || game.Text(20, 28, 23) == " How many coins ? (1-5)";
    });
    Need(game.WaitIdle(), "warning", game);
    if (game.Text(7, 50, 12) != "again: yours") continue;  // the double was the best play
    warned.push_back({warning, 0});
    game.Send("D");
  }
  Report("blackjack values (?), terminal", values);
  Report("blackjack warning (D), terminal", warned);
}

}  // namespace
}  // namespace zelvaro

// Takes the rounds on the scripted console and then those in the terminal. An argument that isn't
// a number reads as 0 and plays no rounds.
int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 2000;
  const int terminalRounds = argc > 2 ? std::atoi(argv[2]) : 200;
  std::printf("The coach's answers on the scripted console, %d rounds a machine:\n", rounds);
  zelvaro::PokerAnswers(rounds);
  zelvaro::BlackjackAnswers(rounds);
  std::printf("Through the built game in a pseudo-terminal, %d rounds a machine (wall clock):\n", terminalRounds);
  // Only the terminal half is guarded; the scripted figures are already printed when a wait fails
  // here.
  try {
    zelvaro::PokerThroughTheTerminal(terminalRounds);
    zelvaro::BlackjackThroughTheTerminal(terminalRounds);
  } catch (const std::exception& e) {
    std::printf("failed: %s\n", e.what());
    return 1;
  }
}
