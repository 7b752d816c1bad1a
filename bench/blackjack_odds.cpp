// CPU time of the blackjack analysis on one core: both returns off the top
// of a full deck, and the coach's evaluation of every first decision (each
// two-card hand against each up-card), the slowest one shown.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "blackjack/advice_tables.h"
#include "blackjack/odds/basic_chart.h"
#include "blackjack/odds/best_play.h"
#include "blackjack/odds/table_return.h"

namespace {

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

int main() {
  using namespace zelvaro;
  const AdviceTables advice = LoadAdviceTables();

  double start = CpuSeconds();
  const TableReturn r = ComputeTableReturn(advice);
  const double returns = CpuSeconds() - start;

  // Every first decision of a full deck: each two-card hand (pairs, which
  // may split, among them) against each up-card, every one measured.
  struct Timed {
    double seconds;
    int up, first, second;
  };
  std::vector<Timed> times;
  for (int up = 1; up <= 13; ++up) {
    for (int first = 1; first <= 13; ++first) {
      for (int second = first; second <= 13; ++second) {
        Decision d;
        d.unseen = CardCounts::FullDeck();
        for (int rank : {up, first, second}) d.unseen.Remove(ValueOfRank(rank));
        d.upRank = up;
        d.hand = PlayerHand::Of(ValueOfRank(first)).With(ValueOfRank(second));
        d.canSplit = first == second;
        d.pairValue = ValueOfRank(first);
        start = CpuSeconds();
        ValuePlays(ClassicRules(), d);
        times.push_back({CpuSeconds() - start, up, first, second});
      }
    }
  }
  double total = 0;
  for (const Timed& t : times) total += t.seconds;
  std::sort(times.begin(), times.end(), [](const Timed& a, const Timed& b) { return a.seconds < b.seconds; });
  const Timed& slowest = times.back();
  const double p99 = times[times.size() * 99 / 100].seconds;
  std::printf("blackjack returns (advisor %+.4f%%, best %+.4f%%)   %8.3f s CPU\n", 100 * r.advisor, 100 * r.best,
              returns);
  std::printf("blackjack coach evaluation, mean of %zu          %8.2f ms CPU\n", times.size(),
              1000 * total / static_cast<double>(times.size()));
  std::printf("blackjack coach evaluation, 99th percentile      %8.2f ms CPU\n", 1000 * p99);
  std::printf("blackjack coach evaluation, slowest             %8.2f ms CPU (%d-%d against %d)  %s\n",
              1000 * slowest.seconds, slowest.first, slowest.second, slowest.up,
              slowest.seconds < 0.008 ? "target 8 ms  ok" : "target 8 ms  OVER");

  // Each preset: its chart alone, then the odds report's chart and returns
  // together; then the coach's first decisions of an eight-deck shoe.
  for (const char* preset : {"single-deck", "double-deck", "six-deck", "six-deck-h17", "six-to-five"}) {
    const BlackjackRules rules = *ParseRules(preset).rules;
    start = CpuSeconds();
    MakeBasicChart(rules);
    const double chart = CpuSeconds() - start;
    start = CpuSeconds();
    PlayOdds odds(rules);
    const BasicChart made = MakeBasicChart(odds);
    const TableReturn t = ComputeTableReturn(odds, ChartStrategy(made, rules));
    const double report = CpuSeconds() - start;
    std::printf("%-13s chart %6.3f s, odds report %6.3f s CPU (edge: chart %.4f%%, best %.4f%%)  %s\n", preset, chart,
                report, -100 * t.advisor, -100 * t.best, chart < 1 && report < 1 ? "target 1 s  ok" : "target 1 s  OVER");
  }
  const BlackjackRules eight = *ParseRules("six-deck,decks=8,h17,rsa").rules;
  double slowestEight = 0;
  for (int up = 1; up <= 10; ++up) {
    for (int first = 1; first <= 10; ++first) {
      for (int second = first; second <= 10; ++second) {
        Decision d;
        d.unseen = CardCounts::FullShoe(8);
        for (int v : {up, first, second}) d.unseen.Remove(v);
        d.upRank = up;
        d.hand = PlayerHand::Of(first).With(second);
        d.canSplit = first == second;
        d.pairValue = first;
        d.canSurrender = true;
        start = CpuSeconds();
        ValuePlays(eight, d);
        slowestEight = std::max(slowestEight, CpuSeconds() - start);
      }
    }
  }
  std::printf("eight decks: coach evaluation, slowest first decision %8.2f ms CPU  %s\n", 1000 * slowestEight,
              slowestEight < 0.016 ? "target 16 ms  ok" : "target 16 ms  OVER");
  return 0;
}
