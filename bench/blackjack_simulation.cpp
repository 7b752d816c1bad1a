// The advisor's return as the machine itself plays it, for checking the
// exact figure: rounds of Video Blackjack through the game's own dealing,
// totals, advice and settlement, each off a fresh shuffle, spread over
// processes (as threads of one process they ran several times slower).
// Prints the simulated return with its standard error beside the computed
// one.
// Usage: zelvaro_blackjack_simulation [rounds, default 10000000] [processes, default 6] [seed]
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "blackjack/advised_rounds.h"
#include "blackjack/blackjack_rig.h"
#include "blackjack/odds/table_return.h"

int main(int argc, char** argv) {
  using namespace zelvaro;
  using namespace zelvaro::testing;
  const long long rounds = argc > 1 ? std::atoll(argv[1]) : 10000000;
  const int processes = argc > 2 ? std::atoi(argv[2]) : 6;
  const unsigned long long seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  if (rounds < 2 || processes < 1) {
    std::fprintf(stderr, "usage: %s [rounds] [processes] [seed]\n", argv[0]);
    return 2;
  }
  const AdviceTables advice = LoadAdviceTables();
  std::vector<int> pipes;
  for (int t = 0; t < processes; ++t) {
    const long long share = rounds / processes + (t < rounds % processes ? 1 : 0);
    int fd[2];
    if (pipe(fd) != 0) return 1;
    const pid_t child = fork();
    if (child < 0) return 1;
    if (child == 0) {
      close(fd[0]);
      const RoundTally tally = PlayAdvisedRounds(advice, share, seed * 1000 + static_cast<unsigned>(t));
      const bool written = write(fd[1], &tally, sizeof tally) == static_cast<ssize_t>(sizeof tally);
      _exit(written ? 0 : 1);
    }
    close(fd[1]);
    pipes.push_back(fd[0]);
  }
  RoundTally all;
  for (int fd : pipes) {
    RoundTally tally;
    if (read(fd, &tally, sizeof tally) != static_cast<ssize_t>(sizeof tally)) return 1;
    close(fd);
    all.Add(tally);
  }
  while (wait(nullptr) > 0) {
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
