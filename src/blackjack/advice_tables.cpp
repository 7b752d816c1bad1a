#include "blackjack/advice_tables.h"

namespace zelvaro {
namespace {

// One code; a list that ran short reads as stand rather than past its end.
char ReadCode(DataList& data) {
  std::string_view code = data.ReadText();
  return code.empty() ? 'S' : code.front();
}

}  // namespace

AdviceTables LoadAdviceTables(DataList& data) {
  AdviceTables t;
  for (int up = 1; up <= 13; ++up) {
    for (int total = 2; total <= 21; ++total) t.total[total][up] = ReadCode(data);
  }
  for (int up = 1; up <= 13; ++up) {
    for (int second = 1; second <= 13; ++second) {
      for (int first = 1; first <= 13; ++first) t.twoCard[first][second][up] = ReadCode(data);
    }
  }
  return t;
}

}  // namespace zelvaro
