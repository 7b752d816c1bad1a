#include "blackjack/odds/blackjack_close_call.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <tuple>

#include "blackjack/hand_total.h"
#include "cards/card.h"
#include "odds/tie_rule.h"

namespace zelvaro {
namespace {


int ValueOf(int number) { return CardValue(Card::FromNumber(number).rank); }

BlackjackStart DealStart(const DrawCardOf& random) {
  std::array<int, 53> deck{};
  std::iota(deck.begin(), deck.end(), 0);
  int n = 52;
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

}  // namespace

double BestPlayMargin(const PlayValues& values) {
  const double best = *values.Of(values.Best());
  double weaker = -std::numeric_limits<double>::infinity();
  for (const auto& v : values.value) {
    if (v && WorseThan(*v, best)) weaker = std::max(weaker, *v);
  }
  return best - weaker;
}

Decision FirstDecision(const BlackjackStart& s) {
  Decision d;
  d.unseen = CardCounts::FullDeck();
  for (int card : {s.first, s.second, s.up}) d.unseen.Remove(ValueOf(card));
  d.upRank = Card::FromNumber(s.up).rank;
  d.hand = PlayerHand::Of(ValueOf(s.first)).With(ValueOf(s.second));
  d.kind = HandKind::Unsplit;
  d.canSplit = Card::FromNumber(s.first).rank == Card::FromNumber(s.second).rank;
  d.pairValue = ValueOf(s.first);
  return d;
}

BlackjackStart FindBlackjackCloseCall(const AdviceTables& /*advice*/, const DrawCardOf& random) {
  // A start's values depend only on the cards' values and whether the two
  // are a pair: worked out once each, they make later searches quick. A
  // search works out at most one start not yet known, once a close call is
  // known at all, so that no search waits for more than one evaluation;
  // the starts passed over meanwhile come up again in later searches.
  static std::map<std::tuple<int, int, bool, int>, bool> closeCalls;
  static int closeCallsKnown = 0;
  bool evaluated = false;
  for (;;) {
    const BlackjackStart start = DealStart(random);
    const Decision d = FirstDecision(start);
    if (d.hand.Total() == 21) continue;
    const int a = ValueOf(start.first), b = ValueOf(start.second);
    const auto key = std::make_tuple(std::min(a, b), std::max(a, b), d.canSplit, ValueOf(start.up));
    auto known = closeCalls.find(key);
    if (known == closeCalls.end()) {
      if (evaluated && closeCallsKnown > 0) continue;
      evaluated = true;
      // The drill deals the classic machine's deck.
      const bool close = BestPlayMargin(ValuePlays(ClassicRules(), d)) < kBlackjackCloseCall;
      closeCallsKnown += close;
      known = closeCalls.emplace(key, close).first;
    }
    if (known->second) return start;
  }
}

}  // namespace zelvaro
