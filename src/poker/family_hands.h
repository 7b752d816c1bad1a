#pragma once
// The hands of every family: which line of its pay table five cards make.
// A hand's line depends only on its ranks and on whether its natural (not
// wild) cards share one suit, so the analysis values ranks and that one fact.
#include <array>

#include "poker/poker_game.h"
#include "shell/types.h"

namespace zelvaro {

constexpr bool IsWild(PokerFamily family, int rank) {
  return (family == PokerFamily::kDeuces && rank == 2) || (family == PokerFamily::kJoker && rank == kJokerRank);
}

// The line (0-based, in the family's order) of five cards of ranks 1..13 or
// kJokerRank, in any order; kNoPayLine when they pay nothing. `suited`: the
// natural cards all have one suit.
int LineOfRanks(PokerFamily family, const std::array<int, 5>& ranks, bool suited);

// The same for five cards; a joker is a card of rank kJokerRank.
int LineOfCards(PokerFamily family, const std::array<Card, 5>& cards);

}  // namespace zelvaro
