// The record's text: what is written reads back the same, and no damaged,
// cut or foreign text is taken for a record.
#include <gtest/gtest.h>

#include <string>

#include "record/record.h"

#include "record/record_format.h"

namespace zelvaro {
namespace {

// Builds sample records, writes them with FormatRecord and reads them back with ParseRecord,
// expecting an equal record and, written again, the same text. The builders feed Sample, which
// several tests extend and which Damaged spoils in one spot at a time for the refusals. Lines and
// fields the reader does not know must parse and come back out unchanged, while text that
// contradicts itself must give no record. Sample's costs are binary fractions such as 0.3125 that
// fit in six decimals, so plain equality holds after the trip. In a poker mistake the taken and
// best plays, here 3 and 28, are bit masks over the five cards and must differ.
Mistake PokerOne(double cost) {
  Mistake m;
  m.machine = RecordedMachine::Poker;
  m.poker = {{1, 14, 27, 40, 52}, 5, 3, 28};
  m.cost = cost;
  m.date = "2026-12-25";
  return m;
}

Mistake BlackjackOne() {
  Mistake m;
  m.machine = RecordedMachine::Blackjack;
  // Cards are numbered 1 to 52 in suits of thirteen, hearts first, so 8, 21, 3 is 8♥ 8♦ 3♥ against
  // the king of hearts, 13. None of them is repeated in the seen cards 4, 17, 30, as a table
  // without an id of its own, the classic one, requires.
  m.blackjack = {{8, 21, 3}, 13, {4, 17, 30}, 2, 'S', 'H', false};
  m.cost = 0.5;
  m.date = "2026-01-02";
  m.rightInARow = 1;
  return m;
}

// At a six-deck table: a card twice, a surrender for the best play.
Mistake ShoeOne() {
  // Cost, date and the count of right answers stay those of BlackjackOne; the table and the hand
  // change.
  Mistake m = BlackjackOne();
  m.table = "blackjack:six-deck";
  // Cards 10 and 6 stand both in the hand and among the seen cards. That reads back only because
  // the table id names a shoe; the same overlap at the classic table is refused.
  m.blackjack = {{10, 6}, 23, {10, 36, 6}, 1, 'H', 'R', false};
  return m;
}

// Sets a language other than the default text's 0, figures for all three machines, a last session
// for blackjack alone and one mistake of each recorded kind. The refusal cases search this text
// for exact pieces such as "rounds=12" or "seen=4,", so a changed figure here can leave them
// without their target.
Record Sample() {
  Record r;
  r.language = 1;
  r.lifetime[RecordedMachine::Poker] = {12, 40, 38, 12, 10, 1.25};
  r.lifetime[RecordedMachine::Keno] = {3, 9, 7, 0, 0, 0};
  r.lifetime[RecordedMachine::Blackjack] = {20, 30, 29, 41, 35, 2.375};
  r.lastSession[RecordedMachine::Blackjack] = {2, 3, 1, 4, 3, 0.125};
  r.mistakes = {PokerOne(0.3125), BlackjackOne()};
  return r;
}

TEST(RecordFormat, WhatIsWrittenReadsBackTheSame) {
  const Record record = Sample();
  const std::string text = FormatRecord(record);
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // header is the first line, not merely present.
  EXPECT_EQ(text.rfind(std::string(kRecordHeader) + "\n", 0), 0u);
  auto back = ParseRecord(text);
  ASSERT_TRUE(back) << text;
  EXPECT_EQ(*back, record);
  // Writing the parsed record again must give the same bytes, so loading and saving without
  // playing leaves the file as it was.
  EXPECT_EQ(FormatRecord(*back), text);
  // A record with nothing played must also be written in a form the reader accepts, since that is
  // what a first save could hold.
  EXPECT_TRUE(ParseRecord(FormatRecord(Record{})));
}

// Minor errors are written where there are some and read back; a record
// without them (an older one) has none; half of them, or more than the
// errors judged, is no record.
TEST(RecordFormat, MinorErrorsReadBackAndAreChecked) {
  Record record = Sample();
  // The last two values are the minor errors and their cost. One minor error fits within the two
  // errors judged, 12 judged less 10 best.
  record.lifetime[RecordedMachine::Poker] = {12, 40, 38, 12, 10, 1.25, 1, 0.0025};
  const std::string text = FormatRecord(record);
  EXPECT_NE(text.find(" cost=1.250000 minor=1 minorcost=0.002500\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("minor", text.find("lifetime keno")), std::string::npos) << "none where there are none";
  auto back = ParseRecord(text);
  ASSERT_TRUE(back) << text;
  EXPECT_EQ(*back, record);
  const std::string line = "lifetime poker rounds=12 bet=40 won=38 judged=12 best=10 cost=1.250000";
  // In turn: a count without its cost, a cost without its count, three minor errors where 12
  // judged and 10 best leave room for two, and a negative count.
  for (std::string_view bad : {" minor=1", " minorcost=0.1", " minor=3 minorcost=0.1", " minor=-1 minorcost=0.1"}) {
    std::string damaged = text;
    // The replacement runs to the line's end, so the good minor fields go too. Were they left in,
    // the line would hold those fields twice and could be refused for that instead.
    damaged.replace(damaged.find(line), damaged.find('\n', damaged.find(line)) - damaged.find(line),
                    line + std::string(bad));
    EXPECT_FALSE(ParseRecord(damaged)) << bad;
  }
}

// Each chart line's figures, its words as written; what cannot be one is
// no record, a field of a later version keeps the line as it was.
TEST(RecordFormat, ChartLinesReadBackAndAreChecked) {
  Record record = Sample();
  // Each entry is the table, the line's words, how often it came and how often it was played
  // right. The words hold blanks, which part the fields in the text, so they are written as
  // underscores and must turn back into blanks.
  record.chartLines = {{"poker", "4 to a flush (0-2 high cards)", 10, 7}, {"poker:deuces-wild", "2 deuces alone", 3, 3}};
  const std::string text = FormatRecord(record);
  EXPECT_NE(text.find("chartline poker came=10 right=7 line=4_to_a_flush_(0-2_high_cards)\n"), std::string::npos)
      << text;
  auto back = ParseRecord(text);
  ASSERT_TRUE(back) << text;
  EXPECT_EQ(*back, record);
  const std::string good = "chartline poker came=10 right=7 line=4_to_a_flush_(0-2_high_cards)";
  // In turn: more right than came, a line that never came, a table that is no valid id, and no
  // words at all.
  for (std::string_view bad : {"chartline poker came=3 right=4 line=x", "chartline poker came=0 right=0 line=x",
                               "chartline Poker! came=3 right=1 line=x", "chartline poker came=3 right=1 line="}) {
    std::string damaged = text;
    damaged.replace(damaged.find(good), good.size(), std::string(bad));
    EXPECT_FALSE(ParseRecord(damaged)) << bad;
  }
  std::string twice = text;
  // The added line differs from the stored one in its counts, 1 and 1 against 3 and 3, so table
  // and words alone decide that it is a repeat. It goes in before the closing end, which must stay
  // last.
  twice.replace(twice.rfind("end\n"), 4, "chartline poker:deuces-wild came=1 right=1 line=2_deuces_alone\nend\n");
  EXPECT_FALSE(ParseRecord(twice)) << "a line twice";
  std::string later = text;
  later.replace(later.find(good), good.size(), good + " tier=3");
  auto kept = ParseRecord(later);
  ASSERT_TRUE(kept);
  // Only the deuces-wild line is read as figures; the one with the extra field is held as text and
  // must reappear whole when written.
  EXPECT_EQ(kept->chartLines.size(), 1u);
  EXPECT_EQ(FormatRecord(*kept).find(good + " tier=3") != std::string::npos, true);
}

TEST(RecordFormat, KeepsTheLastThousandMistakes) {
  Record r;
  // The cost doubles as a serial number: 1005 mistakes go in at costs 0 to 1004, the five oldest
  // drop off the front, and 5 to 1004 remain.
  for (int i = 0; i < 1005; ++i) r.AddMistake(PokerOne(i));
  ASSERT_EQ(r.mistakes.size(), kKeptMistakes);
  EXPECT_EQ(r.mistakes.front().cost, 5);
  EXPECT_EQ(r.mistakes.back().cost, 1004);
  // A full list must still be readable, so the reader's limit has to include the number kept. One
  // more is refused further down.
  EXPECT_EQ(ParseRecord(FormatRecord(r))->mistakes.size(), kKeptMistakes);
}

// A blackjack table of several decks: its figures apart, its mistakes with
// a card seen twice and a surrender read back as they were.
TEST(RecordFormat, AShoeTablesFiguresAndMistakesReadBack) {
  Record record = Sample();
  record.lifetime["blackjack:six-deck"] = {5, 5, 4, 9, 8, 0.25};
  record.lifetime["count-index:six-deck"] = {0, 0, 0, 3, 2, 0};  // kept, no machine's
  record.lifetime["count-index.h16.10.s.h:six-deck"] = {0, 0, 0, 3, 1, 0};
  // For the count drill the second value holds cards and the last one seconds, here 300 cards in
  // 140.5 seconds with 5 of 6 drills right.
  record.lifetime["count-drill"] = {0, 300, 0, 6, 5, 140.5};
  record.drillTimes = CountDrillTimes{24.5, 21.25};
  record.mistakes.push_back(ShoeOne());
  const std::string text = FormatRecord(record);
  // The times are written with two decimals on the last line before the end; 24.5 and 21.25 lose
  // nothing by that.
  EXPECT_NE(text.find("\ncount-drill-times last=24.50 best=21.25\nend\n"), std::string::npos) << text;
  auto back = ParseRecord(text);
  ASSERT_TRUE(back) << text;
  EXPECT_EQ(*back, record);
  EXPECT_EQ(FormatRecord(*back), text);
  // The drill's times: a field a later version adds keeps the line as it
  // was; a best slower than the last, or the line twice, is damage.
  const auto replaced = [&text](std::string_view from, std::string_view to) {
    std::string t = text;
    // The lambda changes its own copy, so each check starts from the good text. Should the piece
    // not be found, replace throws and the test fails, rather than a check passing on unchanged
    // text.
    return t.replace(t.find(from), from.size(), to);
  };
  const std::string later = replaced("best=21.25\n", "best=21.25 decks=6\n");
  ASSERT_TRUE(ParseRecord(later));
  // The times are not half read: with an unknown field present drillTimes stays empty, and the
  // line survives only as text.
  EXPECT_FALSE(ParseRecord(later)->drillTimes);
  EXPECT_EQ(FormatRecord(*ParseRecord(later)), later);
  // The best is the shortest time, so with a last of 24.50 a best of 24.51 is impossible, by a
  // hundredth of a second.
  EXPECT_FALSE(ParseRecord(replaced("best=21.25", "best=24.51")));
  EXPECT_FALSE(ParseRecord(replaced("best=21.25", "best=-1")));
  EXPECT_FALSE(ParseRecord(replaced("\nend\n", "\ncount-drill-times last=1.00 best=1.00\nend\n")));
  Mistake classicTwice = BlackjackOne();
  classicTwice.blackjack.seen = {8};  // the classic deck holds each card once: damage
  record.mistakes = {classicTwice};
  EXPECT_FALSE(ParseRecord(FormatRecord(record)));
}

// A record as the game has always written it: read and written back, it is
// the same bytes.
TEST(RecordFormat, AnOldRecordIsWrittenBackByteForByte) {
  const std::string old =
      "zelvaro record 1\n"
      "language 1\n"
      "lifetime poker rounds=12 bet=40 won=38 judged=12 best=10 cost=1.250000\n"
      "lifetime keno rounds=3 bet=9 won=7 judged=0 best=0 cost=0.000000\n"
      "lifetime blackjack rounds=20 bet=30 won=29 judged=41 best=35 cost=2.375000\n"
      "session poker rounds=0 bet=0 won=0 judged=0 best=0 cost=0.000000\n"
      "session keno rounds=0 bet=0 won=0 judged=0 best=0 cost=0.000000\n"
      "session blackjack rounds=2 bet=3 won=1 judged=4 best=3 cost=0.125000\n"
      "mistake poker date=2026-12-25 cost=0.312500 right=0 coins=5 dealt=1,14,27,40,52 taken=3 best=28\n"
      "mistake blackjack date=2026-01-02 cost=0.500000 right=1 coins=2 up=13 player=8,21,3 seen=4,17,30 taken=S "
      "best=H split=0\n"
      "end\n";
  auto record = ParseRecord(old);
  ASSERT_TRUE(record);
  // The text has session lines of zeros for poker and keno, which Sample never set; zeros and
  // figures left unset must compare equal.
  EXPECT_EQ(*record, Sample());
  EXPECT_EQ(FormatRecord(*record), old);
}

// What a later version may add: figures of other tables and machines,
// fields after the known ones, mistakes and lines this one cannot read.
TEST(RecordFormat, KeepsWhatALaterVersionAddedAndWritesItBack) {
  // The lines stand in the order the writer uses, figures first, then the mistakes it can read,
  // then the lines it cannot, because the last check compares the whole text.
  const std::string later =
      "zelvaro record 1\n"
      "language 0\n"
      "lifetime poker rounds=2 bet=2 won=1 judged=2 best=1 cost=0.500000\n"
      "lifetime keno rounds=0 bet=0 won=0 judged=0 best=0 cost=0.000000\n"
      "lifetime blackjack rounds=0 bet=0 won=0 judged=0 best=0 cost=0.000000\n"
      "lifetime poker:deuces-wild rounds=7 bet=35 won=30 judged=7 best=6 cost=0.250000\n"
      "lifetime roulette rounds=4 bet=8 won=6 judged=0 best=0 cost=0.000000 spins=4\n"
      "session poker rounds=0 bet=0 won=0 judged=0 best=0 cost=0.000000\n"
      "session keno rounds=0 bet=0 won=0 judged=0 best=0 cost=0.000000\n"
      "session blackjack rounds=0 bet=0 won=0 judged=0 best=0 cost=0.000000\n"
      "mistake poker table=poker:deuces-wild date=2026-12-24 cost=0.100000 right=0 coins=5 dealt=1,2,3,4,5 "
      "taken=0 best=31\n"
      "mistake roulette date=2026-12-24 cost=0.100000 bet=red\n"
      "mistake keno date=2026-12-24 cost=0.100000 spots=1,2\n"
      "mistake poker date=2026-12-24 cost=0.100000 right=0 coins=5 dealt=1,2,3,4,5 taken=0 best=31 joker=1\n"
      "streak days=3\n"
      "end\n";
  auto record = ParseRecord(later);
  ASSERT_TRUE(record) << "set aside as damaged";
  EXPECT_EQ(FiguresFor(record->lifetime, "poker:deuces-wild").rounds, 7);
  EXPECT_EQ(FiguresFor(record->lifetime, "roulette").coinsBet, 8);
  // The machine's total adds its tables: 2 rounds at the classic game and 7 at deuces-wild make 9.
  EXPECT_EQ(MachineTotal(record->lifetime, RecordedMachine::Poker).rounds, 9);
  ASSERT_EQ(record->mistakes.size(), 1u);
  EXPECT_EQ(record->mistakes[0].table, "poker:deuces-wild");
  EXPECT_EQ(TableOf(record->mistakes[0]), "poker:deuces-wild");
  // The four are the roulette and keno mistakes, the poker mistake with a joker field, and the
  // streak. The roulette figures are not among them: they are read, and their spins field is kept
  // as well.
  EXPECT_EQ(record->unknownLines.size(), 4u);
  EXPECT_EQ(FormatRecord(*record), later);
}

// Replaces the first occurrence of `from` in a good record's text.
std::string Damaged(const std::string& from, const std::string& to) {
  std::string text = FormatRecord(Sample());
  const auto at = text.find(from);
  // Names the missing piece before replace throws on it, so a case that no longer fits Sample's
  // text is easy to find.
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(RecordFormat, RefusesEveryDamagedOrForeignText) {
  const std::string good = FormatRecord(Sample());
  std::string thousandAndOne = "zelvaro record 1\nlanguage 0\n";
  for (const char* kind : {"lifetime", "session"}) {
    for (const char* m : {"poker", "keno", "blackjack"}) {
      thousandAndOne += std::string(kind) + " " + m + " rounds=0 bet=0 won=0 judged=0 best=0 cost=0\n";
    }
  }
  // The one added at the end takes in the line break, so the copies can be joined as they are.
  const std::string mistakeLine = good.substr(good.find("mistake poker"), good.find('\n', good.find("mistake poker")) -
                                                                             good.find("mistake poker") + 1);
  // One more than the thousand that KeepsTheLastThousandMistakes reads back.
  for (int i = 0; i < 1001; ++i) thousandAndOne += mistakeLine;
  thousandAndOne += "end\n";

  // Apart from the cuts, the foreign texts and the overlong list, each case is the good text with
  // its first match changed. So "cost=1.25" hits the lifetime poker line, and " right=0" the poker
  // mistake, as the blackjack one has right=1. Cutting four characters removes "end" and its line
  // break, cutting one removes just the break.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"cut short", good.substr(0, good.size() / 2)},
      {"without its end", good.substr(0, good.size() - 4)},
      {"no final line end", good.substr(0, good.size() - 1)},
      {"a credits file", " 1234\n"},
      {"another version", Damaged("zelvaro record 1", "zelvaro record 2")},
      {"a line of no kind", Damaged("language 1\n", "language 1\nColour blue\n")},
      {"a table id not an id", Damaged("lifetime keno", "lifetime keno:Six Spot")},
      {"a table line twice", Damaged("session keno", "session poker")},
      {"a mistake's table of another machine", Damaged("mistake poker", "mistake poker table=blackjack:six-deck")},
      {"a mistake of no fields", Damaged("mistake poker", "mistake roulette red")},
      {"an end inside", Damaged("language 1\n", "language 1\nend\n")},
      {"a card past the deck", Damaged("dealt=1,14", "dealt=53,14")},
      {"a card twice", Damaged("dealt=1,14", "dealt=14,14")},
      {"four cards", Damaged("dealt=1,14,", "dealt=14,")},
      {"a card seen and in the hand", Damaged("seen=4,", "seen=8,")},
      {"one card in a hand not split", Damaged("player=8,21,3", "player=8")},
      {"no card in a split hand", Damaged("player=8,21,3 seen=4,17,30 taken=S best=H split=0",
                                          "player=- seen=4,17,30 taken=S best=H split=1")},
      {"the taken hold as the best", Damaged("taken=3 best=28", "taken=28 best=28")},
      {"six coins", Damaged("coins=5", "coins=6")},
      {"a play not of the game", Damaged("taken=S", "taken=X")},
      {"a missing field", Damaged(" right=0", "")},
      {"a field twice", Damaged(" right=0", " right=0 right=0")},
      {"more best than judged", Damaged("judged=12 best=10", "judged=12 best=13")},
      {"a negative count", Damaged("rounds=12", "rounds=-12")},
      {"a negative cost", Damaged("cost=1.25", "cost=-1.25")},
      {"a cost not a number", Damaged("cost=1.25", "cost=nan")},
      {"a bad date", Damaged("date=2026-12-25", "date=2026-13-25")},
      {"a language of none", Damaged("language 1", "language 7")},
      {"a blank inside", Damaged("\nend\n", "\n\nend\n")},
      {"1,001 mistakes", thousandAndOne},
  };
  // A failure is reported with the case's name and text, and the loop goes on to the remaining
  // cases.
  for (const auto& c : cases) EXPECT_FALSE(ParseRecord(c.text)) << c.what << "\n" << c.text;
}

}  // namespace
}  // namespace zelvaro
