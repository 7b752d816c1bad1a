// Card counting practice: the Hi-Lo count, the decks left as players judge
// them, and the running count asked between rounds.
#include "blackjack/card_count.h"

#include <cstdio>

#include "blackjack/count_drill.h"

#include <gtest/gtest.h>

#include "blackjack/blackjack_rig.h"
#include "record/record_format.h"
#include "record/record_keeper.h"

namespace zelvaro::testing {
namespace {

TEST(CardCount, HiLoByRank) {
  const int expected[] = {0, -1, 1, 1, 1, 1, 1, 0, 0, 0, -1, -1, -1, -1};
  for (int rank = 1; rank <= 13; ++rank) EXPECT_EQ(HiLo(rank), expected[rank]) << rank;
  EXPECT_EQ(TrueCountText(5, 2.5), "+2.0");
  EXPECT_EQ(TrueCountText(-3, 2.0), "-1.5");
  EXPECT_EQ(TrueCountText(0, 0.5), "+0.0");
}

// With the warning the count is asked before every round; the answer is
// judged against the cards shown, the true count beside it.
TEST(CardCount, AskedBetweenRoundsAndJudged) {
  struct Case {
    std::vector<Key> answer;
    std::string shown;
    int right;
  };
  const Case cases[] = {
      {{'-', '2', keys::Enter}, "RIGHT -2  TRUE -2.0", 1},
      {{'2', keys::Enter}, "NO -2  TRUE -2.0", 0},
      {{keys::Enter}, "NO -2  TRUE -2.0", 0},
  };
  for (const Case& c : cases) {
    BlackjackRig b;
    b.rig.session.coach.on = b.rig.session.coach.warn = b.rig.session.coach.count = true;
    std::vector<Key> keys{'1', keys::Enter};  // 19 against the dealer's 17: a stand is best
    keys.insert(keys.end(), c.answer.begin(), c.answer.end());
    b.Play({Hearts(10), Spades(7), Hearts(9), Spades(13)}, keys);
    EXPECT_EQ(b.rig.Text(5, 50, Cells(c.shown)), c.shown);
    const MachineTally* tally = b.rig.session.coach.FindTally(kCountTableId);
    ASSERT_NE(tally, nullptr);
    EXPECT_EQ(tally->decisions.judged, 1);
    EXPECT_EQ(tally->decisions.best, c.right);
  }
}

// After a hit the classic advisor never doubles; where doubling is best
// for the cards left the coach says it is an index play, and counts it.
TEST(CardCount, AnIndexPlayIsToldWithTheTrueCountAndCountedApart) {
  BlackjackRig b;
  b.rig.session.coach.on = b.rig.session.coach.count = true;
  b.Play({Hearts(2), Spades(10), Hearts(3), Spades(6), Clubs(6), Clubs(10), Diamonds(10)}, {'1', '*', 'D'});
  EXPECT_EQ(b.rig.Text(6, 50, 17), "Index play, true ");
  const MachineTally* index = b.rig.session.coach.FindTally(IndexTableId(ClassicRules()));
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(index->decisions.judged, 1);
  EXPECT_EQ(index->decisions.best, 1);
  // The deviation too: hard 11 against the 6 up, the chart's hit, the best double.
  const MachineTally* deviation = b.rig.session.coach.FindTally("count-index.h11.6.h.d");
  ASSERT_NE(deviation, nullptr);
  EXPECT_EQ(deviation->decisions.judged, 1);
  EXPECT_EQ(deviation->decisions.best, 1);
  EXPECT_EQ(IndexTableId(ClassicRules()), "count-index");
  EXPECT_EQ(IndexTableId(*ParseRules("six-deck").rules), "count-index:six-deck");
}

// A deviation's id names the hand's row, the up card's value, the chart's
// play and the best one, and the rules.
TEST(CardCount, ADeviationsTableIdNamesItsRowAndUpCard) {
  const BlackjackRules sixDeck = *ParseRules("six-deck").rules;
  const auto decision = [](PlayerHand hand, int upRank, bool canSplit = false, int pairValue = 0) {
    Decision d;
    d.hand = hand;
    d.upRank = upRank;
    d.canSplit = canSplit;
    d.pairValue = pairValue;
    return d;
  };
  const struct {
    Decision decision;
    char chart, best;
    const char* id;
  } cases[] = {
      {decision(PlayerHand::Of(10).With(6), 13), 'S', 'H', "count-index.h16.10.s.h:six-deck"},
      {decision(PlayerHand::Of(1).With(7), 1), 'S', 'D', "count-index.s18.a.s.d:six-deck"},
      {decision(PlayerHand::Of(1).With(1), 10, true, 1), 'P', 'H', "count-index.pa.10.p.h:six-deck"},
      {decision(PlayerHand::Of(1).With(1), 10), 'H', 'D', "count-index.s12.10.h.d:six-deck"},  // split no more
      {decision(PlayerHand::Of(8).With(8), 11, true, 8), 'P', 'R', "count-index.p8.10.p.r:six-deck"},
  };
  for (const auto& c : cases) EXPECT_EQ(DeviationTableId(sixDeck, c.decision, c.chart, c.best), c.id);
  EXPECT_EQ(DeviationTableId(ClassicRules(), cases[0].decision, 'S', 'H'), "count-index.h16.10.s.h");
}

// Without counting practice nothing is asked.
TEST(CardCount, NotAskedWithoutIt) {
  BlackjackRig b;
  b.rig.session.coach.on = b.rig.session.coach.warn = true;
  b.Play({Hearts(10), Spades(7), Hearts(9), Spades(13)}, {'1', keys::Enter});
  EXPECT_EQ(b.rig.session.coach.FindTally(kCountTableId), nullptr);
  EXPECT_NE(b.rig.Text(5, 50, 5), "Runni");
}

}  // namespace
}  // namespace zelvaro::testing

namespace zelvaro::testing {
namespace {

// The drill deals the deck but a few cards at the pace, which + and -
// change while it runs; the count is then asked and timed.
TEST(CountDrill, DealsAtThePaceAndJudgesTheCountTimed) {
  BlackjackRig b;
  b.rig.session.coach.on = b.rig.session.coach.countDrill = true;
  std::vector<int> deck;
  for (int n = 1; n <= 52; ++n) deck.push_back(n);
  b.rig.random.StackDeal(deck);  // hearts A-K, diamonds, clubs, spades
  b.rig.keys.PressAt(b.rig.clock.now + 2500, '+');
  b.rig.keys.PressAt(b.rig.clock.now + 2600, '+');
  b.rig.keys.Press('5');  // the answer, when it is asked
  b.rig.keys.Press(keys::Enter);
  b.rig.keys.Press(keys::Esc);
  RecordKeeper keeper(b.rig.files, "2027-01-04", "s", "record");
  b.rig.session.coach.record = &keeper;
  b.Run();
  const MachineTally* tally = b.rig.session.coach.FindTally(kCountDrillTableId);
  ASSERT_NE(tally, nullptr);
  EXPECT_EQ(tally->decisions.judged, 1);
  // The cards held back are the last spades: the count of the cards dealt,
  // as the status shows their number, judges the answer 5.
  int dealt = 0;
  ASSERT_EQ(std::sscanf(b.rig.Text(17, 1, 80).c_str(), " %*d / %d", &dealt), 1);
  int count = 0;
  for (int n = 1; n <= dealt; ++n) count += HiLo((n - 1) % 13 + 1);
  char expected[32];
  std::snprintf(expected, sizeof expected, "%s %+d", count == 5 ? "RIGHT" : "NO", count);
  EXPECT_EQ(b.rig.Text(20, 28, static_cast<int>(std::string(expected).size())), expected);
  EXPECT_EQ(tally->decisions.best, count == 5 ? 1 : 0);
  EXPECT_GE(dealt, 42);
  EXPECT_LE(dealt, 51);
  // Two cards at a second, then 0.64 s each: the time is the virtual clock's.
  EXPECT_NEAR(tally->decisions.coinsCost, 2 + 0.64 * (dealt - 2), 0.7);
  EXPECT_NE(b.rig.Text(17, 1, 80).find("0.64 s"), std::string::npos) << b.rig.Text(17, 1, 80);
  // Saved as it ends: the result, the cards and the seconds a deck.
  const std::optional<Record> saved = ParseRecord(b.rig.files.files.at("record"));
  ASSERT_TRUE(saved);
  const MachineFigures drill = FiguresFor(saved->lifetime, kCountDrillTableId);
  EXPECT_EQ(drill.judged, 1);
  EXPECT_EQ(drill.coinsBet, dealt);
  ASSERT_TRUE(saved->drillTimes);
  EXPECT_NEAR(saved->drillTimes->last, tally->decisions.coinsCost * 52 / dealt, 0.005);
  EXPECT_EQ(saved->drillTimes->best, saved->drillTimes->last);
}

}  // namespace
}  // namespace zelvaro::testing
