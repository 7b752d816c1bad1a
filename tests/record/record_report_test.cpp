// The record as printed: within 78 columns in both languages, the ten
// costliest mistakes first with the best play named.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "record/record_report.h"

namespace zelvaro {
namespace {

int Columns(const std::string& line) {
  int n = 0;
  for (unsigned char c : line) n += (c & 0xC0) != 0x80;
  return n;
}

Record Full(int language) {
  Record r;
  r.language = language;
  r.lifetime[RecordedMachine::Poker] = {123456789, 987654321, 987654320, 123456789, 12345678, 98765.4321};
  r.lifetime[RecordedMachine::Keno] = {5, 9, 3, 0, 0, 0};
  r.lifetime[RecordedMachine::Blackjack] = {300, 500, 480, 420, 390, 8.5};
  r.lastSession = r.lifetime;
  for (int i = 0; i < 14; ++i) {
    Mistake m;
    m.date = "2026-12-25";
    m.cost = i;  // the costliest last
    if (i % 2 == 0) {
      m.machine = RecordedMachine::Poker;
      m.poker = {{10, 23, 36, 49, 1}, 5, 0b11111, 0b01010};
    } else {
      m.machine = RecordedMachine::Blackjack;
      m.blackjack = {{1, 2, 3, 4, 14, 15, 16, 27, 28}, 40, {}, 1, 'H', 'P', false};
    }
    r.AddMistake(m);
  }
  return r;
}

TEST(RecordReport, FitsIn78ColumnsAndNamesTheCostliestFirst) {
  for (int language : {0, 1}) {
    std::ostringstream out;
    WriteRecordReport(out, Full(language));
    const std::string text = out.str();
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(Columns(line), 78) << line;
    const char* costliest = language == 0 ? "The ten costliest mistakes\n 1. 2026-12-25  Video Blackjack, 1 coin, cost 13.0000\n"
                                            "    A♥ 2♥ 3♥ 4♥ A♦ 2♦ 3♦ A♣ 2♣ against A♠: Hit; best: Split Pair\n"
                                            " 2. 2026-12-25  Video Poker, 5 coins, cost 12.0000\n"
                                            "    10♥ 10♦ 10♣ 10♠ A♥: discarded 1 2 3 4 5; best: discard 2 4\n"
                                          : "Los diez errores mas costosos\n 1. 2026-12-25  Video Blackjack, 1 moneda, "
                                            "costo 13.0000\n";
    EXPECT_NE(text.find(costliest), std::string::npos) << text;
    EXPECT_NE(text.find("10. 2026-12-25"), std::string::npos);
    EXPECT_EQ(text.find("11. "), std::string::npos);
  }
  // Rounds played but no decision judged (a poker hand left before its draw,
  // keno only): the per-100 table would be a heading with nothing under it.
  Record unjudged;
  unjudged.lifetime[RecordedMachine::Poker] = MachineFigures{1, 2, 0, 0, 0, 0};
  unjudged.lifetime[RecordedMachine::Keno] = MachineFigures{3, 3, 1, 0, 0, 0};
  std::ostringstream noDecisions;
  WriteRecordReport(noDecisions, unjudged);
  EXPECT_EQ(noDecisions.str().find("Per 100"), std::string::npos) << noDecisions.str();
  EXPECT_NE(noDecisions.str().find("Video Keno"), std::string::npos) << noDecisions.str();
  std::ostringstream judged;
  WriteRecordReport(judged, Full(0));
  EXPECT_NE(judged.str().find("Per 100"), std::string::npos);

  std::ostringstream empty;
  WriteRecordReport(empty, Record{});
  EXPECT_EQ(empty.str(), "Zelvaro record\n\nNothing played with the coach yet.\n");
}

// A machine's row adds up all its tables: the classic game and the others.
// Minor errors stand apart, in a table of their own, only where some were
// made.
TEST(RecordReport, MinorErrorsApartWhereThereAreSome) {
  for (int language : {0, 1}) {
    Record r = Full(language);
    std::ostringstream none;
    WriteRecordReport(none, r);
    EXPECT_EQ(none.str().find(language == 0 ? "Minor errors" : "Errores leves"), std::string::npos);
    r.lifetime[RecordedMachine::Poker].minor = 7;
    r.lifetime[RecordedMachine::Poker].minorCost = 0.0123;
    r.lastSession[RecordedMachine::Poker].minor = 2;
    r.lastSession[RecordedMachine::Poker].minorCost = 0.004;
    std::ostringstream some;
    WriteRecordReport(some, r);
    const std::string text = some.str();
    const auto table = text.find(language == 0 ? "Minor errors" : "Errores leves");
    ASSERT_NE(table, std::string::npos) << text;
    const auto row = text.find("Video Poker", table);
    ASSERT_NE(row, std::string::npos) << text;
    EXPECT_EQ(text.substr(row, text.find('\n', row) - row),
              "Video Poker                       2         7              0.0040    0.0123");
  }
}

// Each table's chart lines, the lowest share played right first; of equal
// shares the one that came most.
TEST(RecordReport, ChartLinesWorstFirst) {
  Record r = Full(0);
  r.chartLines = {{"poker", "Pair of J-A", 10, 9}, {"poker", "4 to a flush", 4, 1}, {"poker", "A single J-A", 8, 2},
                  {"poker:deuces-wild", "2 deuces alone", 3, 3}};
  std::ostringstream out;
  WriteRecordReport(out, r);
  const std::string text = out.str();
  const auto classic = text.find("Chart lines played right, worst first: Video Poker\n");
  ASSERT_NE(classic, std::string::npos) << text;
  EXPECT_NE(text.find("           2/8  A single J-A\n           1/4  4 to a flush\n          9/10  Pair of J-A\n",
                      classic),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(": Video Poker (deuces-wild)\n           3/3  2 deuces alone\n"), std::string::npos) << text;
}

TEST(RecordReport, AMachinesRowAddsUpItsTables) {
  Record r;
  r.lifetime[RecordedMachine::Poker] = {2, 10, 5, 2, 1, 0.5};
  r.lifetime["poker:deuces-wild"] = {3, 15, 20, 3, 3, 0};
  r.lastSession["poker:deuces-wild"] = {3, 15, 20, 3, 3, 0};
  r.lifetime["blackjack:six-deck"] = {4, 4, 4, 6, 5, 0.25};
  r.lifetime["roulette"] = {9, 9, 9, 0, 0, 0};  // a machine this game has not: not shown
  std::ostringstream out;
  WriteRecordReport(out, r);
  const std::string text = out.str();
  EXPECT_NE(text.find("\nVideo Poker          5        25        25 100.0000 %        5       4    0.50\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nVideo Blackjack      4         4         4 100.0000 %        6       5    0.25\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\nVideo Poker                    0.00     20.00              0.0000   10.0000\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Video Keno"), std::string::npos) << text;
}

}  // namespace
}  // namespace zelvaro
