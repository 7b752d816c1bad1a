#pragma once
// A card is a number 1..52: hearts, diamonds, clubs, spades in blocks of
// thirteen, ace low. The deal order holds the drawn cards with their
// descriptions side by side.
#include <array>
#include <string>

#include "shell/console.h"

namespace zelvaro {

inline constexpr int kDeckSize = 52;
inline constexpr int kHearts = 3, kDiamonds = 4, kClubs = 5, kSpades = 6;

struct CardDescription {
  int rank = 0;        // 1 ace .. 13 king
  int suitCode = 0;    // 3..6, also the code-page-437 code of its symbol
  std::string rankText;    // "A", "2".."10", "J", "Q", "K"
  std::string suitSymbol;  // one character
};

CardDescription DescribeCard(int cardNumber);
inline bool IsRedSuit(int suitCode) { return suitCode == kHearts || suitCode == kDiamonds; }

// Positions 1..52 of the drawn cards. The ranks and suit codes are separate
// arrays: poker valuation sorts them independently.
struct DealOrder {
  std::array<int, kDeckSize + 1> card{};
  std::array<int, kDeckSize + 1> rank{};
  std::array<int, kDeckSize + 1> suitCode{};
  std::array<std::string, kDeckSize + 1> rankText;
  std::array<std::string, kDeckSize + 1> suitSymbol;

  // Describes the card now at a position into that position.
  void Describe(int position);
  CardDescription At(int position) const {
    return {rank[position], suitCode[position], rankText[position], suitSymbol[position]};
  }
};

// Reseeds from the clock, then draws count cards (1..52) from a fresh deck
// without replacement into positions 1..count and describes them.
void ShuffleDeal(Console& con, DealOrder& deal, int count);

}  // namespace zelvaro
