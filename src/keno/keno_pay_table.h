#pragma once
// Keno pays per coin by spots (1..10) and hits (0..spots), made from the pay
// list when the program is built.
#include <array>
#include <cstddef>
#include <span>

#include "keno/keno_pay_list.h"

namespace zelvaro {

struct KenoPayTable {
  std::array<std::array<int, 11>, 11> pay{};  // [spots][hits]; row 0 pays nothing
  constexpr int Pay(int spots, int hits) const {
    if (spots < 0 || spots > 10 || hits < 0 || hits > 10) return 0;
    return pay[spots][hits];
  }
};

// True for a list of exactly ten groups, the spot counts 1 to 10 in order,
// each followed by its n + 1 pays, none of them negative.
constexpr bool IsKenoPayList(std::span<const int> list) {
  std::size_t at = 0;
  for (int n = 1; n <= 10; ++n) {
    if (at >= list.size() || list[at] != n) return false;
    at += 1;
    for (int hits = 0; hits <= n; ++hits, ++at) {
      if (at >= list.size() || list[at] < 0) return false;
    }
  }
  return at == list.size();
}

// The table of a list that IsKenoPayList accepts.
constexpr KenoPayTable KenoPayTableOf(std::span<const int> list) {
  KenoPayTable table;
  std::size_t at = 0;
  for (int n = 1; n <= 10; ++n) {
    ++at;  // the spot count
    for (int hits = 0; hits <= n; ++hits) table.pay[n][hits] = list[at++];
  }
  return table;
}

static_assert(IsKenoPayList(kKenoPayList), "the keno pay list: ten groups, each its spot count and its pays");
inline constexpr KenoPayTable kKenoPayTable = KenoPayTableOf(kKenoPayList);

// The machine's table, as start-up loads it.
inline KenoPayTable LoadKenoPayTable() { return kKenoPayTable; }

}  // namespace zelvaro
