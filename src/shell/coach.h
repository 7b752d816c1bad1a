#pragma once
// The coach of --coach: whether it is on, and what it keeps of the session
// for the summary printed when the game ends.
#include <cstdint>

namespace zelvaro {

// What was played at one machine.
struct MachineTally {
  int rounds = 0;
  std::int64_t coinsBet = 0;
  std::int64_t coinsWon = 0;  // everything paid, the returned bets included
  void Bet(int coins) {
    ++rounds;
    coinsBet += coins;
  }
};

// How the player's video-poker holds compared with the best ones.
struct PokerHoldTally {
  int judged = 0;           // hands completed
  int best = 0;             // holds as good as the best one
  double coinsCost = 0;     // expected coins the other holds cost
};

// How the player's blackjack decisions (hit, stand, double down, split)
// compared with the best play for the cards left.
struct BlackjackPlayTally {
  int judged = 0;
  int best = 0;
  double coinsCost = 0;  // expected coins the other decisions cost
};

struct CoachTally {
  MachineTally poker;
  PokerHoldTally pokerHolds;
  MachineTally keno;
  MachineTally blackjack;
  BlackjackPlayTally blackjackPlays;
};

struct Coach {
  bool on = false;
  CoachTally tally;
};

}  // namespace zelvaro
