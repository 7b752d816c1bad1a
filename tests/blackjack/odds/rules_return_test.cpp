// The return of a round by a table's rules: the best play against published
// composition-dependent figures, the chart's play against rounds dealt and
// counted one by one.
#include <gtest/gtest.h>

#include <cstdlib>

#include "blackjack/odds/basic_chart.h"
#include "blackjack/odds/table_return.h"
#include "blackjack/rules_rounds.h"

namespace zelvaro {
namespace {

BlackjackRules Rules(const char* text) { return *ParseRules(text).rules; }

// Double on any two cards, double after a split, resplits to four hands,
// one card to each split ace, the dealer checks: published player's edges.
TEST(RulesReturn, BestPlayHoldsThePublishedEdges) {
  struct Case {
    int decks;
    bool h17;
    double edgePercent;
  };
  const Case cases[] = {{1, false, +0.1839}, {1, true, -0.0072}, {2, true, -0.3797}, {5, false, -0.3804}};
  for (const Case& c : cases) {
    BlackjackRules rules = Rules("six-deck,splits=3");
    rules.lateSurrender = false;
    rules.decks = c.decks;  // five decks: no preset, but the analysis takes any shoe
    rules.dealerHitsSoft17 = c.h17;
    const BasicChart chart = MakeBasicChart(rules);
    const TableReturn r = ComputeTableReturn(rules, ChartStrategy(chart, rules));
    EXPECT_NEAR(100 * r.best, c.edgePercent, 0.005) << c.decks << (c.h17 ? " h17" : " s17");
    EXPECT_LT(r.advisor, r.best);
  }
}

// The classic machine lets split aces be hit: its analysis values them so,
// and a pair of aces split is then worth more than with one card each.
TEST(RulesReturn, TheClassicSplitAcesMayBeHit) {
  CardCounts unseen = CardCounts::FullDeck();
  for (int v : {1, 1, 6}) unseen.Remove(v);
  BlackjackRules oneCard = ClassicRules();
  oneCard.hitSplitAces = false;
  PlayOdds classic(ClassicRules()), casino(oneCard);
  EXPECT_GT(classic.Split(unseen, 6, 1, Continuation::Best()), casino.Split(unseen, 6, 1, Continuation::Best()) + 0.01);
}

// Rounds played by the chart, by rules that use every path of the analysis:
// resplits, a double after a split, surrender, hit split aces, an unchecked
// dealer blackjack, 6:5. ZELVARO_SIMULATED_ROUNDS runs more.
TEST(RulesReturn, ChartReturnAgreesWithRoundsDealtOneByOne) {
  const char* more = std::getenv("ZELVARO_SIMULATED_ROUNDS");
  const std::int64_t rounds = more != nullptr ? std::atoll(more) : 1000000;
  for (const char* text : {"six-deck", "single-deck,das,splits=3,rsa,hsa", "six-to-five,nopeek,ls,double=10-11"}) {
    const BlackjackRules rules = Rules(text);
    const BasicChart chart = MakeBasicChart(rules);
    const TableReturn exact = ComputeTableReturn(rules, ChartStrategy(chart, rules));
    const testing::RulesTally tally = testing::PlayChartRounds(rules, chart, rounds, 20270104);
    const double se = tally.StandardError();
    EXPECT_NEAR(tally.Mean(), exact.advisor, 3 * se) << text << ": " << (tally.Mean() - exact.advisor) / se << " se";
    if (more != nullptr) {
      std::printf("%s: computed %+.4f%%, simulated %+.4f%% (se %.4f%%, %lld rounds)\n", text, 100 * exact.advisor,
                  100 * tally.Mean(), 100 * se, static_cast<long long>(rounds));
    }
  }
}

}  // namespace
}  // namespace zelvaro
