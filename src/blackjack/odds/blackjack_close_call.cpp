#include "blackjack/odds/blackjack_close_call.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "blackjack/hand_total.h"
#include "cards/card.h"
#include "odds/tie_rule.h"

namespace zelvaro {
namespace {

int ValueOf(int number) { return CardValue(Card::FromNumber(number).rank); }

}  // namespace

BlackjackStart DrawStart(const DrawCardOf& random, int decks) {
  std::vector<int> deck(52 * decks + 1);
  for (std::size_t i = 1; i < deck.size(); ++i) deck[i] = static_cast<int>((i - 1) % 52 + 1);
  int n = 52 * decks;
  auto take = [&] {
    const int p = random(n);
    const int card = deck[p];
    deck[p] = deck[n--];
    return card;
  };
  BlackjackStart start;
  start.first = take();
  start.second = take();
  start.up = take();
  return start;
}

double BestPlayMargin(const PlayValues& values) {
  const double best = *values.Of(values.Best());
  double weaker = -std::numeric_limits<double>::infinity();
  for (const auto& v : values.value) {
    if (v && WorseThan(*v, best)) weaker = std::max(weaker, *v);
  }
  return best - weaker;
}

Decision FirstDecision(const BlackjackStart& s, int decks) {
  Decision d;
  d.unseen = CardCounts::FullShoe(decks);
  for (int card : {s.first, s.second, s.up}) d.unseen.Remove(ValueOf(card));
  d.upRank = Card::FromNumber(s.up).rank;
  d.hand = PlayerHand::Of(ValueOf(s.first)).With(ValueOf(s.second));
  d.kind = HandKind::Unsplit;
  d.canSplit = Card::FromNumber(s.first).rank == Card::FromNumber(s.second).rank;
  d.pairValue = ValueOf(s.first);
  d.canSurrender = true;  // where the rules have it
  return d;
}

BlackjackStart FindBlackjackCloseCall(const AdviceTables& /*advice*/, const DrawCardOf& random) {
  // The drill deals the classic machine's deck.
  return FindBlackjackCloseCall(ClassicRules(), random);
}

BlackjackStart FindBlackjackCloseCall(const BlackjackRules& rules, const DrawCardOf& random) {
  // A start's values depend only on the cards' values and whether the two
  // are a pair: worked out once each, they make later searches quick. A
  // search works out at most one start not yet known, once a close call is
  // known at all, so that no search waits for more than one evaluation;
  // the starts passed over meanwhile come up again in later searches.
  // Each rule set's close calls apart.
  static std::map<std::tuple<std::string, int, int, bool, int>, bool> closeCalls;
  static std::map<std::string, int> closeCallsKnown;
  int& knownHere = closeCallsKnown[rules.TableId()];
  bool evaluated = false;
  for (;;) {
    const BlackjackStart start = DrawStart(random, rules.decks);
    const Decision d = FirstDecision(start, rules.decks);
    if (d.hand.Total() == 21) continue;
    const int a = ValueOf(start.first), b = ValueOf(start.second);
    const auto key = std::make_tuple(rules.TableId(), std::min(a, b), std::max(a, b), d.canSplit, ValueOf(start.up));
    auto known = closeCalls.find(key);
    if (known == closeCalls.end()) {
      if (evaluated && knownHere > 0) continue;
      evaluated = true;
      const bool close = BestPlayMargin(ValuePlays(rules, d)) < kBlackjackCloseCall;
      knownHere += close;
      known = closeCalls.emplace(key, close).first;
    }
    if (known->second) return start;
  }
}

}  // namespace zelvaro
