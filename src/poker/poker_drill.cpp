#include "poker/poker_drill.h"

#include <algorithm>
#include <optional>
#include <string>

#include "poker/chart/chart_coach.h"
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

// Tries at dealing a hand of a chart line: the rarest lines come about once
// in a few thousand deals.
constexpr int kLineTries = 20000;

// A deal from a fresh deck that falls on the chart line (its English words),
// if one comes within the tries.
std::optional<PokerHand> FindHandOnLine(const PokerGame& game, int coinsBet, const std::string& line,
                                        const DrawOneOf& random) {
  const int deckSize = RulesOf(game.table.family).deckSize;
  const ChartPlacer chart(game, coinsBet);
  for (int tries = 0; tries < kLineTries; ++tries) {
    PokerHand hand{};
    for (int i = 0; i < 5; ++i) {
      do {
        hand[i] = random(deckSize);
      } while (std::find(hand.begin(), hand.begin() + i, hand[i]) != hand.begin() + i);
    }
    if (chart.Place(kEnglish, hand).words == line) return hand;
  }
  return std::nullopt;
}

}  // namespace

void DealDrill(Console& con, Session& session, const PokerGame& game, DealOrder& deal, int coinsBet) {
  con.Reseed();
  const auto random = [&con](int n) { return con.Random(n); };
  PokerHand hand{};
  RecordKeeper* record = RecordOf(session);
  const Mistake* mistake = record ? record->NextDrillMistake(RecordedMachine::Poker, coinsBet, PokerTableId(game)) : nullptr;
  const ChartLineFigures* line = record && mistake == nullptr ? record->NextDrillLine(PokerTableId(game)) : nullptr;
  std::optional<PokerHand> onLine;
  if (line != nullptr) onLine = FindHandOnLine(game, coinsBet, line->line, random);
  if (mistake != nullptr && DealsFrom(mistake->poker.dealt, RulesOf(game.table.family).deckSize)) {
    hand = mistake->poker.dealt;
  } else if (onLine) {
    record->DrillCloseCall();  // a chosen situation, as a close call is
    hand = *onLine;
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
