// Drills on the scripted console: a recorded mistake is dealt again until
// it is played right twice running, then close calls; no credits are
// loaded or stored, and the machines' lifetime figures stay as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>
#include <string>

#include "blackjack/odds/basic_chart.h"
#include "blackjack/odds/blackjack_close_call.h"
#include "poker/chart/chart_coach.h"
#include "poker/odds/poker_chart_game.h"
#include "poker/play_poker.h"
#include "poker/poker_coach.h"
#include "poker/poker_drill.h"
#include "poker/odds/poker_close_call.h"
#include "record/record_format.h"
#include "record/record_keeper.h"
#include "support/deck_numbers.h"
#include "support/test_rig.h"
#include "blackjack/blackjack_rig.h"

namespace zelvaro {
namespace {

using namespace testing::deck;
using testing::BlackjackRig;
using testing::ScriptExhausted;
using testing::TestRig;

// A drill session on the rig with a record holding the given mistakes.
struct DrillRig {
  explicit DrillRig(TestRig& rig, std::deque<Mistake> mistakes) : rig(rig) {
    Record record;
    record.lifetime[RecordedMachine::Poker].rounds = 5;
    record.mistakes = std::move(mistakes);
    rig.files.files["record"] = FormatRecord(record);
    keeper.emplace(rig.files, "2026-12-25", "s", "record");
    keeper->SetDrill(true);
    rig.session.coach.on = rig.session.coach.drill = true;
    rig.session.coach.record = &*keeper;
  }
  Record Saved() const { return *ParseRecord(rig.files.files.at("record")); }
  TestRig& rig;
  std::optional<RecordKeeper> keeper;
};

void PlayPokerUntilTheScriptEnds(TestRig& rig, const std::string& keys) {
  rig.keys.Type(keys);
  try {
    PlayPoker(rig.con, rig.session);
  } catch (const ScriptExhausted&) {
  }
}

Mistake PokerMistake(const PokerHand& dealt, unsigned taken, unsigned best) {
  Mistake m;
  m.machine = RecordedMachine::Poker;
  m.poker = {dealt, 2, taken, best};
  m.cost = 0.5;
  m.date = "2026-12-20";
  return m;
}

TEST(Drill, APokerMistakeIsDealtAgainUntilPlayedRightTwiceThenACloseCall) {
  TestRig rig;
  // Two jacks: discarding them (1 2) was the mistake; 3 4 5 the best.
  DrillRig drill(rig, {PokerMistake({H(11), D(11), C(3), S(7), H(9)}, 0b00011, 0b11100)});
  PlayPokerUntilTheScriptEnds(rig, "212*");  // wrong again: no load question first
  EXPECT_NE(rig.Row(15).find("Best: keep J♥ J♦, 1.5365; yours "), std::string::npos) << rig.Row(15);
  EXPECT_EQ(drill.Saved().mistakes.size(), 1u);  // not recorded twice
  EXPECT_EQ(drill.Saved().mistakes[0].rightInARow, 0);

  for (int right = 1; right <= 2; ++right) {
    PlayPokerUntilTheScriptEnds(rig, "2345*");
    EXPECT_EQ(rig.Text(15, 17, 50), std::string(50, ' '));  // no verdict: best
    EXPECT_EQ(drill.Saved().mistakes[0].rightInARow, right);
  }
  EXPECT_EQ(drill.keeper->drillsPlayed(), 3);
  EXPECT_EQ(drill.keeper->drillsRight(), 2);

  // Drilled out: now a close call, stood pat on. Wrong, it is recorded
  // with its cards; right, it counts as such.
  PlayPokerUntilTheScriptEnds(rig, "2*");
  EXPECT_EQ(drill.keeper->drillsPlayed(), 4);
  const Record saved = drill.Saved();
  if (drill.keeper->drillsRight() == 2) {
    ASSERT_EQ(saved.mistakes.size(), 2u);
    const PokerHand dealt = saved.mistakes[1].poker.dealt;
    EXPECT_LT(BestHoldMargin(HoldAnalysis(PaysForBet(2)).Values(dealt)), kPokerCloseCall);
    EXPECT_NE(dealt, saved.mistakes[0].poker.dealt);
  } else {
    EXPECT_EQ(saved.mistakes.size(), 1u);
  }
  // Drills leave the lifetime figures alone, and no credits file is touched.
  EXPECT_EQ(saved.lifetime[RecordedMachine::Poker].rounds, 5);
  EXPECT_EQ(rig.files.files.size(), 1u);
  EXPECT_EQ(rig.session.coach.TallyOf("poker").rounds, 4);
}

// After the mistakes, hands of the chart lines played right least often,
// each twice, the worst first; then close calls.
TEST(Drill, TheWorstChartLinesAreDealtAfterTheMistakes) {
  const PokerChart& chart = ChartOfGame(ClassicGame(), 2);
  std::vector<std::string> words;
  for (const ChartLine& line : chart.tiers[kChartTiers - 1].lines) words.push_back(LineText(chart, line, kEnglish));
  const auto find = [&](std::string_view part) {
    return *std::find_if(words.begin(), words.end(), [&](const std::string& w) { return w.find(part) != std::string::npos; });
  };
  const std::string flush = find("4 to a flush"), straight = find("4 to an outside straight");
  TestRig rig;
  Record record;
  record.chartLines = {{"poker", straight, 10, 6}, {"poker", flush, 8, 2}, {"poker", find("Pair of"), 5, 5},
                       {"poker:jacks-9-6", find("Unsuited"), 9, 0}};
  rig.files.files["record"] = FormatRecord(record);
  RecordKeeper keeper(rig.files, "2026-12-25", "s", "record");
  keeper.SetDrill(true);
  rig.session.coach.on = rig.session.coach.drill = true;
  rig.session.coach.record = &keeper;
  std::vector<std::string> dealt;
  for (int round = 0; round < 5; ++round) {
    DealOrder deal;
    DealDrill(rig.con, rig.session, ClassicGame(), deal, 2);
    const PokerHand hand = HandOf(deal);
    dealt.push_back(ChartPlaceOf(kEnglish, ClassicGame(), hand, 2).words);
    if (round == 4) {
      EXPECT_LT(BestHoldMargin(HoldAnalysis(PaysForBet(2)).Values(hand)), kPokerCloseCall);
    }
  }
  EXPECT_EQ(std::vector<std::string>(dealt.begin(), dealt.begin() + 4),
            (std::vector<std::string>{flush, flush, straight, straight}));
}

TEST(Drill, ABlackjackMistakeIsDealtAgainWithTheCardsSeenBeforeItTakenOut) {
  BlackjackRig table;
  Mistake m;
  m.machine = RecordedMachine::Blackjack;
  // 10 7 against a 6, doubled; standing is best. The seen cards are out.
  m.blackjack = {{S(10), H(7)}, C(6), {H(1), D(1), C(1), S(1), H(5)}, 1, 'D', 'S', false};
  m.cost = 1;
  m.date = "2026-12-20";
  DrillRig drill(table.rig, {m});
  table.rig.keys.Type("1D");
  table.Run();
  EXPECT_EQ(table.RankAt(9, 1), "10");
  EXPECT_EQ(table.RankAt(9, 11), "7");
  EXPECT_EQ(table.RankAt(1, 11), "6");
  const DecisionTally& plays = table.rig.session.coach.TallyOf("blackjack").decisions;
  EXPECT_EQ(plays.judged, 1);
  EXPECT_EQ(plays.best, 0);
  EXPECT_EQ(drill.Saved().mistakes.size(), 1u);
  EXPECT_EQ(drill.Saved().mistakes[0].rightInARow, 0);
  // No ace was left to deal: they were all seen before the mistake.
  for (int column = 1; column <= 71; column += 10) EXPECT_NE(table.RankAt(1, column), "A") << column;

  table.rig.keys.Press('1');
  table.rig.keys.Press(keys::Enter);
  table.Run();
  EXPECT_EQ(plays.best, 1);
  EXPECT_EQ(drill.Saved().mistakes[0].rightInARow, 1);
}

// The ranks of a blackjack start as the table shows them: the player's two
// cards, then the dealer's up-card.
std::vector<std::string> StartShown(const BlackjackRig& table) {
  return {table.RankAt(9, 1), table.RankAt(9, 11), table.RankAt(1, 11)};
}

int RankOfText(const std::string& text) {
  if (text == "A") return 1;
  if (text == "J") return 11;
  if (text == "Q") return 12;
  if (text == "K") return 13;
  return std::stoi(text);
}

// After the table's mistakes, starts in its chart cells played right least
// often, each twice, from the rules' shoe; a cell no first decision falls in
// (5,5 plays as a hard 10) is passed over; then close calls.
TEST(Drill, ABlackjackDrillDealsTheWorstChartCellsAfterTheMistakes) {
  const BlackjackRules sixDeck = *ParseRules("six-deck").rules;
  const BasicChart sixDeckChart = MakeBasicChart(sixDeck);
  struct Case {
    const BlackjackRules& rules;
    const BasicChart* chart;
    std::string mistakeTable;
  };
  for (const Case& c : {Case{ClassicRules(), nullptr, ""}, Case{sixDeck, &sixDeckChart, "blackjack:six-deck"}}) {
    SCOPED_TRACE(c.rules.TableId());
    const std::string table = c.rules.TableId();
    BlackjackRig game;
    Record record;
    Mistake m;
    m.machine = RecordedMachine::Blackjack;
    m.table = c.mistakeTable;
    m.blackjack = {{S(10), H(7)}, C(6), {}, 1, 'D', 'S', false};
    m.cost = 1;
    m.date = "2026-12-20";
    m.rightInARow = 1;  // one stand more drills it out
    record.mistakes = {m};
    record.chartLines = {{table, "A,7 against 9", 10, 6},      {table, "5,5 against 6", 4, 0},
                         {table, "8,8 against 10", 10, 3},     {table, "13-16 against 6", 5, 5},
                         {"blackjack:other", "A,A against 2", 9, 0}};
    game.rig.files.files["record"] = FormatRecord(record);
    RecordKeeper keeper(game.rig.files, "2026-12-25", "s", "record");
    keeper.SetDrill(true);
    game.rig.session.coach.on = game.rig.session.coach.drill = true;
    game.rig.session.coach.record = &keeper;

    std::vector<std::vector<std::string>> starts;
    for (int round = 0; round < 6; ++round) {
      // Bet a coin; the script ends at the first decision. The mistake is
      // then dealt again and stood on, played right.
      if (round == 1) {
        game.rig.keys.Press('1');
        game.rig.keys.Press(keys::Enter);
      }
      game.rig.keys.Press('1');
      try {
        PlayBlackjack(game.rig.con, game.rig.session, game.advice, c.rules, c.chart);
      } catch (const ScriptExhausted&) {
      }
      starts.push_back(StartShown(game));
    }
    EXPECT_EQ(starts[0], (std::vector<std::string>{"10", "7", "6"}));
    for (int round : {1, 2}) {
      EXPECT_EQ(starts[round][0], "8") << round;
      EXPECT_EQ(starts[round][1], "8") << round;
      EXPECT_EQ(std::min(RankOfText(starts[round][2]), 10), 10) << starts[round][2];
    }
    for (int round : {3, 4}) {
      std::vector<std::string> player{starts[round][0], starts[round][1]};
      std::sort(player.begin(), player.end());
      EXPECT_EQ(player, (std::vector<std::string>{"7", "A"})) << round;
      EXPECT_EQ(starts[round][2], "9") << round;
    }
    // Every cell drilled out: a close call by the rules.
    BlackjackStart last{RankOfText(starts[5][0]), RankOfText(starts[5][1]), RankOfText(starts[5][2])};
    EXPECT_LT(BestPlayMargin(ValuePlays(c.rules, FirstDecision(last, c.rules.decks))), kBlackjackCloseCall);
  }
}

TEST(Drill, CloseCallsComeFromTheWholeGame) {
  // Many different deals, every one close; the searches are seeded alike.
  std::mt19937 generator(7);
  const auto random = [&generator](int n) { return std::uniform_int_distribution<int>(1, n)(generator); };
  std::set<PokerHand> hands;
  for (int i = 0; i < 200; ++i) {
    PokerHand hand = FindPokerCloseCall(5, random);
    const double margin = BestHoldMargin(HoldAnalysis(PaysForBet(5)).Values(hand));
    EXPECT_LT(margin, kPokerCloseCall);
    EXPECT_GT(margin, 0);
    std::sort(hand.begin(), hand.end());
    hands.insert(hand);
  }
  EXPECT_GT(hands.size(), 190u);

  const AdviceTables advice = LoadAdviceTables();
  std::set<std::tuple<int, int, int>> starts;
  for (int i = 0; i < 50; ++i) {
    const BlackjackStart s = FindBlackjackCloseCall(advice, random);
    const double margin = BestPlayMargin(ValuePlays(ClassicRules(), FirstDecision(s)));
    EXPECT_LT(margin, kBlackjackCloseCall);
    EXPECT_NE(FirstDecision(s).hand.Total(), 21);
    starts.insert({std::min(s.first, s.second), std::max(s.first, s.second), s.up});
  }
  EXPECT_GT(starts.size(), 40u);
}

}  // namespace
}  // namespace zelvaro
