// The play advisor: its two tables as read from the built-in data, its words,
// its agreement with the strategy chart, and the space bar in play.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>

#include "blackjack/show_advice.h"
#include "blackjack_rig.h"
#include "chart/chart_rows.h"

namespace zelvaro::testing {
namespace {

// The recommended play as the rule book writes it, up-cards A, 2, ..., 10.
const std::map<std::string, std::string> kTwoCardRows = {
    {"hard 5", "HHHHHHHHHH"},  {"hard 6", "HHHHHHHHHH"},  {"hard 7", "HHHHHHHHHH"},
    {"hard 8", "HHHHDDHHHH"},  {"hard 9", "HDDDDDHHHH"},  {"hard 10", "HDDDDDDDDH"},
    {"hard 11", "DDDDDDDDDD"}, {"hard 12", "HHHSSSHHHH"}, {"hard 13", "HSSSSSHHHH"},
    {"hard 14", "HSSSSSHHHH"}, {"hard 15", "HSSSSSHHHH"}, {"hard 16", "HSSSSSHHHH"},
    {"hard 17", "SSSSSSSSSS"}, {"hard 18", "SSSSSSSSSS"}, {"hard 19", "SSSSSSSSSS"},
    {"soft 2", "HHHDDDHHHH"},  {"soft 3", "HHHDDDHHHH"},  {"soft 4", "HHHDDDHHHH"},
    {"soft 5", "HHHDDDHHHH"},  {"soft 6", "HDDDDDHHHH"},  {"soft 7", "SSDDDDSSHH"},
    {"soft 8", "SSSSSDSSSS"},  {"soft 9", "SSSSSSSSSS"},  {"soft 10", "SSSSSSSSSS"},
    {"pair 1", "PPPPPPPPPP"},  {"pair 2", "HHPPPPPHHH"},  {"pair 3", "HHHPPPPHHH"},
    {"pair 4", "HHHHDDHHHH"},  {"pair 5", "HDDDDDDDDH"},  {"pair 6", "HPPPPPHHHH"},
    {"pair 7", "HPPPPPPHHS"},  {"pair 8", "PPPPPPPPPP"},  {"pair 9", "SPPPPPSPPS"},
    {"pair 10", "SSSSSSSSSS"},
};

// The expected play by total alone, where doubling and splitting are no longer open, so the rows
// hold just H and S. upValue runs 1..10 from the ace: total 12 against a 4 reads row[3], 'S'.
char TotalRow(int total, int upValue) {
  const char* row = total <= 11 ? "HHHHHHHHHH" : total == 12 ? "HHHSSSHHHH" : total <= 16 ? "HSSSSSHHHH" : "SSSSSSSSSS";
  return row[upValue - 1];
}

// Jack, queen and king count 10; an ace stays 1.
int Value(int rank) { return rank > 10 ? 10 : rank; }

// The hand's key in kTwoCardRows, the same for either order of the cards. Pairs go by value, not
// rank, so a king and a queen are "pair 10". The pair test comes before the ace test, which makes
// two aces "pair 1"; an ace and a 7 are "soft 7", after the other card.
std::string TwoCardRow(int a, int b) {
  int va = Value(a), vb = Value(b);
  if (va == vb) return "pair " + std::to_string(va);
  if (va == 1 || vb == 1) return "soft " + std::to_string(va == 1 ? vb : va);
  return "hard " + std::to_string(va + vb);
}

// The tables are indexed by rank, the expected rows by value, so all thirteen ranks are walked and
// the entries for 10, jack, queen and king are each checked against the same letter.
TEST(AdviceTables, AsTheRuleBookGivesThem) {
  const AdviceTables t = LoadAdviceTables();
  for (int up = 1; up <= 13; ++up) {
    for (int total = 2; total <= 21; ++total) {
      EXPECT_EQ(t.total[total][up], TotalRow(total, Value(up))) << "total " << total << " up " << up;
    }
    for (int a = 1; a <= 13; ++a) {
      for (int b = 1; b <= 13; ++b) {
        // at() throws for a key the map lacks, so a missing row fails the test.
        EXPECT_EQ(t.twoCard[a][b][up], kTwoCardRows.at(TwoCardRow(a, b))[Value(up) - 1])
            << a << "," << b << " up " << up;
      }
    }
  }
}

// The build refuses rows of the wrong length or with another letter: a short
// row would shift every code after it.
TEST(AdviceTables, OnlyWholeRowsOfCodesAreStrategyRows) {
  // Each bad set below breaks one rule in one row: a letter too few, a letter too many, an unknown
  // letter, a blank. A failure then points to the check that let it through.
  const std::string_view good[] = {"HSDP", "PPPP"};
  EXPECT_TRUE(AreStrategyRows(good, 4));
  const std::string_view shortRow[] = {"HSDP", "PPP"};
  const std::string_view longRow[] = {"HSDPH", "PPPP"};
  const std::string_view badCode[] = {"HSDP", "PPXP"};
  const std::string_view blank[] = {"HS P", "PPPP"};
  for (auto rows : {std::span<const std::string_view>(shortRow), std::span<const std::string_view>(longRow),
                    std::span<const std::string_view>(badCode), std::span<const std::string_view>(blank)}) {
    EXPECT_FALSE(AreStrategyRows(rows, 4)) << rows[0] << " " << rows[1];
  }
}

// Expands each chart row into the rank pairs it stands for and each chart column into up-card
// ranks, then compares the advisor's letter with the chart's for each combination.
TEST(AdviceTables, AgreeWithTheStrategyChartForEveryTwoCardHand) {
  const AdviceTables t = LoadAdviceTables();
  // The chart's columns: up-card 2 .. 10, then A.
  auto upRanks = [](int column) -> std::vector<int> {
    // Column 9 is the ace and column 8 covers the four ranks worth 10; the others are offset by
    // two, so column 0 is a 2 and column 7 a 9.
    if (column == 9) return {1};
    if (column == 8) return {10, 11, 12, 13};
    return {column + 2};
  };
  // The two-card hands of a chart row, by its label: "8", "13-16", "A,2-A,5",
  // "A,7", "9,9", "10,10".
  auto hands = [](std::string_view label) {
    // Padding goes first, because the soft-row test below looks at the front character. The label
    // must hold something besides blanks.
    label.remove_prefix(label.find_first_not_of(' '));
    auto value = [](std::string_view v) { return v == "A" ? 1 : std::stoi(std::string(v)); };
    int low = 0, high = 0;  // hard totals, or the soft hand's other card
    bool pairRow = false, softRow = label.front() == 'A';
    if (label == "A,2-A,5") {
      // Matched whole before the general cases: the comma branch would read "2-A,5" as a plain 2
      // and lose the range.
      low = 2, high = 5;
    } else if (std::size_t comma = label.find(','); comma != std::string_view::npos) {
      // The same text on both sides of the comma means a pair, so "9,9" gives 9 as both bounds.
      // "A,7" differs and gives 7, the card beside the ace.
      pairRow = label.substr(0, comma) == label.substr(comma + 1);
      low = high = value(label.substr(comma + 1));
    } else if (std::size_t dash = label.find('-'); dash != std::string_view::npos) {
      low = value(label.substr(0, dash)), high = value(label.substr(dash + 1));
    } else {
      low = high = value(label);
    }
    std::vector<std::pair<int, int>> out;
    for (int a = 1; a <= 13; ++a) {
      for (int b = 1; b <= 13; ++b) {
        int va = Value(a), vb = Value(b);
        bool pair = va == vb, soft = !pair && (va == 1 || vb == 1);
        // The three kinds shut each other out, and pairRow is asked first, so a label of two aces
        // would count as a pair. The hard row "8" therefore leaves out 4,4 and A,7, although their
        // values also add up to 8.
        bool in = pairRow ? pair && va == low
                  : softRow ? soft && (va == 1 ? vb : va) >= low && (va == 1 ? vb : va) <= high
                            : !pair && !soft && va + vb >= low && va + vb <= high;
        if (in) out.emplace_back(a, b);
      }
    }
    return out;
  };
  int checked = 0;
  for (const ChartRow& row : kChartRows) {
    auto rowHands = hands(row.label);
    EXPECT_FALSE(rowHands.empty()) << row.label;
    for (auto [a, b] : rowHands) {
      for (int column = 0; column < 10; ++column) {
        for (int up : upRanks(column)) {
          EXPECT_EQ(TwoCardAdvice(t, a, b, up), row.letters[column]) << row.label << ": " << a << "," << b << " up " << up;
          ++checked;
        }
      }
    }
  }
  // Keeps the test from passing on a handful of comparisons; 13 * 13 hands against 13 up-cards
  // make 2197 combinations of ranks.
  EXPECT_GT(checked, 1000);
}

TEST(Advice, WordsForTheRuleBookExamples) {
  const AdviceTables t = LoadAdviceTables();
  struct Case {
    int first, second, up;
    const char* english;
    const char* spanish;
  };
  // Many cases sit where a row changes its letter: 7,7 hits against an 8 but stands against each
  // rank worth 10, and 9,9 stands against a 7 but splits against an 8. The 5,6 and 6,5 cases show
  // that the order of the cards does not matter.
  const Case twoCards[] = {
      {8, 8, 10, "Split Pair", "Par Dividio"}, {8, 8, 1, "Split Pair", "Par Dividio"},
      {1, 7, 9, "Hit", "Pegar"},               {1, 7, 3, "Double Down", "Doble Judada"},
      {7, 1, 2, "Stand", "Parar"},             {7, 7, 10, "Stand", "Parar"},
      {7, 7, 11, "Stand", "Parar"},            {7, 7, 12, "Stand", "Parar"},
      {7, 7, 13, "Stand", "Parar"},            {7, 7, 8, "Hit", "Pegar"},
      {5, 5, 9, "Double Down", "Doble Judada"}, {10, 6, 10, "Hit", "Pegar"},
      {9, 9, 7, "Stand", "Parar"},             {9, 9, 8, "Split Pair", "Par Dividio"},
      {5, 6, 1, "Double Down", "Doble Judada"}, {6, 5, 1, "Double Down", "Doble Judada"},
  };
  Session english, spanish;
  spanish.language = kSpanish;
  // The code is looked up once and worded twice: the language changes the word, not the play.
  for (const Case& c : twoCards) {
    char code = TwoCardAdvice(t, c.first, c.second, c.up);
    EXPECT_EQ(AdviceWord(english, code), c.english) << c.first << "," << c.second << " up " << c.up;
    EXPECT_EQ(AdviceWord(spanish, code), c.spanish) << c.first << "," << c.second << " up " << c.up;
  }
  // A king and a queen differ in rank but are a pair of tens by value, which stands against every
  // up-card.
  for (int up = 1; up <= 13; ++up) EXPECT_EQ(TwoCardAdvice(t, 13, 12, up), 'S') << up;
  // After a hit only hit or stand is advised.
  EXPECT_EQ(AdviceWord(english, TotalAdvice(t, 11, 6)), "Hit");
  // By total, 12 stands only against 4, 5 and 6, so the up-card decides this answer.
  EXPECT_EQ(AdviceWord(english, TotalAdvice(t, 12, 4)), "Stand");
  for (int total = 2; total <= 21; ++total) {
    for (int up = 1; up <= 13; ++up) {
      char code = TotalAdvice(t, total, up);
      EXPECT_TRUE(code == 'H' || code == 'S') << total << " up " << up;
    }
  }
}

// Plays each hand up to the space bar and reads the advice from the screen, which covers the
// choice between the two-card table and the table by total as well as the wording.
TEST(Advice, SpaceBarShowsThePlayForTheHandInPlay) {
  struct Case {
    const char* name;
    Language language;
    std::vector<int> shoe;
    std::vector<Key> keys;  // the last is the space bar
    std::string word;
  };
  // The player gets the first and third cards and the dealer's up-card is the fourth: A,7 against
  // the 3 doubles, where against the 10 it would hit. Later cards are drawn in play. In the last
  // case the second 8 gets the 3; as a two-card hand 11 would double, so the expected Hit is the
  // answer by total.
  const Case cases[] = {
      {"two cards", kEnglish, {Hearts(8), Spades(10), Diamonds(8), Spades(13)}, {'1', ' '}, "Split Pair"},
      {"two cards, Spanish", kSpanish, {Hearts(1), Spades(10), Diamonds(7), Spades(3)}, {'1', ' '}, "Doble Judada"},
      {"after a refused split, still two cards", kEnglish,
       {Hearts(5), Spades(10), Diamonds(6), Spades(3)}, {'1', 'S', 'X', ' '}, "Double Down"},
      {"11 after a hit", kEnglish, {Hearts(2), Spades(10), Diamonds(3), Spades(6), Clubs(6)}, {'1', '*', ' '}, "Hit"},
      {"12 after a hit, Spanish", kSpanish, {Hearts(2), Spades(10), Diamonds(3), Spades(4), Clubs(7)},
       {'1', '*', ' '}, "Parar"},
      {"second split hand of 8s with a 3", kEnglish,
       {Hearts(8), Spades(7), Diamonds(8), Spades(10), Clubs(9), Clubs(3)}, {'1', 'S', '\r', ' '}, "Hit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each case, so that no hand or screen text carries over.
    BlackjackRig b;
    b.rig.session.language = c.language;
    b.Play(c.shoe, c.keys);
    // Compared at the full width of 15, so leftovers of a longer word would show: "Hit" must be
    // followed by twelve blanks. The expected word may not be longer than the field.
    EXPECT_EQ(b.rig.Text(5, 50, 15), c.word + std::string(15 - c.word.size(), ' '));
    EXPECT_EQ(b.rig.Attr(5, 50), 0x1f);
  }
}

TEST(Advice, TheKeyThatDismissesTheAdviceIsNoPlay) {
  // 10 and 6 make a hard 16, which hits against a king. The 5 is there in case the "*" is played
  // as a hit: the total would then be 21, for which the advice is Stand.
  BlackjackRig b;
  b.Play({Hearts(10), Spades(10), Diamonds(6), Spades(13), Clubs(5)}, {'1', ' ', '*', ' '});
  // The "*" only took the advice away; the second space shows it again for
  // the same two cards.
  EXPECT_EQ(b.RankAt(9, 21), "");
  EXPECT_EQ(b.rig.Text(5, 50, 4), "Hit ");
  // The same deal stopped one key earlier, to see the screen just after the advice is dismissed.
  BlackjackRig after;
  after.Play({Hearts(10), Spades(10), Diamonds(6), Spades(13), Clubs(5)}, {'1', ' ', '*'});
  // Colour and text are checked apart, since blue on blue would hide any letters left in the
  // field.
  EXPECT_TRUE(after.rig.AttrRun(5, 50, 15, 0x11));
  EXPECT_EQ(after.rig.Text(5, 50, 15), std::string(15, ' '));
  EXPECT_EQ(after.rig.Text(12, 21, 6), "◄ PLAY");
}

}  // namespace
}  // namespace zelvaro::testing
