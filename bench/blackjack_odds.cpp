// CPU time of the blackjack analysis on one core: both returns off the top
// of a full deck, and the coach's evaluation of every first decision (each
// two-card hand against each up-card), the slowest one shown.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "blackjack/odds/best_play.h"
#include "blackjack/odds/table_return.h"
#include "blackjack/advice_tables.h"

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

  double slowest = 0, total = 0;
  int evaluations = 0;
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
        ValuePlays(advice, d);
        const double took = CpuSeconds() - start;
        slowest = std::max(slowest, took);
        total += took;
        ++evaluations;
      }
    }
  }
  std::printf("blackjack returns (advisor %+.4f%%, best %+.4f%%)   %8.3f s CPU\n", 100 * r.advisor, 100 * r.best,
              returns);
  std::printf("blackjack coach evaluation, mean of %d          %8.2f ms CPU\n", evaluations,
              1000 * total / evaluations);
  std::printf("blackjack coach evaluation, slowest             %8.2f ms CPU\n", 1000 * slowest);
  return 0;
}
