#include "blackjack/blackjack_drill.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "blackjack/chart_cell.h"
#include "blackjack/odds/blackjack_close_call.h"
#include "blackjack/hand_total.h"
#include "record/record_keeper.h"

namespace zelvaro {
namespace {

int ValueOf(int number) { return CardValue(Card::FromNumber(number).rank); }

// CardValue gives an ace as 1, so a blackjack is a 1 with a 10, either way round.
bool CompletesBlackjack(int hole, int up) {
  const int a = ValueOf(hole), b = ValueOf(up);
  return (a == 1 && b == 10) || (a == 10 && b == 1);
}

// The cell a start's first decision falls in; none for a blackjack, which
// is no decision.
std::optional<std::string> CellOf(const BlackjackStart& start, int decks) {
  const Decision d = FirstDecision(start, decks);
  if (d.hand.Total() == 21) return std::nullopt;
  return ChartCellOf(d);
}

// Whether some first decision falls in the cell: a record may name one only
// a split hand reaches, or one edited by hand. The cell hangs on the ranks
// alone, so one suit's cards stand for all.
bool FirstDecisionCanFallIn(const std::string& cell) {
  for (int a = 1; a <= 13; ++a) {
    for (int b = 1; b <= 13; ++b) {
      for (int up = 1; up <= 13; ++up) {
        if (CellOf({a, b, up}, 1) == cell) return true;
      }
    }
  }
  return false;
}

// A start from a fresh shoe of the rules whose first decision falls in the
// cell, as likely as the shoe makes each; none when no start does.
std::optional<BlackjackStart> FindStartInCell(const BlackjackRules& rules, const std::string& cell,
                                              const DrawCardOf& random) {
  if (!FirstDecisionCanFallIn(cell)) return std::nullopt;
  for (;;) {  // the rarest cells come about once in a few thousand starts
    const BlackjackStart start = DrawStart(random, rules.decks);
    if (CellOf(start, rules.decks) == cell) return start;
  }
}

// After the mistakes, a start in the worst played chart cell left; the
// cells no first decision falls in are passed over.
std::optional<BlackjackStart> NextDrillCellStart(RecordKeeper& record, const BlackjackRules& rules,
                                                 const DrawCardOf& random) {
  while (const ChartLineFigures* cell = record.NextDrillLine(rules.TableId())) {
    if (auto start = FindStartInCell(rules, cell->line, random)) return start;
  }
  return std::nullopt;
}

}  // namespace

void ArrangeDrillShoe(BlackjackGame& g) {
  g.con.Reseed();
  const auto random = [&g](int n) { return g.con.Random(n); };
  std::vector<int> seen, player;
  int up = 0;
  RecordKeeper* record = RecordOf(g.session);
  const std::string_view table = g.rules.IsClassic() ? std::string_view{} : std::string_view(g.rules.TableId());
  if (const Mistake* m = record ? record->NextDrillMistake(RecordedMachine::Blackjack, g.round.coinsBet, table)
                                : nullptr) {
    seen = m->blackjack.seen;
    player = m->blackjack.player;
    up = m->blackjack.upCard;
  } else {
    if (record) record->DrillCloseCall();  // a cell's start is a chosen situation, as a close call is
    std::optional<BlackjackStart> start = record ? NextDrillCellStart(*record, g.rules, random) : std::nullopt;
    if (!start) start = FindBlackjackCloseCall(g.rules, random);
    player = {start->first, start->second};
    up = start->up;
  }
  // Every card of the shoe's decks but those the round has placed.
  std::vector<int> left(kDeckSize + 1, g.rules.decks);
  for (int card : seen) --left[card];
  for (int card : player) --left[card];
  --left[up];
  std::vector<int> rest;
  for (int card = 1; card <= kDeckSize; ++card) {
    for (int k = 0; k < left[card]; ++k) rest.push_back(card);
  }
  std::vector<int> holes;
  for (int card : rest) {
    if (!CompletesBlackjack(card, up)) holes.push_back(card);
  }
  const int hole = holes.empty() ? rest.front() : holes[random(static_cast<int>(holes.size())) - 1];
  rest.erase(std::find(rest.begin(), rest.end(), hole));

  std::vector<int> order = seen;
  order.insert(order.end(), {player[0], hole, player[1], up});
  order.insert(order.end(), player.begin() + 2, player.end());
  while (!rest.empty()) {  // the rest drawn without replacement
    const int k = random(static_cast<int>(rest.size())) - 1;
    order.push_back(rest[k]);
    rest[k] = rest.back();
    rest.pop_back();
  }
  const int size = g.rules.ShoeCards();
  g.shoe.card.resize(size + 1);
  for (int p = 1; p <= size && p <= static_cast<int>(order.size()); ++p) g.shoe.card[p] = Card::FromNumber(order[p - 1]);
  g.nextCard = static_cast<int>(seen.size()) + 1;
}

}  // namespace zelvaro
