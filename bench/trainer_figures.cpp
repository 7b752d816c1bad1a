// The trainer's figures, wall time on one core: finding the next close call
// (poker at 1 and 5 coins, blackjack from a cold start), and the record of
// 1,000 mistakes written and read through the disk.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "blackjack/advice_tables.h"
#include "blackjack/odds/blackjack_close_call.h"
#include "poker/odds/poker_close_call.h"
#include "record/record_format.h"
#include "record/record_keeper.h"
#include "record/record_store.h"
#include "platform/posix/posix_files.h"

namespace {

using Clock = std::chrono::steady_clock;

// The real calls but the two syncs.
class NoSyncCalls final : public zelvaro::DiskCalls {
 public:
  // Zero is what a successful sync returns, so the save carries on as usual without waiting for
  // the disk.
  int SyncFile(int) override { return 0; }
  int SyncDirectory(int) override { return 0; }
};

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Spread {
  double first = 0, mean = 0, p99 = 0, worst = 0;
};

// Runs f one after another and times each call separately. At least one run is needed, since the
// first and last times are read unconditionally.
template <typename F>
Spread Time(int runs, F&& f) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    f();
    times.push_back(Millis(Clock::now() - start));
  }
  Spread s;
  // Must be read before the sort, which loses the order of the runs; a cold start shows only here
  // and perhaps in the worst time.
  s.first = times.front();
  for (double t : times) s.mean += t / runs;
  std::sort(times.begin(), times.end());
  // With 2000 runs this is index 1980, leaving 19 slower runs; with 200 it is index 198, the
  // second slowest.
  s.p99 = times[static_cast<std::size_t>(runs * 0.99)];
  s.worst = times.back();
  return s;
}

void Print(const char* what, const Spread& s) {
  std::printf("%-44s first %7.3f ms  mean %7.3f ms  p99 %7.3f ms  worst %7.3f ms\n", what, s.first, s.mean, s.p99,
              s.worst);
}

// Builds varied but plausible entries, alternating poker at even i and blackjack at odd i. The
// generator is taken by reference, so its state moves on for the caller too.
zelvaro::Record ThousandMistakes(std::mt19937& g) {
  zelvaro::Record r;
  for (int i = 0; i < 1000; ++i) {
    // A new deck numbered 1 to 52 is shuffled for each mistake, so no card appears twice within
    // one entry.
    std::vector<int> deck(52);
    for (int c = 0; c < 52; ++c) deck[c] = c + 1;
    std::shuffle(deck.begin(), deck.end(), g);
    zelvaro::Mistake m;
    m.date = "2026-12-25";
    // Cycles through 17 costs from 0 to 1.975296, so the numbers differ in the text.
    m.cost = 0.123456 * (i % 17);
    if (i % 2 == 0) {
      m.machine = zelvaro::RecordedMachine::Poker;
      m.poker = {{deck[0], deck[1], deck[2], deck[3], deck[4]}, 1 + i % 5, 3, 28};
    } else {
      m.machine = zelvaro::RecordedMachine::Blackjack;
      // Cards 0 to 2, card 3 and the twenty from 4 to 23 do not overlap.
      m.blackjack = {{deck[0], deck[1], deck[2]}, deck[3], {deck.begin() + 4, deck.begin() + 24}, 1, 'S', 'H', false};
    }
    r.AddMistake(m);
  }
  return r;
}

}  // namespace

int main() {
  using namespace zelvaro;
  std::mt19937 generator(1);
  const auto random = [&generator](int n) { return std::uniform_int_distribution<int>(1, n)(generator); };

  // The draw tables are built once per process (the first space bar in play).
  FindPokerCloseCall(1, random);
  Print("poker close call, 1 coin (target 5 ms)", Time(2000, [&] { FindPokerCloseCall(1, random); }));
  Print("poker close call, 5 coins (target 5 ms)", Time(2000, [&] { FindPokerCloseCall(5, random); }));
  const AdviceTables advice = LoadAdviceTables();
  Print("blackjack close call, from cold (target 5 ms)", Time(2000, [&] { FindBlackjackCloseCall(advice, random); }));
  Print("blackjack close call, every start known", Time(2000, [&] { FindBlackjackCloseCall(advice, random); }));

  const Record record = ThousandMistakes(generator);
  const std::string text = FormatRecord(record);
  std::string pattern = (std::filesystem::temp_directory_path() / "zelvaro-bench-XXXXXX").string();
  const std::string directory = ::mkdtemp(pattern.data());
  PosixFiles files(directory);
  Print("record of 1,000 mistakes, written as text", Time(200, [&] { FormatRecord(record); }));
  Print("record of 1,000 mistakes, read from text", Time(200, [&] { ParseRecord(text); }));
  // Saving syncs the file and its directory: the disk's time, which other
  // programs' writes lengthen; the rest is the game's own.
  Print("record of 1,000 mistakes, saved (target 5 ms)", Time(200, [&] { SaveRecord(files, record); }));
  NoSyncCalls noSync;
  PosixFiles unsynced(directory, noSync);
  Print("record of 1,000 mistakes, saved but for the syncs", Time(200, [&] { SaveRecord(unsynced, record); }));
  Print("record of 1,000 mistakes, loaded (target 5 ms)", Time(200, [&] { LoadRecord(files, "bench"); }));
  // A round's end: the record read again under its lock (another game may
  // have written it), the round added, the whole written.
  RecordKeeper keeper(files, "2026-12-25", "bench", directory + "/record");
  Session session;
  Print("record of 1,000 mistakes, a round's save (target 5 ms)", Time(200, [&] {
    session.coach.TallyOf("poker").Bet(1);
    keeper.RoundEnded(session);
  }));
  std::printf("record of 1,000 mistakes: %zu bytes\n", text.size());
  const bool whole = LoadRecord(files, "bench").record.mistakes.size() == record.mistakes.size();
  std::filesystem::remove_all(directory);
  return whole ? 0 : 1;
}
