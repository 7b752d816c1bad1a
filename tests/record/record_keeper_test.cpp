// The keeper between the coach and the file: a session adds to what the
// file holds without losing what a later version wrote, and drills choose
// the mistakes of the table and the coins now played.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "record/record_format.h"
#include "record/record_keeper.h"
#include "record/record_report.h"
#include "support/test_rig.h"

namespace zelvaro {
namespace {

using testing::MemoryFiles;

constexpr std::string_view kLater =
    "zelvaro record 1\n"
    "language 0\n"
    "lifetime poker rounds=2 bet=2 won=1 judged=2 best=1 cost=0.500000\n"
    "lifetime keno rounds=0 bet=0 won=0 judged=0 best=0 cost=0.000000\n"
    "lifetime blackjack rounds=0 bet=0 won=0 judged=0 best=0 cost=0.000000\n"
    "lifetime roulette rounds=4 bet=8 won=6 judged=0 best=0 cost=0.000000 spins=4\n"
    "lifetime poker:deuces-wild rounds=7 bet=35 won=30 judged=7 best=6 cost=0.250000\n"
    "session poker rounds=2 bet=2 won=1 judged=2 best=1 cost=0.500000\n"
    "session keno rounds=0 bet=0 won=0 judged=0 best=0 cost=0.000000\n"
    "session blackjack rounds=0 bet=0 won=0 judged=0 best=0 cost=0.000000\n"
    "mistake roulette date=2026-12-24 cost=0.100000 bet=red\n"
    "streak days=3\n"
    "end\n";

// Round after round, each save adds what came since the last one: a minor
// error and a chart line counted once however often the record is saved.
TEST(RecordKeeper, MinorErrorsAndChartLinesAreAddedOnce) {
  MemoryFiles files;
  RecordKeeper keeper(files, "2026-12-25", "s", "record");
  Session session;
  DecisionTally& tally = session.coach.TallyOf("poker").decisions;
  for (int round = 0; round < 3; ++round) {
    session.coach.TallyOf("poker").Bet(1);
    ++tally.judged;
    tally.Err(0.001, 1, kDefaultWarnAbove);
    keeper.NoteChartLine("poker", "A single J-A", round == 2);
    keeper.RoundEnded(session);
  }
  const auto record = ParseRecord(files.files.at("record"));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->lifetime[RecordedMachine::Poker].minor, 3);
  EXPECT_NEAR(record->lifetime[RecordedMachine::Poker].minorCost, 0.003, 1e-9);
  ASSERT_EQ(record->chartLines.size(), 1u);
  EXPECT_EQ(record->chartLines[0], (ChartLineFigures{"poker", "A single J-A", 3, 1}));
  // Drills leave them alone.
  keeper.SetDrill(true);
  keeper.NoteChartLine("poker", "A single J-A", false);
  keeper.RoundEnded(session);
  EXPECT_EQ(ParseRecord(files.files.at("record"))->chartLines[0].came, 3);
}

TEST(RecordKeeper, ASessionAddsToARecordALaterVersionWroteAndKeepsAllOfIt) {
  MemoryFiles files;
  files.files["record"] = kLater;
  RecordKeeper keeper(files, "2026-12-25", "s", "record");
  Session session;
  MachineTally& deuces = session.coach.TallyOf("poker:deuces-wild");
  deuces.Bet(5);
  deuces.coinsWon = 10;
  session.coach.TallyOf("blackjack:six-deck").Bet(2);
  Mistake m;
  m.machine = RecordedMachine::Poker;
  m.table = "poker:deuces-wild";
  m.poker = {{1, 2, 3, 4, 5}, 5, 0, 31};
  m.cost = 0.125;
  keeper.NoteMistake(m);
  keeper.RoundEnded(session);

  ASSERT_EQ(files.files.size(), 1u) << "nothing set aside";
  const std::string saved = files.files.at("record");
  auto record = ParseRecord(saved);
  ASSERT_TRUE(record) << saved;
  EXPECT_EQ(FiguresFor(record->lifetime, "poker:deuces-wild"), (MachineFigures{8, 40, 40, 7, 6, 0.25}));
  EXPECT_EQ(FiguresFor(record->lifetime, "blackjack:six-deck").coinsBet, 2);
  EXPECT_EQ(FiguresFor(record->lastSession, "poker:deuces-wild").rounds, 1);
  EXPECT_EQ(FiguresFor(record->lastSession, "poker"), MachineFigures{}) << "the last session is this one";
  EXPECT_EQ(FiguresFor(record->lifetime, "poker").rounds, 2);
  for (std::string_view line : {"lifetime roulette rounds=4 bet=8 won=6 judged=0 best=0 cost=0.000000 spins=4\n",
                                "mistake roulette date=2026-12-24 cost=0.100000 bet=red\n", "streak days=3\n",
                                "mistake poker table=poker:deuces-wild date=2026-12-25 "}) {
    EXPECT_NE(saved.find(line), std::string::npos) << line << "\n" << saved;
  }
}

Mistake Made(RecordedMachine machine, int coins, std::string table = {}) {
  Mistake m;
  m.machine = machine;
  m.table = std::move(table);
  m.poker = {{1, 2, 3, 4, 5}, coins, 0, 31};
  m.blackjack = {{2, 15}, 13, {}, coins, 'S', 'H', false};
  m.date = "2026-12-20";
  return m;
}

// A coached round at a table: its figures in the session's tally, one
// mistake of `cost` judged, then the save at its end.
void PlayRound(RecordKeeper& keeper, Session& session, double cost, std::string_view table = "poker") {
  MachineTally& tally = session.coach.TallyOf(table);
  tally.Bet(2);
  ++tally.decisions.judged;
  tally.decisions.coinsCost += cost;
  Mistake m;
  m.machine = RecordedMachine::Poker;
  m.poker = {{1, 2, 3, 4, 5}, 2, 0, 31};
  m.cost = cost;
  keeper.NoteMistake(m);
  keeper.RoundEnded(session);
}

std::multiset<double> Costs(const Record& record) {
  std::multiset<double> costs;
  for (const Mistake& m : record.mistakes) costs.insert(m.cost);
  return costs;
}

// Two games at once on one record, A three rounds and B one between
// them, whichever leaves first: every round and mistake of both is kept,
// and each sees the other's in its lifetime figures.
TEST(RecordKeeper, TwoGamesSharingARecordLoseNothingOfEachOther) {
  for (const bool drillBetween : {false, true}) {
    MemoryFiles files;
    Record before;
    before.lifetime[RecordedMachine::Poker] = {10, 20, 18, 10, 9, 0.5};
    before.mistakes.push_back(Made(RecordedMachine::Poker, 2));
    files.files["record"] = FormatRecord(before);
    RecordKeeper a(files, "2026-12-25", "a", "record");
    RecordKeeper b(files, "2026-12-25", "b", "record");
    Session sa, sb;
    PlayRound(a, sa, 0.25);
    PlayRound(b, sb, 0.5, "poker:deuces-wild");
    if (drillBetween) {  // a third game drills the old mistake right meanwhile
      RecordKeeper c(files, "2026-12-25", "c", "record");
      Session sc;
      c.SetDrill(true);
      ASSERT_NE(c.NextDrillMistake(RecordedMachine::Poker, 2), nullptr);
      c.DrillDecision(true);
      c.RoundEnded(sc);
    }
    PlayRound(a, sa, 0.125);
    PlayRound(a, sa, 1);

    const Record saved = *ParseRecord(files.files.at("record"));
    EXPECT_EQ(saved.lifetime[RecordedMachine::Poker], (MachineFigures{13, 26, 18, 13, 9, 1.875}));
    EXPECT_EQ(FiguresFor(saved.lifetime, "poker:deuces-wild").rounds, 1);
    EXPECT_EQ(Costs(saved), (std::multiset<double>{0, 0.25, 0.5, 0.125, 1}));
    EXPECT_EQ(saved.mistakes.front().rightInARow, drillBetween ? 1 : 0) << "the drill count moved elsewhere is kept";
    EXPECT_EQ(saved.lastSession[RecordedMachine::Poker].rounds, 3) << "the last session is the last to save";
    EXPECT_EQ(FiguresFor(b.Current(sb.coach).lifetime, "poker").rounds, 11) << "what B knew at its last save";
    PlayRound(b, sb, 2, "poker:deuces-wild");
    EXPECT_EQ(FiguresFor(b.Current(sb.coach).lifetime, "poker").rounds, 13);
    EXPECT_EQ(ParseRecord(files.files.at("record"))->mistakes.size(), 6u);
    EXPECT_EQ(MachineTotal(ParseRecord(files.files.at("record"))->lifetime, RecordedMachine::Poker).rounds, 15);
  }
}

// The count drill's times, two games drilling on one record: the last is
// the latest drill's, the best the fastest of all.
TEST(RecordKeeper, CountDrillTimesTheLastAndTheFastestOfTwoGames) {
  MemoryFiles files;
  RecordKeeper a(files, "2026-12-25", "a", "record");
  RecordKeeper b(files, "2026-12-25", "b", "record");
  Session sa, sb;
  const auto drill = [](RecordKeeper& keeper, Session& session, double seconds) {
    keeper.NoteCountDrill(seconds);
    keeper.RoundEnded(session);
  };
  drill(a, sa, 30);
  drill(b, sb, 20);
  drill(a, sa, 25);
  b.RoundEnded(sb);  // a round of B's since, with no drill: its saved drill is not added again
  const Record saved = *ParseRecord(files.files.at("record"));
  ASSERT_TRUE(saved.drillTimes);
  EXPECT_EQ(*saved.drillTimes, (CountDrillTimes{25, 20}));
  b.NoteCountDrill(40);
  EXPECT_EQ(*b.Current(sb.coach).drillTimes, (CountDrillTimes{40, 20})) << "the unsaved drill counted";
}

// A failed save loses nothing: the next one adds every round since the
// last that reached the disk; until then the figures are not called kept.
TEST(RecordKeeper, AFailedSaveIsMadeGoodByTheNextAndToldOnlyWhileUnsaved) {
  MemoryFiles files;
  RecordKeeper keeper(files, "2026-12-25", "s", "the place");
  Session session;
  PlayRound(keeper, session, 0.25);
  files.failAt = testing::FailAt::Commit;
  PlayRound(keeper, session, 0.5);
  EXPECT_FALSE(keeper.Kept());
  auto summary = [&] {
    std::ostringstream out;
    WriteRecordSummary(out, keeper, session);
    return out.str();
  };
  EXPECT_EQ(summary(), "\nLifetime figures not kept: the record could not be written.\n");
  EXPECT_EQ(keeper.Messages(), std::vector<std::string>{"zelvaro: the record could not be written in the place"});
  EXPECT_EQ(ParseRecord(files.files.at("record"))->lifetime[RecordedMachine::Poker].rounds, 1);
  files.failAt = testing::FailAt::Nothing;
  PlayRound(keeper, session, 1);
  EXPECT_TRUE(keeper.Kept());
  EXPECT_NE(summary().find("Video Poker          3"), std::string::npos) << summary();
  EXPECT_TRUE(keeper.Messages().empty());
  const Record saved = *ParseRecord(files.files.at("record"));
  EXPECT_EQ(saved.lifetime[RecordedMachine::Poker].rounds, 3);
  EXPECT_EQ(Costs(saved), (std::multiset<double>{0.25, 0.5, 1}));
}

TEST(RecordKeeper, DrillsTakeTheTablesMistakesAtTheCoinsNowBetFirst) {
  Record record;
  record.mistakes = {Made(RecordedMachine::Poker, 1),          Made(RecordedMachine::Blackjack, 3),
                     Made(RecordedMachine::Poker, 3),          Made(RecordedMachine::Poker, 5, "poker:deuces-wild"),
                     Made(RecordedMachine::Poker, 3),          Made(RecordedMachine::Blackjack, 3, "blackjack:six-deck")};
  MemoryFiles files;
  files.files["record"] = FormatRecord(record);
  RecordKeeper keeper(files, "2026-12-25", "s", "record");
  ASSERT_EQ(keeper.record().mistakes.size(), record.mistakes.size());
  auto drilled = [&](RecordedMachine machine, int coins, std::string_view table) -> int {
    const Mistake* m = keeper.NextDrillMistake(machine, coins, table);
    const auto& all = keeper.record().mistakes;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (&all[i] == m) return static_cast<int>(i);
    }
    return -1;
  };
  const struct {
    RecordedMachine machine;
    int coins;
    std::string_view table;
    int chosen;  // its place among the mistakes, -1 for none
  } cases[] = {
      {RecordedMachine::Poker, 0, "", 0},      // the oldest, any coins
      {RecordedMachine::Poker, 3, "", 2},      // the oldest at three coins
      {RecordedMachine::Poker, 5, "", 0},      // none at five: the oldest
      {RecordedMachine::Poker, 5, "poker", 0}, // the classic table by its id
      {RecordedMachine::Poker, 1, "poker:deuces-wild", 3},
      {RecordedMachine::Poker, 0, "poker:jacks-9-6", -1},
      {RecordedMachine::Blackjack, 3, "", 1},
      {RecordedMachine::Blackjack, 3, "blackjack:six-deck", 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(drilled(c.machine, c.coins, c.table), c.chosen)
        << RecordedMachineId(c.machine) << " " << c.coins << " " << c.table;
  }
}

}  // namespace
}  // namespace zelvaro
