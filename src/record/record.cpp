/*
 * Adds machine figures together field by field and appends mistakes to the record, dropping the
 * oldest once more than kKeptMistakes are held.
 */
#include "record/record.h"

namespace zelvaro {

MachineFigures& MachineFigures::operator+=(const MachineFigures& o) {
  rounds += o.rounds;
  coinsBet += o.coinsBet;
  coinsWon += o.coinsWon;
  judged += o.judged;
  best += o.best;
  coinsCost += o.coinsCost;
  return *this;
}

void Record::AddMistake(Mistake mistake) {
  mistakes.push_back(std::move(mistake));
  while (mistakes.size() > kKeptMistakes) mistakes.pop_front();
}

}  // namespace zelvaro
