#pragma once
// The play advisor's two tables of one-letter codes (H, S, D, P), read once
// at start-up from the built-in data list after the keno pay list.
#include <array>

#include "shell/data_list.h"

namespace zelvaro {

struct AdviceTables {
  // [total 0..21][up-card rank 0..13]; totals 2..21 and ranks 1..13 are filled.
  std::array<std::array<char, 14>, 22> total{};
  // [first card rank][second card rank][up-card rank], ranks 1..13.
  std::array<std::array<std::array<char, 14>, 14>, 14> twoCard{};
};

AdviceTables LoadAdviceTables(DataList& data);

}  // namespace zelvaro
