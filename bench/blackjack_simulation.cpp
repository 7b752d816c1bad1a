// The advisor's return as the machine itself plays it, for checking the
// exact figure: rounds of Video Blackjack through the game's own dealing,
// totals, advice and settlement, each off a fresh shuffle, spread over
// threads. Prints the simulated return with its standard error beside the
// computed one.
// Usage: zelvaro_blackjack_simulation [rounds, default 10000000] [threads, default 6] [seed]
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "blackjack/advised_rounds.h"
#include "blackjack/blackjack_rig.h"
#include "blackjack/table_return.h"

int main(int argc, char** argv) {
  using namespace zelvaro;
  using namespace zelvaro::testing;
  const long long rounds = argc > 1 ? std::atoll(argv[1]) : 10000000;
  const int threads = argc > 2 ? std::atoi(argv[2]) : 6;
  const unsigned long long seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  if (rounds < 2 || threads < 1) {
    std::fprintf(stderr, "usage: %s [rounds] [threads] [seed]\n", argv[0]);
    return 2;
  }
  const AdviceTables advice = BuiltInAdvice();
  std::vector<RoundTally> tallies(static_cast<std::size_t>(threads));
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    const long long share = rounds / threads + (t < rounds % threads ? 1 : 0);
    workers.emplace_back([&, t, share] { tallies[t] = PlayAdvisedRounds(advice, share, seed * 1000 + t); });
  }
  RoundTally all;
  for (int t = 0; t < threads; ++t) {
    workers[t].join();
    all.Add(tallies[t]);
  }
  const TableReturn exact = ComputeTableReturn(advice);
  const double se = all.StandardError();
  std::printf("rounds                      %lld\n", static_cast<long long>(all.rounds));
  std::printf("advisor's return, simulated %+.4f%%  (standard error %.4f%%)\n", 100 * all.Mean(), 100 * se);
  std::printf("advisor's return, computed  %+.4f%%\n", 100 * exact.advisor);
  std::printf("difference                  %+.2f standard errors\n", (all.Mean() - exact.advisor) / se);
  std::printf("doubles per 1000 rounds     %.2f simulated, %.2f computed\n",
              1000.0 * all.doubles / all.rounds, 1000 * exact.doubles);
  std::printf("splits per 1000 rounds      %.2f simulated, %.2f computed\n",
              1000.0 * all.splits / all.rounds, 1000 * exact.splits);
  return 0;
}
