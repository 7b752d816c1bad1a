// The coach at games other than the classic one: its verdicts from the
// game's own table, the record's figures and mistakes kept per game, drills
// of the game played, and the hand typed at the machine.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "poker/play_poker.h"
#include "poker/poker_game.h"
#include "poker/poker_machine.h"
#include "record/record_format.h"
#include "record/record_keeper.h"
#include "record/record_report.h"
#include "support/deck_numbers.h"
#include "shell/session_summary.h"
#include "support/test_rig.h"
#include "zelvaro.h"

namespace zelvaro {
namespace {

using namespace testing::deck;
using testing::ScriptExhausted;
using testing::TestRig;

// The id must be one that reads, because the result is dereferenced without a look at the error.
PokerGame Game(std::string_view id) {
  std::string error;
  return *ReadPokerGame(id, error);
}

// A console rig with the coach on and a record already in its files. The keeper works on the rig's
// files and the session points at the keeper, so rig is declared first and outlives it, and a copy
// of this struct would still point into the original.
struct CoachedRig {
  explicit CoachedRig(std::deque<Mistake> mistakes = {}, bool drill = false) {
    Record record;
    record.mistakes = std::move(mistakes);
    // The record goes through its text form into the file before the keeper is made over it, so
    // the mistakes given reach the coach by the same path as a stored record.
    rig.files.files["record"] = FormatRecord(record);
    keeper.emplace(rig.files, "2027-01-04", "s", "record");
    keeper->SetDrill(drill);
    rig.session.coach.on = true;
    rig.session.coach.drill = drill;
    rig.session.coach.record = &*keeper;
  }
  void Play(const PokerGame& game, const std::string& keys) {
    rig.keys.Type(keys);
    // The machine plays on until it asks for a key the script does not have. The exception is thus
    // the normal end of a round, and its absence would mean that play stopped early.
    EXPECT_THROW(PlayPoker(rig.con, rig.session, game), ScriptExhausted);
  }
  Record Saved() const { return *ParseRecord(rig.files.files.at("record")); }
  TestRig rig;
  std::optional<RecordKeeper> keeper;
};

// The column where a card's face begins, for positions 1 to 5: 5, 20, 35, 50 and 65.
int CardLeft(int position) { return 15 * position - 10; }

TEST(PokerGamesCoach, AGameKeepsItsOwnFiguresAndMistakes) {
  CoachedRig coached;
  // Deuces wild: a deuce and four to a royal; drawing to the four hearts
  // alone throws the deuce away.
  coached.rig.random.StackDeal({C(2), H(13), H(12), H(11), D(5), S(9), C(6), C(7), C(8), C(9)});
  // N declines the stored credits, 5 is the bet, 1 and 5 mark the deuce and the 5♦ for discard,
  // and * draws. The first five numbers stacked above are the deal and the next ones the cards
  // drawn.
  coached.Play(Game("deuces-wild"), "N5" "15*");
  EXPECT_NE(coached.rig.Row(15).find("Best: keep 2♣ K♥ Q♥ J♥"), std::string::npos) << coached.rig.Row(15);
  const Record saved = coached.Saved();
  EXPECT_EQ(FiguresFor(saved.lifetime, "poker:deuces-wild").rounds, 1);
  EXPECT_EQ(FiguresFor(saved.lifetime, "poker:deuces-wild").judged, 1);
  EXPECT_EQ(FiguresFor(saved.lifetime, "poker").rounds, 0) << "never mixed with the classic machine's";
  ASSERT_EQ(saved.mistakes.size(), 1u);
  EXPECT_EQ(saved.mistakes[0].table, "poker:deuces-wild");
  // The bits are the cards thrown away, the lowest for position 1, so positions 1 and 5 give
  // 10001.
  EXPECT_EQ(saved.mistakes[0].poker.taken, 0b10001u);

  // A classic round after it: the report shows the machine and each game.
  coached.rig.random.StackDeal({H(2), D(7), C(9), S(4), H(13), D(12), C(1), C(2), C(4), C(5)});
  // The same rig and keeper go on, so both games end up in one record. With no position typed, *
  // keeps all five cards, a poor hold that counts as the classic game's mistake.
  coached.Play(ClassicGame(), "N1*");
  std::ostringstream report;
  WriteRecordReport(report, coached.Saved());
  const std::string text = report.str();
  const auto row = [&](const std::string& name) {
    // The line break before the name and the space after it tie the match to a whole row label,
    // indent included. The first such row is taken, and a missing one gives an empty string, which
    // fails the checks below.
    const std::size_t at = text.find("\n" + name + " ");
    return at == std::string::npos ? std::string() : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
  };
  EXPECT_NE(row("Video Poker").find("      2 "), std::string::npos) << text;  // both rounds
  EXPECT_NE(row("  classic").find("      1 "), std::string::npos) << text;
  EXPECT_NE(row("  deuces-wild").find("      1 "), std::string::npos) << text;
  EXPECT_NE(text.find("Video Poker deuces-wild, 5 coins"), std::string::npos) << text;
  // The rates per 100 decisions by game too: one mistake in one hold.
  const std::string per100 = text.substr(text.find("Per 100"));
  EXPECT_NE(per100.find("\n  deuces-wild                100.00    100.00"), std::string::npos) << per100;
  EXPECT_NE(per100.find("\n  classic                    100.00    100.00"), std::string::npos) << per100;
}

TEST(PokerGamesCoach, RankedHoldsAndTheWarningValueTheGamesTable) {
  CoachedRig coached;
  coached.rig.session.coach.warn = true;
  coached.rig.random.StackDeal({C(2), H(13), H(12), H(11), H(10), S(9), C(6), C(7), C(8), C(9)});
  // The ? shows the ranked holds, 1 then marks the deuce, and * brings up the warning. The script
  // ends there, which leaves the warning on the screen to be read.
  coached.rig.keys.Type("N5?1*");
  try {
    PlayPoker(coached.rig.con, coached.rig.session, Game("deuces-wild"));
  } catch (const ScriptExhausted&) {
  }
  // The warning over the discard of the deuce from a wild royal.
  EXPECT_NE(coached.rig.Row(14).find("Better: keep 2♣ K♥ Q♥ J♥ 10♥, 25.0000"), std::string::npos)
      << coached.rig.Row(14);
  // Of the 47 cards left, A♥ pays 800, 9♥ pays 9, three deuces 25 each, six other hearts 2 each,
  // and six aces or nines of other suits 2 each. That is 908 / 47 = 19.3191 a coin.
  EXPECT_NE(coached.rig.Row(15).find("Yours: keep K♥ Q♥ J♥ 10♥, 19.3191"), std::string::npos) << coached.rig.Row(15);

  CoachedRig ranked;
  ranked.rig.random.StackDeal({C(2), H(13), H(12), H(11), H(10), S(9), C(6), C(7), C(8), C(9)});
  // Without the discard and the draw, the script ends while the ranked holds are still shown.
  ranked.rig.keys.Type("N5?");
  try {
    PlayPoker(ranked.rig.con, ranked.rig.session, Game("deuces-wild"));
  } catch (const ScriptExhausted&) {
  }
  EXPECT_NE(ranked.rig.Row(19).find("1  keep 2♣ K♥ Q♥ J♥ 10♥"), std::string::npos) << ranked.rig.Row(19);
  EXPECT_NE(ranked.rig.Row(19).find("25.0000"), std::string::npos) << ranked.rig.Row(19);
  EXPECT_NE(ranked.rig.Row(20).find("19.3191"), std::string::npos) << ranked.rig.Row(20);
}

TEST(PokerGamesCoach, TheSessionSummaryNamesTheGame) {
  CoachedRig coached;
  coached.rig.random.StackDeal({H(2), D(7), C(9), S(4), H(13), D(12), C(1), C(2), C(4), C(5)});
  coached.Play(Game("joker-poker"), "N5*");
  GameTables tables;
  tables.poker = Game("joker-poker");
  std::ostringstream out;
  // The machines are registered with the same game that was played, since the summary takes the
  // game's name from them and the rounds from the session.
  WriteSessionSummary(out, RegisteredMachines(tables), coached.rig.session);
  EXPECT_NE(out.str().find("Video Poker: 1 round"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("\n  game: JOKER POKER (joker-poker)\n"), std::string::npos) << out.str();
}

TEST(PokerGamesCoach, TablesOfTheirOwnHaveTableIds) {
  EXPECT_EQ(PokerTableId(ClassicGame()), "poker");
  EXPECT_EQ(PokerTableId(Game("jacks-9-6")), "poker:jacks-9-6");
  // The text of a table of its own is rewritten for the id: its colon and commas become dots and
  // the slash an underscore. The colon after poker is then the only one left.
  EXPECT_EQ(PokerTableId(Game("jacks:250/4000,50,25,7,5,4,3,2,1")), "poker:jacks.250_4000.50.25.7.5.4.3.2.1");
  EXPECT_TRUE(IsTableId(PokerTableId(Game("ddb:250/4000,50,400,160,160,80,50,9,6,4,3,1,1"))));
}

TEST(PokerGamesCoach, DrillsDealTheMistakesOfTheGamePlayedTheJokerIncluded) {
  Mistake classic;
  classic.machine = RecordedMachine::Poker;
  // The hand dealt, the coins bet, the discards taken and the best discards. No table is set,
  // which marks a mistake of the classic game.
  classic.poker = {{H(11), D(11), C(3), S(7), H(9)}, 5, 0b00011, 0b11100};
  classic.cost = 0.5;
  classic.date = "2027-01-01";
  Mistake joker = classic;
  joker.table = "poker:joker-poker";
  joker.poker = {{C(3), kJokerNumber, H(13), S(8), D(6)}, 5, 0b11111, 0b11000};
  // The record keeps the joker's hand as it was.
  ASSERT_EQ(ParseRecord(FormatRecord(Record{0, {}, {}, {joker}, {}}))->mistakes.at(0).poker.dealt, joker.poker.dealt);

  CoachedRig jokerDrill({classic, joker}, true);
  // A drill has no question about stored credits, so the keys start with the bet. The classic
  // mistake comes first in the record and must be passed over, as its table is not the one played.
  jokerDrill.Play(Game("joker-poker"), "5*");
  EXPECT_EQ(jokerDrill.rig.Text(5, CardLeft(2) + 1, 2), "JK");
  EXPECT_EQ(jokerDrill.rig.Text(5, CardLeft(3) + 1, 1), "K");

  CoachedRig classicDrill({classic, joker}, true);
  classicDrill.Play(ClassicGame(), "5*");
  // The same record now gives the pair of jacks. The rank is one column in from the face's left
  // edge.
  EXPECT_EQ(classicDrill.rig.Text(5, CardLeft(1) + 1, 1), "J");
  EXPECT_EQ(classicDrill.rig.Text(5, CardLeft(2) + 1, 1), "J");
}

TEST(PokerGamesCoach, AHandTypedAtTheMachineIsAnalysedThenTheScreenComesBack) {
  CoachedRig coached;
  coached.rig.keys.Type("N");
  coached.rig.keys.Type("A");
  coached.rig.keys.Type("ah kh qh jh xx\r");  // not a card: said, and typed again
  coached.rig.keys.Type("2c kh qh jh th\r");
  coached.rig.keys.Press(' ');  // first page: the ranked holds
  try {
    PlayPoker(coached.rig.con, coached.rig.session, Game("deuces-wild"));
  } catch (const ScriptExhausted&) {
  }
  // The second page: how often each line comes.
  EXPECT_NE(coached.rig.Row(1).find("3"), std::string::npos);
  bool chances = false;
  // All 24 rows are searched, as the test does not depend on where the page puts the line.
  for (int row = 1; row <= 24; ++row) chances = chances || coached.rig.Row(row).find("WILD ROYAL") != std::string::npos;
  EXPECT_TRUE(chances);

  CoachedRig first;
  // The script stops on the first page, so its heading and ranking can be read, which the space
  // key above had already turned. Five coins are assumed although no bet was made.
  first.rig.keys.Type("NA2c kh qh jh th\r");
  try {
    PlayPoker(first.rig.con, first.rig.session, Game("deuces-wild"));
  } catch (const ScriptExhausted&) {
  }
  EXPECT_NE(first.rig.Row(1).find("DEUCES WILD (deuces-wild), 5 coins: 2♣ K♥ Q♥ J♥ 10♥"), std::string::npos)
      << first.rig.Row(1);
  EXPECT_NE(first.rig.Row(3).find("  1  2♣ K♥ Q♥ J♥ 10♥"), std::string::npos) << first.rig.Row(3);
  EXPECT_NE(first.rig.Row(3).find("25.0000"), std::string::npos) << first.rig.Row(3);

  // What is not a hand is said on the message area's last row, and the
  // cards are asked for again.
  CoachedRig wrong;
  wrong.rig.keys.Type("NAah kh qh jh xx\r");
  try {
    PlayPoker(wrong.rig.con, wrong.rig.session, Game("deuces-wild"));
  } catch (const ScriptExhausted&) {
  }
  EXPECT_NE(wrong.rig.Row(16).find("'xx' is not a card"), std::string::npos) << wrong.rig.Row(16);
  EXPECT_NE(wrong.rig.Row(14).find("Type five cards"), std::string::npos) << wrong.rig.Row(14);

  // Esc on a page gives every cell back, the coins question as it was.
  CoachedRig back;
  back.rig.keys.Type("N");
  // A second rig stops at the coins question without opening the analysis. Its screen is what the
  // first one must match after Esc, and an empty difference means that no cell was left changed.
  TestRig before;
  before.keys.Type("N");
  try {
    PlayPoker(before.con, before.session, Game("deuces-wild"));
  } catch (const ScriptExhausted&) {
  }
  back.rig.keys.Type("A2c kh qh jh th\r");
  back.rig.keys.Press(keys::Esc);
  try {
    PlayPoker(back.rig.con, back.rig.session, Game("deuces-wild"));
  } catch (const ScriptExhausted&) {
  }
  EXPECT_EQ(testing::ScreenDiff(back.rig.con.screen(), before.con.screen()), "");
}

}  // namespace
}  // namespace zelvaro
