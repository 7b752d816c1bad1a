// The record as printed: within 78 columns in both languages, the ten
// costliest mistakes first with the best play named.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "record/record_report.h"

namespace zelvaro {
namespace {

// Prints records through WriteRecordReport and WriteLifetimeBeside and compares the text with
// expected rows, worked out from the figures each test puts in. Full gives crowded figures that
// strain the width, Played a small blackjack record whose whole printout is compared, and other
// tests fill a few entries by hand. Language 0 is English and 1 Spanish. Width is counted here in
// characters, not bytes: UTF-8 continuation bytes, those starting with the bits 10, are skipped,
// so a suit sign such as ♥ takes three bytes but one column.
int Columns(const std::string& line) {
  int n = 0;
  for (unsigned char c : line) n += (c & 0xC0) != 0x80;
  return n;
}

// Fourteen mistakes, alternately poker and blackjack, cost 0 to 13. The ten to be printed are
// therefore 13 down to 4, starting with a blackjack one.
Record Full(int language) {
  Record r;
  r.language = language;
  // Nine-digit counts push the columns towards the 78 limit.
  r.lifetime[RecordedMachine::Poker] = {123456789, 987654321, 987654320, 123456789, 12345678, 98765.4321};
  r.lifetime[RecordedMachine::Keno] = {5, 9, 3, 0, 0, 0};
  r.lifetime[RecordedMachine::Blackjack] = {300, 500, 480, 420, 390, 8.5};
  // With the session equal to the lifetime, both halves of the per-100 table are filled.
  r.lastSession = r.lifetime;
  for (int i = 0; i < 14; ++i) {
    Mistake m;
    m.date = "2026-12-25";
    m.cost = i;  // the costliest last
    if (i % 2 == 0) {
      m.machine = RecordedMachine::Poker;
      // The masks mark discards by position: all five bits set is printed as "discarded 1 2 3 4
      // 5", and 0b01010 as "discard 2 4".
      m.poker = {{10, 23, 36, 49, 1}, 5, 0b11111, 0b01010};
    } else {
      m.machine = RecordedMachine::Blackjack;
      // Nine cards in one hand make a long line for the width check. They print as A♥ 2♥ 3♥ 4♥ A♦
      // 2♦ 3♦ A♣ 2♣, with card 40 as the dealer's A♠.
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
    // The mistakes were added cheapest first, so finding cost 13 at place 1 shows that the report
    // sorts them. The heading is part of the text searched for, which ties place 1 to this list.
    const char* costliest = language == 0 ? "The ten costliest mistakes\n 1. 2026-12-25  Video Blackjack, 1 coin, cost 13.0000\n"
                                            "    A♥ 2♥ 3♥ 4♥ A♦ 2♦ 3♦ A♣ 2♣ against A♠: Hit; best: Split Pair\n"
                                            " 2. 2026-12-25  Video Poker, 5 coins, cost 12.0000\n"
                                            "    10♥ 10♦ 10♣ 10♠ A♥: discarded 1 2 3 4 5; best: discard 2 4\n"
                                          : "Los diez errores mas costosos\n 1. 2026-12-25  Video Blackjack, 1 moneda, "
                                            "costo 13.0000\n";
    EXPECT_NE(text.find(costliest), std::string::npos) << text;
    // Place 10 must be there and place 11 must not, though fourteen mistakes are held.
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
  // The rounds still count in the lifetime table; only the per-100 table goes.
  EXPECT_NE(noDecisions.str().find("Video Keno"), std::string::npos) << noDecisions.str();
  std::ostringstream judged;
  // The same search on a record with judged decisions must succeed, or the absence checked above
  // could come from a reworded heading.
  WriteRecordReport(judged, Full(0));
  EXPECT_NE(judged.str().find("Per 100"), std::string::npos);

  std::ostringstream empty;
  WriteRecordReport(empty, Record{});
  // Compared whole, so an empty record shows no table headings at all.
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
    // Full leaves the minor counts at zero, so neither heading may appear yet.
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
    // The search starts at the minor errors heading because the same machine name begins rows in
    // the tables above it.
    const auto row = text.find("Video Poker", table);
    ASSERT_NE(row, std::string::npos) << text;
    // Session comes before lifetime in each pair: 2 and 7 errors, then their costs. These are
    // plain sums, not rates per 100 decisions: 0.004 is printed as 0.0040 whatever the number
    // judged. The row is the same in both languages.
    EXPECT_EQ(text.substr(row, text.find('\n', row) - row),
              "Video Poker                       2         7              0.0040    0.0123");
  }
}

// Each table's chart lines, the lowest share played right first; of equal
// shares the one that came most.
TEST(RecordReport, ChartLinesWorstFirst) {
  Record r = Full(0);
  // The shares are 9 of 10, 1 of 4 and 2 of 8. The last two are both a quarter, so the line that
  // came 8 times goes before the one that came 4 times, and 9 of 10 ends the list. The input order
  // differs from that on purpose of the check.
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
  // Each table has a list of its own, with the table's name in brackets when it is not the classic
  // one; a line always played right is still shown.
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
  // Rounds 2 and 3 make 5, coins 10 and 15 make 25, winnings 5 and 20 make 25, so the return is 25
  // of 25. Judged 5 and best 4 leave one mistake.
  EXPECT_NE(text.find("\nVideo Poker          5        25        25 100.0000 %        5       4    0.50\n"),
            std::string::npos)
      << text;
  // Blackjack was played only at the six-deck table, yet the machine's row must appear with that
  // table's figures.
  EXPECT_NE(text.find("\nVideo Blackjack      4         4         4 100.0000 %        6       5    0.25\n"),
            std::string::npos)
      << text;
  // Per 100 decisions over a lifetime: 1 mistake in 5 gives 20.00 and a cost of 0.5 in 5 gives
  // 10.0000. The session judged three decisions, all best, so it shows zeros and not a dash.
  EXPECT_NE(text.find("\nVideo Poker                    0.00     20.00              0.0000   10.0000\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Video Keno"), std::string::npos) << text;
}

// A blackjack player's record as the printout has always shown it.
Record Played(int language) {
  Record r;
  r.language = language;
  r.lifetime[RecordedMachine::Blackjack] = {12, 20, 18, 15, 12, 0.75};
  // Played in the lifetime but not in the last session, which is what puts dashes in the session
  // columns of this table's per-100 row.
  r.lifetime["blackjack:six-deck"] = {4, 4, 5, 5, 5, 0};
  r.lastSession[RecordedMachine::Blackjack] = {2, 2, 1, 3, 2, 0.25};
  Mistake m;
  m.machine = RecordedMachine::Blackjack;
  // The seen cards 4 and 17 do not appear in the printed mistake, which shows the hand 2♥ 2♦ and
  // the dealer's K♥.
  m.blackjack = {{2, 15}, 13, {4, 17}, 1, 'S', 'H', false};
  m.cost = 0.3125;
  m.date = "2026-12-25";
  r.AddMistake(m);
  return r;
}

// Without counting the printout is as it was, in both languages.
TEST(RecordReport, NothingCountedPrintsAsBefore) {
  // The machine's row sums the indented ones: 20 and 4 coins bet, 18 and 5 won, so 23 of 24 is
  // 95.8333 %. Per 100, 3 mistakes in 20 decisions give 15.00 and 0.75 in 20 gives 3.7500; the
  // session's 1 mistake in 3 gives 33.33.
  const std::string english =
      "Zelvaro record\n"
      "\n"
      "Lifetime        Rounds Coins bet Coins won     Return   Judged    Best    Cost\n"
      "Video Blackjack     16        24        23  95.8333 %       20      17    0.75\n"
      "  classic           12        20        18  90.0000 %       15      12    0.75\n"
      "  six-deck           4         4         5 125.0000 %        5       5    0.00\n"
      "\n"
      "Per 100           Mistakes, session  lifetime       Cost, session  lifetime\n"
      "Video Blackjack               33.33     15.00              8.3333    3.7500\n"
      "  classic                     33.33     20.00              8.3333    5.0000\n"
      "  six-deck                        -      0.00                   -    0.0000\n"
      "\n"
      "The ten costliest mistakes\n"
      " 1. 2026-12-25  Video Blackjack, 1 coin, cost 0.3125\n"
      "    2♥ 2♦ against K♥: Stand; best: Hit\n";
  // Figures, machine names and table names match the English text; headings, coins and plays are
  // translated.
  const std::string spanish =
      "Registro de Zelvaro\n"
      "\n"
      "En total        Rondas Apostadas   Ganadas    Retorno Juzgadas Mejores   Costo\n"
      "Video Blackjack     16        24        23  95.8333 %       20      17    0.75\n"
      "  classic           12        20        18  90.0000 %       15      12    0.75\n"
      "  six-deck           4         4         5 125.0000 %        5       5    0.00\n"
      "\n"
      "Por 100             Errores, sesion  en total       Costo, sesion  en total\n"
      "Video Blackjack               33.33     15.00              8.3333    3.7500\n"
      "  classic                     33.33     20.00              8.3333    5.0000\n"
      "  six-deck                        -      0.00                   -    0.0000\n"
      "\n"
      "Los diez errores mas costosos\n"
      " 1. 2026-12-25  Video Blackjack, 1 moneda, costo 0.3125\n"
      "    2♥ 2♦ contra K♥: Parar; mejor: Pegar\n";
  for (const auto& [language, expected] : {std::pair{0, english}, std::pair{1, spanish}}) {
    std::ostringstream out;
    WriteRecordReport(out, Played(language));
    EXPECT_EQ(out.str(), expected);
  }
}

// The counting part: the counts asked, the index plays of each rule set,
// the drill with its seconds a deck, and the deviations missed, the most
// missed first and those never missed left out.
TEST(RecordReport, CountingShowsTheCountsTheDrillAndTheDeviationsMissed) {
  // The index plays total is 6 and 3 judged, 4 and 1 right. The entries for single deviations are
  // not added to it, or the 9 would be 18.
  const std::string english =
      "Card counting               Judged   Right        Rate\n"
      "Running count                   12      10   83.3333 %\n"
      "Index plays                      9       5   55.5556 %\n"
      "  classic                        6       4   66.6667 %\n"
      "  six-deck                       3       1   33.3333 %\n"
      "Count drill                      4       3   75.0000 %\n"
      "  Seconds a deck: last 25.30, best 19.25, mean 21.67\n"
      "Index plays missed, worst first\n"
      "  hard 16 against 10: chart Stand, best Hit; missed 2 of 3 (six-deck)\n"
      "  pair A against 10: chart Split Pair, best Hit; missed 1 of 2 (classic)\n"
      "\n";
  const std::string spanish =
      "Cuenta de cartas          Juzgadas    Bien        Tasa\n"
      "Cuenta corriente                12      10   83.3333 %\n"
      "Jugadas de indice                9       5   55.5556 %\n"
      "  classic                        6       4   66.6667 %\n"
      "  six-deck                       3       1   33.3333 %\n"
      "Practica de cuenta               4       3   75.0000 %\n"
      "  Segundos por mazo: ultima 25.30, mejor 19.25, media 21.67\n"
      "Jugadas de indice falladas, las peores primero\n"
      "  duro 16 contra 10: tabla Parar, mejor Pegar; falladas 2 de 3 (six-deck)\n"
      "  par A contra 10: tabla Par Dividio, mejor Pegar; falladas 1 de 2 (classic)\n"
      "\n";
  for (const auto& [language, expected] : {std::pair{0, english}, std::pair{1, spanish}}) {
    Record r = Played(language);
    r.lifetime["count"] = {0, 0, 0, 12, 10, 0};
    r.lifetime["count-index"] = {0, 0, 0, 6, 4, 0};
    // The part after the colon names the rule set, and a key without one is listed as classic.
    r.lifetime["count-index:six-deck"] = {0, 0, 0, 3, 1, 0};
    r.lifetime["count-index.pa.10.p.h"] = {0, 0, 0, 2, 1, 0};
    // The key gives the hand, the dealer's card, the chart's play and the best play: hard 16
    // against 10, stand, hit. Judged 3 and right 1 make "missed 2 of 3", which goes above the pair
    // of aces, missed once.
    r.lifetime["count-index.h16.10.s.h:six-deck"] = {0, 0, 0, 3, 1, 0};
    r.lifetime["count-index.h11.10.h.d"] = {0, 0, 0, 4, 4, 0};  // never missed
    // 312 cards are six decks of 52, so the mean is 130 / 6 = 21.67 seconds a deck. The last and
    // best times come from drillTimes instead.
    r.lifetime["count-drill"] = {0, 312, 0, 4, 3, 130};  // six decks in 130 s
    r.drillTimes = CountDrillTimes{25.3, 19.25};
    std::ostringstream out;
    WriteRecordReport(out, r);
    const std::string text = out.str();
    // The leading line breaks require a blank line before the part, and the expected text ends
    // with one too.
    EXPECT_NE(text.find("\n\n" + expected), std::string::npos) << text;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(Columns(line), 78) << line;
    // The session's summary shows it too.
    std::ostringstream summary;
    WriteLifetimeBeside(summary, r);
    // Only the part's heading line is looked for in the summary.
    EXPECT_NE(summary.str().find("\n\n" + expected.substr(0, expected.find('\n'))), std::string::npos);

    // A counter who only drilled: the drill, with no machine's table.
    Record drilled;
    drilled.language = language;
    // One deck of 52 cards in 40 seconds gives a mean of 40.00 even though the drill was answered
    // wrong. No drillTimes are set, so last and best print as dashes.
    drilled.lifetime["count-drill"] = {0, 52, 0, 1, 0, 40};
    std::ostringstream alone;
    WriteRecordReport(alone, drilled);
    EXPECT_NE(alone.str().find(language == 0 ? "last -, best -, mean 40.00\n" : "ultima -, mejor -, media 40.00\n"),
              std::string::npos)
        << alone.str();
    EXPECT_EQ(alone.str().find(language == 0 ? "Lifetime" : "En total"), std::string::npos) << alone.str();
  }
}

}  // namespace
}  // namespace zelvaro
