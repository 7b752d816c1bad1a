#include "blackjack/advice_tables.h"

namespace zelvaro {

AdviceTables LoadAdviceTables(DataList& data) {
  AdviceTables t;
  for (int up = 1; up <= 13; ++up) {
    for (int total = 2; total <= 21; ++total) t.total[total][up] = data.ReadText().front();
  }
  for (int up = 1; up <= 13; ++up) {
    for (int second = 1; second <= 13; ++second) {
      for (int first = 1; first <= 13; ++first) t.twoCard[first][second][up] = data.ReadText().front();
    }
  }
  return t;
}

}  // namespace zelvaro
