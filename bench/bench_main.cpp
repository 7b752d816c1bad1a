// Zelvaro's benchmarks: the built game in a pseudo-terminal at 80x25,
// xterm-256color, driven by fixed keys; every figure is printed in one table.
//
//   zelvaro_bench [--game PATH] [--runs N] [--cpu-seconds S] [--save-output FILE]
//
// Each session runs in a fresh temporary directory, so no credits file lands
// anywhere else.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "screen_watch.h"
#include "platform/terminal/terminal_colours.h"
#include "sound_figures.h"
#include "tone_pacing.h"
#include "support/screen_places.h"

namespace zelvaro::bench {
namespace {

using zelvaro::places::KenoColumn;
using zelvaro::places::KenoRow;

using namespace std::chrono_literals;
using e2e::PtyOptions;
using e2e::PtySession;
namespace keys = e2e::keys;

// The prompts below are compared cell by cell through Shows and WaitForTextAt, so their leading
// spaces count: a changed space here or in the game makes the wait for that screen time out.
const std::string kLoadQuestion = "Do you have credits from a previous session?";
const std::string kStoreQuestion = "Store credits for a future session?";
const std::string kPokerCoins = " How many coins ? (1-5)";
const std::string kPokerDiscard = "  Press numbers of cards you wish to discard";
const std::string kKenoCoins = "  How many coins (1-5) ?";
const std::string kKenoPick = "PICK YOUR SPOTS (1-10)";

// Thrown by whatever stops a measurement. main catches it per section as a std::exception, so one
// failed section still leaves the others to run.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The dump of the screen goes into the message, so a failure on stderr shows what the game
// displayed at that moment.
void Need(bool ok, const std::string& what, const PtySession& game) {
  if (!ok) throw Failure(what + "\n" + game.Dump());
}

double MsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Counts code points by skipping continuation bytes (10xxxxxx), which equals screen columns as
// long as each character takes one cell: "◄ PLAY" is 8 bytes but 6 columns.
int Utf8Length(const std::string& s) {
  int length = 0;
  for (unsigned char c : s) length += (c & 0xC0) != 0x80;
  return length;
}

// Reads exactly as many cells as the text has characters, starting at a 1-based row and column.
// What stands to the right of them is not looked at.
bool Shows(const PtySession& g, int row, int col, const std::string& utf8) {
  return g.Text(row, col, Utf8Length(utf8)) == utf8;
}

// Every line of the menu drawn, the loading message gone.
bool MenuComplete(const PtySession& g) {
  // The two attributes at the end are compared exactly in every colour mode, without the tolerance
  // of LooksLike, so a menu with the right text in other colours does not count as complete.
  return Shows(g, 1, 37, "Zelvaro") &&
         Shows(g, 3, 13, "The following games are all very close approximations of") &&
         Shows(g, 6, 13, "and that your luck is improved by practicing with them.") &&
         Shows(g, 9, 21, "English                        Espanol") &&
         Shows(g, 10, 21, "Ingles                         Spanish") &&
         Shows(g, 12, 23, "[F1]       Video Poker        [F5]") &&
         Shows(g, 14, 23, "[F2]       Video Keno         [F6]") &&
         Shows(g, 16, 23, "[F3]     Video Blackjack      [F7]") &&
         Shows(g, 18, 23, "[F4]    Blackjack Strategy    [F8]") && Shows(g, 20, 36, "[F9] Exit") &&
         Shows(g, 22, 17, "All numeric entries may be made from the keypad") &&
         Shows(g, 25, 34, "Version 4.10s") && g.Attr(25, 34) == 0x1a && g.Attr(12, 23) == 0x1e;
}

// Strips spaces only, at both ends. An all-blank field gives an empty string, a case that needs
// its own return because there is no first character to start from.
std::string Trimmed(std::string s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// ---------------------------------------------------------------------------
// Start-up

struct StartupFigure {
  // menuMs and firstByteMs get one value per start. loadingMs gets one only when the loading
  // message was caught on the screen, so it can be shorter or empty.
  std::vector<double> menuMs, firstByteMs, loadingMs;
};

// One start of `argv` (the game or the one-screen yardstick) to its complete
// menu screen and out again with F9.
void TimeStartup(const std::vector<std::string>& argv, const std::vector<std::string>& env, StartupFigure& figure) {
  PtyOptions options;
  options.argv = argv;
  options.env = env;
  // The clock starts before the session is constructed, so creating the pseudo-terminal and the
  // process is part of each figure.
  const auto start = SteadyClock::now();
  PtySession game(options);
  std::optional<double> firstByte, loading;
  while (!MenuComplete(game)) {
    // Gives up after 10 s, or at once if the program has already ended, instead of polling a dead
    // session.
    if (MsSince(start) > 10000 || game.WaitExit(0ms)) throw Failure("the menu did not show\n" + game.Dump());
    game.Pump(20ms);
    if (!firstByte && !game.Output().empty()) firstByte = MsSince(start);
    // The screen is looked at only between pumps, so a loading message that comes and goes within
    // a single one is not seen and leaves no value for this run.
    if (!loading && game.Contains("Loading....Please Wait")) loading = MsSince(start);
  }
  figure.menuMs.push_back(MsSince(start));
  // Without a separate sighting of the first byte the menu time stands in, which keeps this list
  // as long as menuMs.
  figure.firstByteMs.push_back(firstByte.value_or(figure.menuMs.back()));
  if (loading) figure.loadingMs.push_back(*loading);
  // F9 is sent after the times are stored, so the way out costs nothing in the figures. A non-zero
  // exit status still fails the run.
  game.Send(keys::F(9));
  Need(game.WaitExit(3000ms) == 0, "the program did not end after F9", game);
}

// The game with the sound off and with its default (the device looked for
// on its own thread), and the one-screen ncursesw program, taken in turn so
// that all three see the same machine.
struct StartupComparison {
  StartupFigure off, automatic, yardstick;
};

// Pinned: the bench and everything it starts share the one core the bench
// is on, as on a single-core machine.
StartupComparison CompareStartup(const std::string& gamePath, const std::string& yardstickPath, int runs,
                                 bool pinned) {
  // The old mask is kept because this process goes on to other measurements after the comparison.
  // It is put back on both ways out.
  cpu_set_t before;
  CPU_ZERO(&before);
  sched_getaffinity(0, sizeof before, &before);
  // A child process inherits the affinity mask of its parent, so narrowing the mask here is enough
  // to hold each started program to the same core.
  if (pinned) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof one, &one);
  }
  StartupComparison c;
  try {
    for (int run = 0; run < runs; ++run) {
      TimeStartup({gamePath}, {"ZELVARO_SOUND=off"}, c.off);
      TimeStartup({gamePath}, {"ZELVARO_SOUND=auto"}, c.automatic);
      TimeStartup({yardstickPath}, {}, c.yardstick);
    }
  } catch (...) {
    // Without this, a failed start in the pinned pass would leave the sessions and sound
    // measurements that follow on one core.
    sched_setaffinity(0, sizeof before, &before);
    throw;
  }
  sched_setaffinity(0, sizeof before, &before);
  return c;
}

// ---------------------------------------------------------------------------
// The scripted session through every machine

struct WaitCpu {
  std::string where;
  CpuFigure cpu;
};

// All four are byte counts, and together they add up to the size of the output. A three-byte box
// character adds 3 to text, and so do three control characters such as line feeds outside an
// escape sequence.
struct OutputMix {
  long long sgr = 0, cursor = 0, otherEscapes = 0, text = 0;
};

// Splits the terminal output into colour changes, cursor moves, other
// control sequences and the characters themselves.
OutputMix MixOf(const std::string& out) {
  OutputMix mix;
  for (std::size_t i = 0; i < out.size();) {
    if (out[i] != '\x1b') {
      ++mix.text;
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    // Stays 0 for sequences that do not open with ESC [ and for one cut off before its last byte.
    // Both are then counted as otherEscapes.
    char final = 0;
    if (j < out.size() && out[j] == '[') {
      ++j;
      // Parameter and intermediate bytes lie in 0x20 to 0x3f, and the first byte outside that
      // range ends the sequence. ESC [ 1 ; 3 3 m stops at the m with j = 7, so 7 bytes go to sgr.
      while (j < out.size() && static_cast<unsigned char>(out[j]) >= 0x20 &&
             static_cast<unsigned char>(out[j]) < 0x40) {
        ++j;
      }
      if (j < out.size()) final = out[j++];
    } else if (j < out.size()) {
      // ESC ( B and the like take one more byte.
      const bool twoMore = out[j] == '(' || out[j] == ')';
      j += twoMore ? 2 : 1;
    }
    // j can pass the end when the output stops inside a three-byte sequence such as ESC ( B, so
    // the length is limited to the bytes that are there.
    const long long length = static_cast<long long>(std::min(j, out.size()) - i);
    // The cursor test also needs final to be non-zero, because strchr finds the terminating zero
    // of its string and would count sequences without a final byte as cursor moves.
    if (final == 'm') mix.sgr += length;
    else if (std::strchr("HfGdABCDEF", final) && final) mix.cursor += length;
    else mix.otherEscapes += length;
    i = j;
  }
  return mix;
}

// expectedMs is the divisor in PacingRow, so a measure that may have nothing to expect must be
// tested for zero before it is shown.
struct PacingMeasure {
  std::string what;
  double expectedMs = 0, measuredMs = 0;
  std::string note;
};

// A colour mode of the scripted session: the terminal type and what the
// game is told.
struct ColourSetting {
  std::string name, term;
  std::vector<std::string> env;
};

// The order matters: main recognises the first entry by its address, measures the CPU waits only
// in that session and takes the detailed output, pacing and memory rows from it.
const ColourSetting kColourSettings[] = {
    {"256-colour cube", "xterm-256color", {}},
    {"ZELVARO_COLOURS=palette", "xterm-256color", {"ZELVARO_COLOURS=palette"}},
    {"TERM=xterm, 8 colours", "xterm", {}},
};

// bytes, mix, output and the memory figures describe the session up to the last menu, before F9.
// exitBytes holds what came after that.
struct SessionFigure {
  long long bytes = 0, cells = 0, reads = 0, exitBytes = 0, minimalBytes = 0, leastBytes = 0;
  OutputMix mix;
  std::vector<WaitCpu> waits;
  std::vector<PacingMeasure> pacing;
  long hwmKb = -1, rssKb = -1;
  std::string output;  // what the terminal got, up to the last menu
  std::vector<std::string> notes;
};

// Whether a cell shown as `shown` is the game's `attribute`: an 8-colour
// terminal shows some pairs as the nearest legible one.
bool LooksLike(int shown, std::uint8_t attribute) {
  // The mapped form is accepted in every colour mode, so callers need not know which terminal type
  // is running.
  return shown == attribute || shown == EightColourAttribute(attribute);
}

// The game must be waiting where the key means leaving: Esc at the coins question of poker and
// blackjack, N at keno's "Play again ?". Credits are refused, and the function returns once the
// whole menu is back.
void LeaveMachine(ScreenWatch& w, const std::string& key) {
  PtySession& g = w.game();
  g.Send(key);
  Need(w.WaitFor([&] { return g.Contains(kStoreQuestion); }, 5000ms), "no store question", g);
  w.Settle();
  g.Send("N");
  Need(w.WaitFor([&] { return MenuComplete(g); }, 5000ms), "no menu after leaving", g);
  w.Settle();
}

// Must be called with the menu on the screen. It returns straight after the N, so the caller has
// to wait for the machine's first question before sending more keys.
void EnterMachine(ScreenWatch& w, const std::string& key) {
  PtySession& g = w.game();
  g.Send(key);
  Need(w.WaitFor([&] { return g.Contains(kLoadQuestion); }, 5000ms), "no load question", g);
  w.Settle();
  g.Send("N");
}

// With no CPU time the waits are not measured.
SessionFigure ScriptedSession(const std::string& gamePath, Millis cpuTime, const ColourSetting& colours) {
  SessionFigure f;
  PtyOptions options;
  options.argv = {gamePath};
  options.term = colours.term;
  options.env = colours.env;
  PtySession g(options);
  ScreenWatch w(g, colours.term);
  // With a zero cpuTime this does nothing, so the same keys are played in every colour mode and
  // the output figures stay comparable.
  auto cpuAt = [&](const std::string& where) {
    if (cpuTime > Millis(0)) f.waits.push_back({where, MeasureIdleCpu(w, cpuTime)});
  };

  Need(w.WaitFor([&] { return MenuComplete(g); }, 10000ms), "no menu", g);
  w.Settle();
  cpuAt("main menu");

  // Video Poker: one coin, stand pat.
  EnterMachine(w, keys::F(1));
  Need(w.WaitForTextAt(14, 30, kPokerCoins, 5000ms), "no poker coins question", g);
  w.Settle();
  cpuAt("poker coins question");
  g.Send("1");
  Need(w.WaitForTextAt(14, 19, kPokerDiscard, 5000ms), "no discard instructions", g);
  w.Settle();
  cpuAt("poker discard entry");
  g.Send("*");
  // A royal flush on one coin counts 250 coins, 25 s.
  Need(w.WaitForTextAt(14, 30, kPokerCoins, 60000ms), "no coins question after the hand", g);
  w.Settle();
  LeaveMachine(w, keys::kEsc);

  // Video Keno: one coin, five spots, the last one typed slowly.
  EnterMachine(w, keys::F(2));
  Need(w.WaitForTextAt(20, 23, kKenoCoins, 5000ms), "no keno coins question", g);
  w.Settle();
  cpuAt("keno coins question");
  g.Send("1");
  Need(w.WaitForTextAt(20, 18, kKenoPick, 5000ms), "no spot picking", g);
  w.Settle();
  const std::vector<int> spots = {7, 23, 40, 41, 80};
  // A spot counts as picked when the cell of its number takes the picked attribute, so the test
  // rests on the colour alone: the number itself is on the board before and after.
  auto marked = [&](int n) { return LooksLike(g.Attr(KenoRow(n), KenoColumn(n)), 0x24); };
  // Each spot is confirmed on the board before the next is typed, so a lost key is reported at its
  // own spot and not later as a wrong count.
  for (int n : {7, 23, 40, 41}) {
    g.Send(std::to_string(n) + keys::kEnter);
    Need(w.WaitFor([&] { return marked(n); }, 5000ms), "spot not marked", g);
  }
  w.Settle(150ms);
  // Spot 80 is typed in two parts. With the 8 echoed and no Enter sent, the game stays inside its
  // line entry, which is the wait measured next; the 0 and Enter then complete the number.
  g.Send("8");
  Need(w.WaitForTextAt(20, 40, "8", 5000ms), "first digit not echoed", g);
  w.Settle();
  cpuAt("line entry (keno spot)");
  g.Send(std::string("0") + keys::kEnter);
  Need(w.WaitFor([&] { return marked(80); }, 5000ms), "spot 80 not marked", g);
  w.Idle(300ms);  // the picking tone ends
  w.Settle();

  std::optional<double> firstMarkMs;
  bool firstWasHit = false;
  // Taken before the key is sent, so the time the game needs to react to * belongs to the
  // whole-reveal figure. The figure from the first mark leaves it out.
  const auto reveal = SteadyClock::now();
  g.Send("*");
  Need(w.WaitFor(
           [&] {
             // Keeps only the first sighting: the board is searched at each check until one drawn
             // number shows, and whether that one was a hit is noted for the correction below.
             if (!firstMarkMs) {
               for (int n = 1; n <= 80; ++n) {
                 const int a = g.Attr(KenoRow(n), KenoColumn(n));
                 if (LooksLike(a, 0x5e) || LooksLike(a, 0x6e)) {
                   firstMarkMs = MsSince(reveal);
                   firstWasHit = LooksLike(a, 0x6e);
                   break;
                 }
               }
             }
             return Shows(g, 20, 30, "Play again ?");
           },
           15000ms),
       "no Play again ?", g);
  const double revealMs = MsSince(reveal);
  w.Settle();
  // Hits are counted on the finished board, because the expected time depends on them. 0x5e marks
  // a number drawn but not picked, and 0x6e one that was both.
  int hits = 0, drawn = 0;
  for (int n = 1; n <= 80; ++n) {
    const int a = g.Attr(KenoRow(n), KenoColumn(n));
    drawn += LooksLike(a, 0x5e) || LooksLike(a, 0x6e);
    hits += LooksLike(a, 0x6e);
  }
  // Fewer or more than 20 would mean that the board was misread, and the expected time would be
  // worked out from a wrong hit count.
  Need(drawn == 20, "the board does not show 20 drawn numbers", g);
  // Each drawn number takes 100 ms and each hit 100 ms more: with 2 hits, 2000 + 200 = 2200 ms.
  const double expected = 20 * 100 + hits * 100;
  f.pacing.push_back({"game: keno reveal, 20 numbers, hits " + std::to_string(hits) + " (from *)", expected,
                      revealMs, ""});
  if (firstMarkMs) {
    // If the first mark seen was a hit, one step of 100 ms is taken off the expectation: the 2200
    // ms of a reveal with 2 hits become 2100 ms.
    f.pacing.push_back({"game: same reveal, from the first mark", expected - (firstWasHit ? 100 : 0),
                        revealMs - *firstMarkMs, ""});
  }
  cpuAt("keno Play again ?");
  LeaveMachine(w, "N");

  // Video Blackjack: one coin, stand.
  EnterMachine(w, keys::F(3));
  Need(w.WaitForTextAt(20, 28, kPokerCoins, 5000ms), "no blackjack coins question", g);
  w.Settle();
  cpuAt("blackjack coins question");
  g.Send("1");
  // The dealer's first card shows once the bet is taken; after a natural the
  // coins question is the next key wait, and it never left the screen.
  Need(w.WaitFor(
           [&] {
             const char32_t c = g.Char(2, 2);
             return c != 0 && c != U' ';
           },
           5000ms),
       "the bet was not taken", g);
  // Waits for the game to want a key, not for a text, because the deal can lead either to a
  // decision or straight on to the next bet.
  Need(w.WaitFor([&] { return g.Idle(); }, 15000ms), "no key wait after the deal", g);
  // The marker beside PLAY tells the two apart. Where it is missing the round is already over, and
  // sending Enter would answer the coins question instead.
  if (Shows(g, 12, 21, "◄ PLAY")) {
    cpuAt("blackjack play");
    g.Send(keys::kEnter);
    Need(w.WaitForTextAt(20, 28, kPokerCoins, 15000ms), "no coins question after standing", g);
    w.Settle(150ms);
  } else {
    // The report prints this as a note row, which explains why its list of waits lacks "blackjack
    // play".
    f.notes.push_back("blackjack: a natural ended the round; no play wait measured");
  }
  LeaveMachine(w, keys::kEsc);

  // The strategy chart, then out.
  g.Send(keys::F(4));
  Need(w.WaitFor([&] { return g.Contains("Press any key to return"); }, 5000ms), "no chart", g);
  w.Settle();
  cpuAt("strategy chart (any key)");
  g.Send(" ");
  Need(w.WaitFor([&] { return MenuComplete(g); }, 5000ms), "no menu after the chart", g);
  w.Settle();

  // Everything is read before F9: the memory figures need a living process, and the byte count has
  // to stop at the menu so that exitBytes can be taken as the difference afterwards.
  f.bytes = static_cast<long long>(g.Output().size());
  f.output = g.Output();
  f.cells = w.cellChanges();
  f.reads = w.reads();
  f.minimalBytes = w.minimalBytes();
  f.leastBytes = w.leastBytes();
  f.mix = MixOf(g.Output());
  f.hwmKb = StatusKilobytes(g.Pid(), "VmHWM:");
  f.rssKb = StatusKilobytes(g.Pid(), "VmRSS:");
  g.Send(keys::F(9));
  Need(g.WaitExit(5000ms) == 0, "the game did not end after F9", g);
  f.exitBytes = static_cast<long long>(g.Output().size()) - f.bytes;
  return f;
}

// The name prompt of the load dialogue, the other kind of line entry.
CpuFigure NamePromptCpu(const std::string& gamePath, Millis cpuTime) {
  // Runs in a session of its own, so the name dialogue adds nothing to the scripted session's
  // bytes and cell changes.
  PtyOptions options;
  options.argv = {gamePath};
  PtySession g(options);
  ScreenWatch w(g);
  Need(w.WaitFor([&] { return MenuComplete(g); }, 10000ms), "no menu", g);
  g.Send(keys::F(1));
  Need(w.WaitFor([&] { return g.Contains(kLoadQuestion); }, 5000ms), "no load question", g);
  w.Settle();
  g.Send("Y");
  Need(w.WaitFor([&] { return g.Contains("What is your name ?"); }, 5000ms), "no name prompt", g);
  w.Settle();
  const CpuFigure cpu = MeasureIdleCpu(w, cpuTime);
  // In a fresh directory no credits are stored under this name, so the game answers with a message
  // that wants a key and then goes on to the coins question. The rest is the ordinary way out.
  g.Send(std::string("BENCH") + keys::kEnter);
  Need(w.WaitFor([&] { return g.Contains("Press any key to return"); }, 5000ms), "no 'not stored' message", g);
  w.Settle();
  g.Send(" ");
  Need(w.WaitForTextAt(14, 30, kPokerCoins, 5000ms), "no coins question", g);
  w.Settle();
  LeaveMachine(w, keys::kEsc);
  g.Send(keys::F(9));
  Need(g.WaitExit(5000ms) == 0, "the game did not end after F9", g);
  return cpu;
}

// ---------------------------------------------------------------------------
// Pay-out counts in the game: five-coin rounds until 100 coins have been
// counted. Each count lasts from the first new balance on the screen to the
// next coins question.

struct Card {
  // A rank or suit of 0 means that the screen did not show one that ReadCard knows.
  int rank = 0;  // 1 ace .. 13 king
  char32_t suit = 0;
};

Card ReadCard(const PtySession& g, int position) {
  // Cards are 13 columns wide and start 15 apart: position 1 begins at column 5 and position 5 at
  // column 65, ending at 77.
  const int left = 15 * position - 10;
  Card card;
  // Ranks are looked up by the two cells after the card's left edge, so single characters are
  // padded with a space. On court cards the second cell is already the corner of the picture
  // frame.
  static const std::map<std::string, int> kRanks{{"A ", 1}, {"2 ", 2},  {"3 ", 3},  {"4 ", 4},  {"5 ", 5},
                                                 {"6 ", 6}, {"7 ", 7},  {"8 ", 8},  {"9 ", 9},  {"10", 10},
                                                 {"J┌", 11}, {"Q┌", 12}, {"K┌", 13}};
  if (auto it = kRanks.find(g.Text(5, left + 1, 2)); it != kRanks.end()) card.rank = it->second;
  // The suit is the first suit character found inside the card's area, row by row. Both loops stop
  // as soon as one is set.
  for (int r = 4; r <= 12 && !card.suit; ++r) {
    for (int c = left; c < left + 13 && !card.suit; ++c) {
      const char32_t ch = g.Char(r, c);
      if (ch == U'♥' || ch == U'♦' || ch == U'♣' || ch == U'♠') card.suit = ch;
    }
  }
  return card;
}

// Keeps pairs and better, else four of a suit, else the high cards.
std::string Discards(const std::array<Card, 5>& hand) {
  // Indexed directly by rank, so it needs slots 0 to 13: 0 for a card that was not read, 1 to 13
  // for ace to king.
  std::array<int, 14> ranks{};
  std::map<char32_t, int> suits;
  for (const Card& c : hand) {
    ++ranks[c.rank];
    ++suits[c.suit];
  }
  std::array<bool, 5> keep{};
  // Each call overwrites keep for all five cards, so a rule that matches nothing leaves every card
  // marked for discarding before the next rule is tried.
  auto keepWhere = [&](auto rule) {
    bool any = false;
    for (int p = 0; p < 5; ++p) {
      keep[p] = rule(hand[p]);
      any = any || keep[p];
    }
    return any;
  };
  // The || chain is there for its short circuit: the first rule that keeps a card ends it. A♥ 9♥
  // 9♣ 4♥ K♥ keeps the nines, although four hearts are there too, and gives "145".
  keepWhere([&](const Card& c) { return ranks[c.rank] >= 2; }) ||
      keepWhere([&](const Card& c) { return suits[c.suit] >= 4; }) ||
      keepWhere([](const Card& c) { return c.rank == 1 || c.rank >= 11; });
  std::string out;
  // Positions are typed as digits 1 to 5. If no rule kept anything the result is "12345", and if
  // all are kept it is empty.
  for (int p = 0; p < 5; ++p) {
    if (!keep[p]) out += static_cast<char>('1' + p);
  }
  return out;
}

PacingMeasure PokerCounts(const std::string& gamePath) {
  PtyOptions options;
  options.argv = {gamePath};
  PtySession g(options);
  ScreenWatch w(g);
  Need(w.WaitFor([&] { return MenuComplete(g); }, 10000ms), "no menu", g);
  EnterMachine(w, keys::F(1));
  PacingMeasure m;
  int counted = 0, rounds = 0, counts = 0;
  const auto start = SteadyClock::now();
  auto credits = [&] { return Trimmed(g.Text(16, 68, 9)); };
  // The limits are tested between rounds, so a round that has begun is finished and the total may
  // pass 100 coins. 80 rounds or 180 s end a run of poor luck.
  while (counted < 100 && rounds < 80 && MsSince(start) < 180000) {
    Need(w.WaitForTextAt(14, 30, kPokerCoins, 400000ms), "no coins question", g);
    w.Settle(30ms);
    g.Send("5");
    Need(w.WaitForTextAt(14, 19, kPokerDiscard, 5000ms), "no discard instructions", g);
    w.Settle(30ms);
    ++rounds;
    std::array<Card, 5> hand;
    for (int p = 1; p <= 5; ++p) hand[p - 1] = ReadCard(g, p);
    // Read after the bet and before *, as the base for two things: spotting the first changed
    // balance and working out what the draw paid.
    const std::string before = credits();
    g.Send(Discards(hand));
    w.Settle(30ms);
    std::optional<double> first;
    const auto star = SteadyClock::now();
    g.Send("*");
    Need(w.WaitFor(
             [&] {
               // The count is timed from the first balance that differs, which leaves out the
               // drawing of new cards between * and the pay-out.
               if (!first && credits() != before) first = MsSince(star);
               return Shows(g, 14, 30, kPokerCoins);
             },
             400000ms),
         "no coins question after the count", g);
    const double end = MsSince(star);
    // std::stoi throws when the field does not begin with a number. main then reports the section
    // as failed.
    const int won = std::stoi(credits()) - std::stoi(before);
    // Losing rounds add nothing. Times are summed over all pay-outs and compared once, at 100 ms a
    // coin: wins of 5 and 15 coins expect 2000 ms together.
    if (won > 0 && first) {
      counted += won;
      ++counts;
      m.expectedMs += won * 100.0;
      m.measuredMs += end - *first;
    }
  }
  m.what = "game: " + std::to_string(counted) + " coins counted in " + std::to_string(counts) + " pay-outs";
  m.note = std::to_string(rounds) + " five-coin rounds";
  w.Settle(30ms);
  LeaveMachine(w, keys::kEsc);
  g.Send(keys::F(9));
  g.WaitExit(5000ms);
  return m;
}

// ---------------------------------------------------------------------------
// The report

double Median(std::vector<double> v) {
  // Takes a copy because it sorts, and needs at least one value: main keeps runs at 1 or more and
  // tests loadingMs for empty first. For an even count it averages the middle pair: 10, 12, 14, 20
  // gives 13.
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void Rule() { std::printf("%s\n", std::string(78, '-').c_str()); }

void Row(const std::string& measure, const std::string& figure, const std::string& note = "") {
  std::printf("  %-46s %-20s %s\n", measure.c_str(), figure.c_str(), note.c_str());
}

// The arguments are passed on as doubles, so fmt may hold only floating-point conversions, three
// at most. That is why counts are cast and printed with %.0f. Surplus arguments are ignored, and
// the text is cut at 127 characters.
std::string Format(const char* fmt, double a, double b = 0, double c = 0) {
  char buf[128];
  std::snprintf(buf, sizeof buf, fmt, a, b, c);
  return buf;
}

// The table gets just the word FAILED, while the reason, often with a screen dump, goes to stderr.
// The raised count makes the exit status 1.
void Failed(const std::string& section, const std::exception& e, int& failures) {
  ++failures;
  Row(section, "FAILED");
  std::fprintf(stderr, "%s failed: %s\n", section.c_str(), e.what());
}

// A negative nanoPercent means that the finer figure was not to be had, and the one from clock
// ticks is shown with fewer decimals.
std::string CpuText(const CpuFigure& c) {
  return c.nanoPercent >= 0 ? Format("%.3f %%", c.nanoPercent) : Format("%.2f %%", c.tickPercent);
}

// Shared by PacingRow and main. A miss does not stop the run, but it turns the exit status to 1.
int gMissedTargets = 0;

// expected must not be zero. The error is relative and signed: 2211 ms against 2200 is +0.50 % and
// passes, and exactly 1 % either way still counts as ok.
void PacingRow(const std::string& what, double expected, double measured, const std::string& note = "") {
  const double error = 100.0 * (measured - expected) / expected;
  if (std::abs(error) > 1.0) ++gMissedTargets;
  Row(what, Format("%.0f / %.1f ms", expected, measured),
      Format("%+.2f %%", error) + (std::abs(error) <= 1.0 ? "  ok" : "  OVER 1%") +
          (note.empty() ? "" : "  (" + note + ")"));
}

}  // namespace
}  // namespace zelvaro::bench

int main(int argc, char** argv) {
  using namespace zelvaro::bench;
  // A second role for the same executable: it plays the tone sequences and returns, before any
  // option is read or any of the report printed.
  if (argc == 3 && std::strcmp(argv[1], "--play-tones") == 0) return PlayToneSequences(argv[2]);

  std::string game = ZELVARO_BINARY;
  int runs = 30;
  double cpuSeconds = 3;
  std::string saveOutput;
  // Options come in pairs of name and value. atoi and atof give 0 for text that is no number, so
  // such values end up at the lower limits, 1 run and 0.5 s.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--game") == 0) game = argv[i + 1];
    else if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    else if (std::strcmp(argv[i], "--cpu-seconds") == 0) cpuSeconds = std::max(0.5, std::atof(argv[i + 1]));
    else if (std::strcmp(argv[i], "--save-output") == 0) saveOutput = argv[i + 1];
    else {
      std::fprintf(stderr, "usage: %s [--game PATH] [--runs N] [--cpu-seconds S] [--save-output FILE]\n",
                   argv[0]);
      return 2;
    }
  }
  // readlink writes no terminating zero, so the array is cleared first and one byte is held back
  // from it. The path is handed to MeasureToneClock later.
  char self[4096] = {};
  if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) std::strcpy(self, argv[0]);
  const Millis cpuTime(static_cast<int>(cpuSeconds * 1000));
  int failures = 0;

  std::printf("Zelvaro benchmarks: %s\n", game.c_str());
  std::printf("pseudo-terminal 80x25, TERM=xterm-256color, %ld cores online\n", sysconf(_SC_NPROCESSORS_ONLN));
  Rule();
  std::printf("  %-46s %-20s %s\n", "measure", "figure", "note");
  Rule();
  std::fflush(stdout);

  // The whole comparison runs twice, first free and then on one core. Each pass has its own try,
  // so a failure in one leaves the other's rows intact.
  for (const bool pinned : {false, true}) {
    try {
      const StartupComparison c = CompareStartup(game, ZELVARO_ONE_SCREEN, runs, pinned);
      const std::string where = pinned ? ", pinned to one core" : "";
      const StartupFigure& s = c.off;
      auto [lo, hi] = std::minmax_element(s.menuMs.begin(), s.menuMs.end());
      Row("start-up to the complete menu (sound off)" + where, Format("median %.1f ms", Median(s.menuMs)),
          Format("min %.1f, max %.1f, %.0f runs", *lo, *hi, static_cast<double>(runs)));
      Row("  of which to the first byte", Format("median %.1f ms", Median(s.firstByteMs)));
      if (!s.loadingMs.empty()) {
        Row("  of which to \"Loading....Please Wait\"", Format("median %.1f ms", Median(s.loadingMs)),
            Format("seen in %.0f runs", static_cast<double>(s.loadingMs.size())));
      }
      const double yardstick = Median(c.yardstick.menuMs);
      Row("one-screen ncursesw program, to its screen", Format("median %.1f ms", yardstick),
          "the same menu, drawn once; taken in turn with the game");
      for (const auto& [what, figure] : {std::pair<const char*, const StartupFigure*>{"sound off", &c.off},
                                         {"sound auto, the default", &c.automatic}}) {
        // The ratio is taken against the yardstick of the same pass, so pinned starts are set
        // against pinned starts: 36 ms against 30 ms is 1.20x and over the goal.
        const double ratio = Median(figure->menuMs) / yardstick;
        if (ratio > 1.1) ++gMissedTargets;
        Row(std::string("  game to the menu, ") + what, Format("%.2fx (median %.1f ms)", ratio, Median(figure->menuMs)),
            ratio <= 1.1 ? "goal 1.1x  ok" : "goal 1.1x  OVER");
      }
    } catch (const std::exception& e) {
      Failed("start-up", e, failures);
    }
    std::fflush(stdout);
  }

  // The session in each colour mode, the output set against the yardstick
  // encoder's for the same screens; the waits are measured in the first.
  SessionFigure session;
  bool haveSession = false;
  for (const ColourSetting& colours : kColourSettings) {
    // Comparing addresses works because colours is a reference into the array; a copy would never
    // be equal to the first entry.
    const bool first = &colours == &kColourSettings[0];
    SessionFigure f;
    try {
      f = ScriptedSession(game, first ? cpuTime : Millis(0), colours);
    } catch (const std::exception& e) {
      Failed("scripted session, " + colours.name, e, failures);
      continue;
    }
    // Both divisors are held at 1 or more, so a count of zero from an encoder cannot cause a
    // division by zero.
    const double ratio = static_cast<double>(f.bytes) / static_cast<double>(std::max(1LL, f.minimalBytes));
    const double least = static_cast<double>(f.bytes) / static_cast<double>(std::max(1LL, f.leastBytes));
    if (ratio > 1.1) ++gMissedTargets;
    if (least > 1.05) ++gMissedTargets;
    Row("session output, " + colours.name, Format("%.0f bytes", static_cast<double>(f.bytes)),
        Format("%.2fx the plain encoder's %.0f", ratio, static_cast<double>(f.minimalBytes)) +
            (ratio <= 1.1 ? "  goal 1.1x  ok" : "  goal 1.1x  OVER"));
    Row("", "", Format("%.3fx the least encoder's %.0f", least, static_cast<double>(f.leastBytes)) +
                    (least <= 1.05 ? "  goal 1.05x  ok" : "  goal 1.05x  OVER"));
    if (!first) continue;
    session = f;
    haveSession = true;
    if (!saveOutput.empty()) {
      if (std::FILE* out = std::fopen(saveOutput.c_str(), "wb")) {
        std::fwrite(session.output.data(), 1, session.output.size(), out);
        std::fclose(out);
      }
    }
    Row("  (menu, poker, keno, blackjack, chart)", "", "up to the last menu; exit adds " + std::to_string(session.exitBytes));
    Row("  cells changed", Format("%.0f cells", static_cast<double>(session.cells)),
        "lower bound, in " + std::to_string(session.reads) + " reads");
    Row("  bytes per changed cell",
        Format("%.2f", static_cast<double>(session.bytes) / static_cast<double>(std::max(1LL, session.cells))));
    Row("  output: characters / colours", Format("%.0f / %.0f bytes", static_cast<double>(session.mix.text),
                                                 static_cast<double>(session.mix.sgr)));
    Row("  output: cursor moves / other", Format("%.0f / %.0f bytes", static_cast<double>(session.mix.cursor),
                                                 static_cast<double>(session.mix.otherEscapes)));
    std::fflush(stdout);
  }
  std::fflush(stdout);

  std::vector<WaitCpu> waits = session.waits;
  try {
    // Index 4 puts the name prompt just before the keno line entry, so the two line entries stand
    // together. The minimum covers a failed session, whose list is empty.
    waits.insert(waits.begin() + std::min<std::size_t>(4, waits.size()),
                 WaitCpu{"line entry (name prompt)", NamePromptCpu(game, cpuTime)});
  } catch (const std::exception& e) {
    Failed("name prompt", e, failures);
  }
  for (const WaitCpu& w : waits) {
    // The same choice as in CpuText, so the verdict rests on the figure that is shown. Here
    // exactly 1 % is already over.
    const double p = w.cpu.nanoPercent >= 0 ? w.cpu.nanoPercent : w.cpu.tickPercent;
    if (p >= 1.0) ++gMissedTargets;
    Row("CPU waiting: " + w.where, CpuText(w.cpu),
        Format("%.1f s; ticks %.2f %%", cpuSeconds, w.cpu.tickPercent) + (p < 1.0 ? "  ok" : "  OVER 1%"));
  }
  std::fflush(stdout);

  try {
    std::string error;
    for (const PacingFigure& f : MeasureToneClock(self, error)) {
      PacingRow("tone clock: " + f.what, f.expectedMs, f.measuredMs);
    }
    // Thrown after the loop, so figures obtained before the error still get their rows and the
    // section is counted as failed besides.
    if (!error.empty()) throw Failure(error);
  } catch (const std::exception& e) {
    Failed("tone clock", e, failures);
  }
  for (const PacingMeasure& p : session.pacing) PacingRow(p.what, p.expectedMs, p.measuredMs, p.note);
  std::fflush(stdout);
  try {
    const PacingMeasure p = PokerCounts(game);
    // Without a single pay-out expectedMs is 0 and the percentage could not be formed, so the row
    // says so and no target counts as missed.
    if (p.expectedMs > 0) PacingRow(p.what, p.expectedMs, p.measuredMs, p.note);
    else Row(p.what, "no win", p.note);
  } catch (const std::exception& e) {
    Failed("poker counts", e, failures);
  }

  // The sink is recorded by a client at 5 ms latency: a second low-latency
  // client on the output. (A recorder of long latency does not give the
  // game the output alone: the null sink's monitor then jumps where the
  // sink rewinds, so the recording's timeline is not the server's.)
  for (const auto& [recorderMs, who] : {std::pair<int, const char*>{5, "beside a 5 ms client"}}) {
    try {
      const SoundFigure f = MeasureSound(game, recorderMs);
      if (f.maxErrorMs > 0.25) ++gMissedTargets;
      // The spread runs from the lowest to the highest latency, so 2 ms here is the goal of +-1 ms
      // named in the row.
      if (f.latencySpreadMs > 2.0) ++gMissedTargets;
      Row(std::string("sound ") + who + ": tone durations", Format("max error %.3f ms", f.maxErrorMs),
          Format("mean %.3f ms over %.0f tones and runs", f.meanErrorMs, static_cast<double>(f.tones)) +
              (f.maxErrorMs <= 0.25 ? "  ok" : "  OVER 0.25 ms"));
      Row(std::string("sound ") + who + ": mark to sound", Format("spread %.2f ms", f.latencySpreadMs),
          Format("over %.0f picks after silences of 0.15-2 s (goal +-1 ms)", static_cast<double>(f.picks)));
      Row(std::string("sound ") + who + ": start-up to the stream", Format("%.0f ms", f.readyMs),
          "the game's stream on the server (goal: a tone heard whole from 200 ms)");
    } catch (const std::exception& e) {
      Failed("sound", e, failures);
    }
  }
  try {
    const IdleSoundFigure f = MeasureIdleSound(game, 60);
    // The row prints two decimals, so this limit asks for a figure that shows as 0.00 %. A tone
    // that is not heard whole afterwards misses the target too, but both together count once.
    if (f.gameCpuPercent > 0.005 || !f.wholeAfter) ++gMissedTargets;
    Row("sound: 60 s at the menu, CPU", Format("game %.2f %%", f.gameCpuPercent),
        Format("server %.2f %%", f.serverCpuPercent) + ", its output " + f.sinkState + " (all threads)");
    Row("sound: a tone after 60 s at the menu", f.wholeAfter ? "whole" : "NOT WHOLE", f.wholeAfter ? "" : f.heard);
  } catch (const std::exception& e) {
    Failed("idle sound", e, failures);
  }

  // Without the first session the memory figures would still be their initial -1.
  if (haveSession) {
    Row("peak memory (VmHWM) after the session", Format("%.0f kB", static_cast<double>(session.hwmKb)),
        Format("resident at the end %.0f kB", static_cast<double>(session.rssKb)));
  }
  for (const std::string& note : session.notes) Row("note", note);
  Rule();
  if (failures > 0) std::printf("%d measurement(s) failed (see above)\n", failures);
  if (gMissedTargets > 0) std::printf("%d figure(s) missed the target\n", gMissedTargets);
  if (failures == 0 && gMissedTargets == 0) std::printf("every figure within its target\n");
  // Failed measurements and missed targets are counted apart, and either kind alone is enough for
  // exit status 1.
  return failures == 0 && gMissedTargets == 0 ? 0 : 1;
}
