#pragma once
// The play advisor on the space bar: the recommended play for the hand in
// play against the dealer's face-up card.
#include <string_view>

#include "blackjack/advice_tables.h"
#include "blackjack/blackjack_state.h"

namespace zelvaro {

// 'H', 'S', 'D' or 'P' for a hand of two cards (by rank) against the up-card.
char TwoCardAdvice(const AdviceTables& tables, int firstRank, int secondRank, int upRank);
// 'H' or 'S' for a hand's total against the up-card.
char TotalAdvice(const AdviceTables& tables, int total, int upRank);
std::string_view AdviceWord(const Session& session, char code);

// What the advisor says for the hand in play: the classic tables, or the
// chart made for the rules.
char AdvisedCode(const BlackjackGame& game);

// Shows the advice at row 5, column 50 until a key is pressed; the key only
// dismisses it.
void ShowAdvice(BlackjackGame& game);

}  // namespace zelvaro
