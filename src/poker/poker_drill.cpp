#include "poker/poker_drill.h"

#include <algorithm>

#include "poker/odds/poker_close_call.h"
#include "poker/poker_machine.h"
#include "record/record_keeper.h"

namespace zelvaro {
namespace {

// Five different cards of a deck of the size: a record edited by hand could
// hold others.
bool DealsFrom(const PokerHand& hand, int deckSize) {
  for (int i = 0; i < 5; ++i) {
    if (hand[i] < 1 || hand[i] > deckSize || std::find(hand.begin(), hand.begin() + i, hand[i]) != hand.begin() + i) {
      return false;
    }
  }
  return true;
}

}  // namespace

void DealDrill(Console& con, Session& session, const PokerGame& game, DealOrder& deal, int coinsBet) {
  con.Reseed();
  const auto random = [&con](int n) { return con.Random(n); };
  PokerHand hand{};
  RecordKeeper* record = RecordOf(session);
  const Mistake* mistake = record ? record->NextDrillMistake(RecordedMachine::Poker, coinsBet, PokerTableId(game)) : nullptr;
  if (mistake != nullptr && DealsFrom(mistake->poker.dealt, RulesOf(game.table.family).deckSize)) {
    hand = mistake->poker.dealt;
  } else {
    if (record) record->DrillCloseCall();
    hand = FindPokerCloseCall(game.table, coinsBet, random);
  }
  const int deckSize = RulesOf(game.table.family).deckSize;
  std::array<int, kJokerNumber> rest{};
  int n = 0;
  for (int card = 1; card <= deckSize; ++card) {
    if (std::find(hand.begin(), hand.end(), card) == hand.end()) rest[n++] = card;
  }
  for (int p = 1; p <= kDeckSize; ++p) {
    if (p <= 5) {
      deal.card[p] = Card::FromNumber(hand[p - 1]);
      continue;
    }
    const int k = random(n) - 1;  // drawn without replacement from the rest
    deal.card[p] = Card::FromNumber(rest[k]);
    rest[k] = rest[--n];
  }
}

}  // namespace zelvaro
