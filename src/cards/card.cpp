#include "cards/card.h"

#include <algorithm>
#include <numeric>

namespace zelvaro {

CardDescription DescribeCard(int n) {
  CardDescription d;
  d.suitCode = n > 39 ? kSpades : n > 26 ? kClubs : n > 13 ? kDiamonds : kHearts;
  d.suitSymbol = std::string(1, static_cast<char>(d.suitCode));
  d.rank = n;
  while (d.rank > 13) d.rank -= 13;
  switch (d.rank) {
    case 1: d.rankText = "A"; break;
    case 11: d.rankText = "J"; break;
    case 12: d.rankText = "Q"; break;
    case 13: d.rankText = "K"; break;
    default: d.rankText = std::to_string(d.rank);
  }
  return d;
}

void DealOrder::Describe(int position) {
  CardDescription d = DescribeCard(card[position]);
  rank[position] = d.rank;
  suitCode[position] = d.suitCode;
  rankText[position] = d.rankText;
  suitSymbol[position] = d.suitSymbol;
}

void ShuffleDeal(Console& con, DealOrder& deal, int count) {
  count = std::clamp(count, 0, kDeckSize);
  con.Reseed();
  std::array<int, kDeckSize + 1> deck{};
  std::iota(deck.begin(), deck.end(), 0);  // position i holds card i
  int n = kDeckSize;
  for (int k = 1; k <= count; ++k) {
    int p = con.Random(n);
    deal.card[k] = deck[p];
    deck[p] = deck[n];
    --n;
  }
  for (int k = 1; k <= count; ++k) deal.Describe(k);
}

}  // namespace zelvaro
