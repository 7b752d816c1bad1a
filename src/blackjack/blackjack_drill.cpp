#include "blackjack/blackjack_drill.h"

#include <algorithm>
#include <vector>

#include "blackjack/odds/blackjack_close_call.h"
#include "blackjack/hand_total.h"
#include "record/record_keeper.h"

namespace zelvaro {
namespace {

int ValueOf(int number) { return CardValue(Card::FromNumber(number).rank); }

bool CompletesBlackjack(int hole, int up) {
  const int a = ValueOf(hole), b = ValueOf(up);
  return (a == 1 && b == 10) || (a == 10 && b == 1);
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
    if (record) record->DrillCloseCall();
    const BlackjackStart start = FindBlackjackCloseCall(g.rules, random);
    player = {start.first, start.second};
    up = start.up;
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
