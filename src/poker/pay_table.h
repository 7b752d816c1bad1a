#pragma once
// The nine paying hands, best first, with their pays per coin bet.
#include <array>
#include <string_view>

#include "poker/poker_game.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

enum PayLineIndex : int {
  kRoyalFlush,
  kStraightFlush,
  kFourOfAKind,
  kFullHouse,
  kFlush,
  kStraight,
  kThreeOfAKind,
  kTwoPair,
  kJacksOrBetter,
  kPayLineCount
};

struct PayLine {
  std::string_view english;  // 18 characters, "= " included
  std::string_view spanish;  // 27 characters
  int perCoin;
};

inline constexpr std::array<PayLine, kPayLineCount> kPayLines{{
    {"ROYAL FLUSH     = ", "JUEGO SEGIDO A LA MANO   = ", 250},
    {"STRAIGHT FLUSH  = ", "JUEGO DERECHO            = ", 50},
    {"FOUR OF A KIND  = ", "CUATRO DE LA MISMA CLASE = ", 25},
    {"FULL HOUSE      = ", "CASA LLENA               = ", 9},
    {"FLUSH           = ", "FLUX                     = ", 6},
    {"STRAIGHT        = ", "DERECHO                  = ", 4},
    {"THREE OF A KIND = ", "TRES DE LA MISMA CLASE   = ", 3},
    {"TWO PAIR        = ", "DOS PARES                = ", 2},
    {"JACKS OR BETTER = ", "SOTA O MEJOR             = ", 1},
}};


// The royal flush pays a bonus on the full bet.
inline constexpr int kRoyalFlushFullBet = 600;

// The pay per coin of a line at a bet of 1..5 coins.
constexpr int PayPerCoin(int line, int coinsBet) {
  if (line == kRoyalFlush && coinsBet == kMaxCoins) return kRoyalFlushFullBet;
  return kPayLines[line].perCoin;
}

// Every line rewritten in place with fixed widths, in bright cyan on blue.
void ShowPayTable(Console& con, const Session& session, int coinsBet);
// The same for any game: the classic machine's box as above; any other
// game's lines three to a row, from row 19 down, in both languages alike.
void ShowPayTable(Console& con, const Session& session, const PokerGame& game, int coinsBet);

}  // namespace zelvaro
