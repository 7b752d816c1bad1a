#pragma once
// The play advisor's two tables of one-letter codes (H, S, D, P), made from
// the strategy codes when the program is built.
#include <array>

#include "blackjack/strategy_codes.h"

namespace zelvaro {

struct AdviceTables {
  // [total 0..21][up-card rank 0..13]; totals 2..21 and ranks 1..13 are filled.
  std::array<std::array<char, 14>, 22> total{};
  // [first card rank][second card rank][up-card rank], ranks 1..13.
  std::array<std::array<std::array<char, 14>, 14>, 14> twoCard{};
};

constexpr AdviceTables AdviceTablesOf(const std::array<std::string_view, 13>& totalRows,
                                      const std::array<std::array<std::string_view, 13>, 13>& twoCardRows) {
  AdviceTables t;
  for (int up = 1; up <= 13; ++up) {
    for (int total = 2; total <= 21; ++total) t.total[total][up] = totalRows[up - 1][total - 2];
    for (int second = 1; second <= 13; ++second) {
      for (int first = 1; first <= 13; ++first) t.twoCard[first][second][up] = twoCardRows[up - 1][second - 1][first - 1];
    }
  }
  return t;
}

inline constexpr AdviceTables kAdviceTables = AdviceTablesOf(kTotalRows, kTwoCardRows);

// The advisor's tables, as start-up loads them.
inline AdviceTables LoadAdviceTables() { return kAdviceTables; }

}  // namespace zelvaro
