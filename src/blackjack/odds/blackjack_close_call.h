#pragma once
// Close calls for drills: first decisions whose best play beats every
// weaker play by less than 0.05 per coin, for the cards the player has not
// seen, found among starts drawn at random from a fresh deck.
#include <functional>

#include "blackjack/advice_tables.h"
#include "blackjack/odds/best_play.h"

namespace zelvaro {

inline constexpr double kBlackjackCloseCall = 0.05;

// By how much the best play beats the best of the weaker ones; infinity
// when every allowed play has the same value.
double BestPlayMargin(const PlayValues& values);

// The player's two cards and the dealer's up-card, deck numbers 1..52.
struct BlackjackStart {
  int first = 0;
  int second = 0;
  int up = 0;
};

// The first decision of a start from a fresh deck (or shoe of `decks`).
Decision FirstDecision(const BlackjackStart& start, int decks = 1);

// `random(n)` gives 1..n, each equally likely.
using DrawCardOf = std::function<int(int)>;

// A start drawn from a fresh shoe of `decks` decks.
BlackjackStart DrawStart(const DrawCardOf& random, int decks = 1);

// Starts drawn from a fresh deck until one is a close call (a blackjack in
// the player's hand is no decision and is drawn again).
BlackjackStart FindBlackjackCloseCall(const AdviceTables& advice, const DrawCardOf& random);
// The same from a fresh shoe of the rules, valued by them.
BlackjackStart FindBlackjackCloseCall(const BlackjackRules& rules, const DrawCardOf& random);

}  // namespace zelvaro
