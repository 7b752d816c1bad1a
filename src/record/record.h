#pragma once
// The player's record, kept from session to session: each machine's
// lifetime figures, the last session's, and the latest mistakes, each with
// what it takes to deal it again.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace zelvaro {

enum class RecordedMachine : int { Poker = 0, Keno = 1, Blackjack = 2 };
inline constexpr int kRecordedMachines = 3;
inline constexpr std::size_t kKeptMistakes = 1000;
// A mistake played right this many times running is no longer drilled.
inline constexpr int kDrilledOut = 2;

// Rounds and coins of a machine; decisions (poker holds, blackjack plays)
// judged, how many were best, and the expected coins the others cost.
struct MachineFigures {
  std::int64_t rounds = 0;
  std::int64_t coinsBet = 0;
  std::int64_t coinsWon = 0;
  std::int64_t judged = 0;
  std::int64_t best = 0;
  double coinsCost = 0;

  MachineFigures& operator+=(const MachineFigures& other);
  bool operator==(const MachineFigures&) const = default;
};

// Cards are deck numbers 1..52; holds are masks of the positions discarded.
struct PokerMistake {
  std::array<int, 5> dealt{};
  int coins = 0;
  unsigned taken = 0;
  unsigned best = 0;
  bool operator==(const PokerMistake&) const = default;
};

// Plays are the advisor's letters: H hit, S stand, D double down, P split.
struct BlackjackMistake {
  std::vector<int> player;  // the hand in play, in the order dealt
  int upCard = 0;
  std::vector<int> seen;  // every other card shown since the shuffle
  int coins = 0;
  char taken = 'S';
  char best = 'H';
  bool splitHand = false;  // a hand of a split pair (not dealt again in drills)
  bool operator==(const BlackjackMistake&) const = default;
};

struct Mistake {
  RecordedMachine machine = RecordedMachine::Poker;
  PokerMistake poker;          // when machine is Poker
  BlackjackMistake blackjack;  // when machine is Blackjack
  double cost = 0;             // expected coins
  std::string date;            // YYYY-MM-DD
  int rightInARow = 0;         // drills played right since it was made
  bool operator==(const Mistake&) const = default;
};

struct Record {
  int language = 0;  // the session's language code, last played
  std::array<MachineFigures, kRecordedMachines> lifetime{};
  std::array<MachineFigures, kRecordedMachines> lastSession{};
  std::deque<Mistake> mistakes;  // oldest first, at most kKeptMistakes

  void AddMistake(Mistake mistake);
  bool operator==(const Record&) const = default;
};

// The machines' ids as they register them, which name them in the file too.
constexpr std::string_view RecordedMachineId(RecordedMachine m) {
  constexpr std::string_view kIds[] = {"poker", "keno", "blackjack"};
  return kIds[static_cast<int>(m)];
}

inline MachineFigures& FiguresOf(std::array<MachineFigures, kRecordedMachines>& all, RecordedMachine m) {
  return all[static_cast<int>(m)];
}
inline const MachineFigures& FiguresOf(const std::array<MachineFigures, kRecordedMachines>& all,
                                       RecordedMachine m) {
  return all[static_cast<int>(m)];
}

}  // namespace zelvaro
