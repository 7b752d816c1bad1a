#include "poker/poker_drill.h"

#include <algorithm>

#include "poker/odds/poker_close_call.h"
#include "record/record_keeper.h"

namespace zelvaro {

void DealDrill(Console& con, Session& session, const PokerGame& game, DealOrder& deal, int coinsBet) {
  con.Reseed();
  const auto random = [&con](int n) { return con.Random(n); };
  PokerHand hand{};
  RecordKeeper* record = RecordOf(session);
  if (const Mistake* mistake = record ? record->NextDrillMistake(RecordedMachine::Poker, coinsBet) : nullptr) {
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
