#pragma once
// The coach of --coach: whether it is on, and what it keeps of the session
// for the summary printed when the game ends.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace zelvaro {

class RecordKeeper;

// A decision that costs less than this per coin bet is a minor error, one
// a trainer lets pass: the warning waits for dearer ones, the summary counts
// minor errors apart. An exact tie is no error at all.
inline constexpr double kDefaultWarnAbove = 0.005;

// How the player's decisions (poker holds, blackjack plays) compared with
// the best ones.
struct DecisionTally {
  int judged = 0;
  int best = 0;          // decisions as good as the best one
  double coinsCost = 0;  // expected coins the other decisions cost
  int minor = 0;         // of the others, those below the warning's threshold
  double minorCost = 0;  // and what they cost, in coinsCost too

  // Counts a decision worse than the best by costPerCoin on a bet of coins.
  void Err(double costPerCoin, int coins, double warnAbove) {
    coinsCost += costPerCoin * coins;
    if (costPerCoin < warnAbove) {
      ++minor;
      minorCost += costPerCoin * coins;
    }
  }
};

// What was played at one machine.
struct MachineTally {
  int rounds = 0;
  std::int64_t coinsBet = 0;
  std::int64_t coinsWon = 0;  // everything paid, the returned bets included
  DecisionTally decisions;
  void Bet(int coins) {
    ++rounds;
    coinsBet += coins;
  }
};

struct Coach {
  bool on = false;
  bool warn = false;  // a play worse than the best is shown before it is made
  bool drill = false;  // chosen situations, a balance never loaded or stored
  // The warning stops a play only when it costs at least this per coin.
  double warnAbove = kDefaultWarnAbove;
  bool lesson = false;  // a weaker poker hold is not drawn: the player looks again

  bool Major(double costPerCoin) const { return costPerCoin >= warnAbove; }
  bool count = false;  // card counting practice at the blackjack table
  bool countDrill = false;  // the blackjack table deals count drills instead of rounds
  // By the id each machine registers with; a machine not played has none.
  std::map<std::string, MachineTally, std::less<>> tallies;

  MachineTally& TallyOf(std::string_view machine) {
    auto found = tallies.find(machine);
    return found != tallies.end() ? found->second : tallies[std::string(machine)];
  }
  const MachineTally* FindTally(std::string_view machine) const {
    auto found = tallies.find(machine);
    return found != tallies.end() ? &found->second : nullptr;
  }
  // A machine's tallies at all its tables added up: "poker" and
  // "poker:jacks-9-6", say.
  MachineTally TotalOf(std::string_view machine) const {
    MachineTally total;
    for (const auto& [table, t] : tallies) {
      if (table != machine && !(table.size() > machine.size() && table.compare(0, machine.size(), machine) == 0 &&
                                table[machine.size()] == ':')) {
        continue;
      }
      total.rounds += t.rounds;
      total.coinsBet += t.coinsBet;
      total.coinsWon += t.coinsWon;
      total.decisions.judged += t.decisions.judged;
      total.decisions.best += t.decisions.best;
      total.decisions.coinsCost += t.decisions.coinsCost;
      total.decisions.minor += t.decisions.minor;
      total.decisions.minorCost += t.decisions.minorCost;
    }
    return total;
  }
  RecordKeeper* record = nullptr;  // the record kept across sessions, if any
};

}  // namespace zelvaro
