// Basic strategy made for a table's rules, against the charts published for
// those rules, cell by cell.
#include "blackjack/odds/basic_chart.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace zelvaro {
namespace {

// As published: up-cards 2..T, A across; rows hard 4..21, soft 12..21, pairs.
const char* const kSixDeck =
      "           2   3   4   5   6   7   8   9   T   A\n"
      "hard 4     H   H   H   H   H   H   H   H   H   H\n"
      "hard 5     H   H   H   H   H   H   H   H   H   H\n"
      "hard 6     H   H   H   H   H   H   H   H   H   H\n"
      "hard 7     H   H   H   H   H   H   H   H   H   H\n"
      "hard 8     H   H   H   H   H   H   H   H   H   H\n"
      "hard 9     H  Dh  Dh  Dh  Dh   H   H   H   H   H\n"
      "hard 10   Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh   H   H\n"
      "hard 11   Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh   H\n"
      "hard 12    H   H   S   S   S   H   H   H   H   H\n"
      "hard 13    S   S   S   S   S   H   H   H   H   H\n"
      "hard 14    S   S   S   S   S   H   H   H   H   H\n"
      "hard 15    S   S   S   S   S   H   H   H  Rh   H\n"
      "hard 16    S   S   S   S   S   H   H  Rh  Rh  Rh\n"
      "hard 17    S   S   S   S   S   S   S   S   S   S\n"
      "hard 18    S   S   S   S   S   S   S   S   S   S\n"
      "hard 19    S   S   S   S   S   S   S   S   S   S\n"
      "hard 20    S   S   S   S   S   S   S   S   S   S\n"
      "hard 21    S   S   S   S   S   S   S   S   S   S\n"
      "soft 12    H   H   H   H  Dh   H   H   H   H   H\n"
      "soft 13    H   H   H  Dh  Dh   H   H   H   H   H\n"
      "soft 14    H   H   H  Dh  Dh   H   H   H   H   H\n"
      "soft 15    H   H  Dh  Dh  Dh   H   H   H   H   H\n"
      "soft 16    H   H  Dh  Dh  Dh   H   H   H   H   H\n"
      "soft 17    H  Dh  Dh  Dh  Dh   H   H   H   H   H\n"
      "soft 18    S  Ds  Ds  Ds  Ds   S   S   H   H   H\n"
      "soft 19    S   S   S   S   S   S   S   S   S   S\n"
      "soft 20    S   S   S   S   S   S   S   S   S   S\n"
      "soft 21    S   S   S   S   S   S   S   S   S   S\n"
      "A,A        P   P   P   P   P   P   P   P   P   P\n"
      "2,2        P   P   P   P   P   P   H   H   H   H\n"
      "3,3        P   P   P   P   P   P   H   H   H   H\n"
      "4,4        H   H   H   P   P   H   H   H   H   H\n"
      "5,5       Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh   H   H\n"
      "6,6        P   P   P   P   P   H   H   H   H   H\n"
      "7,7        P   P   P   P   P   P   H   H   H   H\n"
      "8,8        P   P   P   P   P   P   P   P   P   P\n"
      "9,9        P   P   P   P   P   S   P   P   S   S\n"
      "T,T        S   S   S   S   S   S   S   S   S   S\n";

// Laid out like the six-deck chart and compared as whole lines, so the spacing counts as much as
// the letters. A cell names a play and, after it, the one to fall back on: Dh doubles or else
// hits, Ds doubles or else stands. With one deck 4,4 against 5 is Dh, where six decks split it.
const char* const kSingleDeck =
      "           2   3   4   5   6   7   8   9   T   A\n"
      "hard 4     H   H   H   H   H   H   H   H   H   H\n"
      "hard 5     H   H   H   H   H   H   H   H   H   H\n"
      "hard 6     H   H   H   H   H   H   H   H   H   H\n"
      "hard 7     H   H   H   H   H   H   H   H   H   H\n"
      "hard 8     H   H   H  Dh  Dh   H   H   H   H   H\n"
      "hard 9    Dh  Dh  Dh  Dh  Dh   H   H   H   H   H\n"
      "hard 10   Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh   H   H\n"
      "hard 11   Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh\n"
      "hard 12    H   H   S   S   S   H   H   H   H   H\n"
      "hard 13    S   S   S   S   S   H   H   H   H   H\n"
      "hard 14    S   S   S   S   S   H   H   H   H   H\n"
      "hard 15    S   S   S   S   S   H   H   H   H   H\n"
      "hard 16    S   S   S   S   S   H   H   H   H   H\n"
      "hard 17    S   S   S   S   S   S   S   S   S   S\n"
      "hard 18    S   S   S   S   S   S   S   S   S   S\n"
      "hard 19    S   S   S   S   S   S   S   S   S   S\n"
      "hard 20    S   S   S   S   S   S   S   S   S   S\n"
      "hard 21    S   S   S   S   S   S   S   S   S   S\n"
      "soft 12    H   H   H  Dh  Dh   H   H   H   H   H\n"
      "soft 13    H   H  Dh  Dh  Dh   H   H   H   H   H\n"
      "soft 14    H   H  Dh  Dh  Dh   H   H   H   H   H\n"
      "soft 15    H   H  Dh  Dh  Dh   H   H   H   H   H\n"
      "soft 16    H   H  Dh  Dh  Dh   H   H   H   H   H\n"
      "soft 17   Dh  Dh  Dh  Dh  Dh   H   H   H   H   H\n"
      "soft 18    S  Ds  Ds  Ds  Ds   S   S   H   H   H\n"
      "soft 19    S   S   S   S  Ds   S   S   S   S   S\n"
      "soft 20    S   S   S   S   S   S   S   S   S   S\n"
      "soft 21    S   S   S   S   S   S   S   S   S   S\n"
      "A,A        P   P   P   P   P   P   P   P   P   P\n"
      "2,2        H   P   P   P   P   P   H   H   H   H\n"
      "3,3        H   H   P   P   P   P   H   H   H   H\n"
      "4,4        H   H   H  Dh  Dh   H   H   H   H   H\n"
      "5,5       Dh  Dh  Dh  Dh  Dh  Dh  Dh  Dh   H   H\n"
      "6,6        P   P   P   P   P   H   H   H   H   H\n"
      "7,7        P   P   P   P   P   P   H   H   S   H\n"
      "8,8        P   P   P   P   P   P   P   P   P   P\n"
      "9,9        P   P   P   P   P   S   P   P   S   S\n"
      "T,T        S   S   S   S   S   S   S   S   S   S\n";

// The made chart in the published layout.
std::string ChartText(const BasicChart& chart) {
  // The order of the printed columns. The numbers are also the indexes into a chart row, where an
  // ace is 1, so the ace is read from the front of the row but printed last.
  constexpr int kUps[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
  // Serves hard, soft and pair rows alike: cells is one row of the chart, indexed by the up-card's
  // value.
  auto row = [&](std::string label, const auto& cells) {
    // Pads the label to eight columns, so that "hard 4" and "hard 10" start their cells at the
    // same place.
    label.resize(8, ' ');
    for (int up : kUps) {
      std::string cell(CellText(cells[up]));
      // Right-aligns the cell in four columns: H gets three spaces before it and Dh two. The text
      // must not be longer than four characters, because the subtraction is unsigned and would
      // wrap to a huge count.
      label += std::string(4 - cell.size(), ' ') + cell;
    }
    return label + "\n";
  };
  std::string text = "           2   3   4   5   6   7   8   9   T   A\n";
  // The lowest hard total of two cards is 2+2, so the rows start at 4.
  for (int t = 4; t <= 21; ++t) text += row("hard " + std::to_string(t), chart.hard[t]);
  // Soft rows are indexed by the total with one ace as 11, so A,A is 12 and A,6 is 17.
  for (int t = 12; t <= 21; ++t) text += row("soft " + std::to_string(t), chart.soft[t]);
  // Pairs are indexed by the value of one card, with the ace as 1. This puts A,A first and T,T
  // last, as in the published rows.
  for (int v = 1; v <= 10; ++v) {
    const std::string card = v == 1 ? "A" : v == 10 ? "T" : std::to_string(v);
    text += row(card + "," + card, chart.pair[v]);
  }
  return text;
}

// Line by line, so that a failure names the row.
void ExpectSameChart(const std::string& made, const std::string& published) {
  // The published chart drives the loop. A made chart that is too short stops at the first missing
  // row, since ASSERT_TRUE returns from this function, while a row that differs is reported and
  // the comparison goes on to show the others.
  std::istringstream a(made), b(published);
  std::string madeLine, publishedLine;
  while (std::getline(b, publishedLine)) {
    ASSERT_TRUE(std::getline(a, madeLine)) << publishedLine;
    EXPECT_EQ(madeLine, publishedLine);
  }
  // The loop ends with the published rows, so surplus rows in the made chart would pass unseen
  // without this check.
  EXPECT_FALSE(std::getline(a, madeLine)) << madeLine;
}

// The name must be one that ParseRules accepts, since its result is dereferenced unchecked. The
// rules are returned by value because the parse result is a temporary, and each caller may then
// change its own copy.
BlackjackRules Preset(const char* name) { return *ParseRules(name).rules; }

TEST(BasicChart, SixDeckEqualsThePublishedChart) {
  ExpectSameChart(ChartText(MakeBasicChart(Preset("six-deck"))), kSixDeck);
}

TEST(BasicChart, SingleDeckEqualsThePublishedChart) {
  ExpectSameChart(ChartText(MakeBasicChart(Preset("single-deck"))), kSingleDeck);
}

// What each rule is known to move, one cell at a time from the six-deck
// chart: hitting soft 17 makes 11 against an ace a double and 15 against an
// ace a surrender; without a double after a split 4,4 against 5 and 6
// hits; without surrender 16 against a ten hits.
TEST(BasicChart, EachRuleMovesItsCells) {
  const BasicChart six = MakeBasicChart(Preset("six-deck"));
  const BasicChart h17 = MakeBasicChart(Preset("six-deck-h17"));
  // The first index is the player's total and the second the up-card's value, so [11][1] is 11
  // against an ace. The six-deck cell is checked too, to show that the rule is what moves it.
  EXPECT_EQ(six.hard[11][1], ChartCell::H);
  EXPECT_EQ(h17.hard[11][1], ChartCell::Dh);
  EXPECT_EQ(h17.hard[15][1], ChartCell::Rh);
  // A,8 against a 6 also moves: the six-deck chart stands there, and hitting soft 17 makes it a
  // double.
  EXPECT_EQ(h17.soft[19][6], ChartCell::Ds);
  // Each variant starts again from the preset, so just one rule differs from the six-deck chart at
  // a time.
  BlackjackRules noDas = Preset("six-deck");
  noDas.doubleAfterSplit = false;
  // Splitting fours here pays through the doubles that follow: a 5 drawn to a 4 makes 9, which the
  // chart doubles against a 5. Without them the pair is played as a hard 8 and hits.
  EXPECT_EQ(MakeBasicChart(noDas).pair[4][5], ChartCell::H);
  EXPECT_EQ(six.pair[4][5], ChartCell::P);
  BlackjackRules noSurrender = Preset("six-deck");
  noSurrender.lateSurrender = false;
  EXPECT_EQ(MakeBasicChart(noSurrender).hard[16][10], ChartCell::H);
  BlackjackRules tenEleven = Preset("six-deck");
  // Doubling on 10 and 11 alone takes the double from 9 and from the soft hands, both Dh against a
  // 4 in the six-deck chart, and leaves it to 10. The last check guards against a rule that
  // removes doubles altogether.
  tenEleven.doubleRule = DoubleRule::TenToEleven;
  const BasicChart tens = MakeBasicChart(tenEleven);
  EXPECT_EQ(tens.hard[9][4], ChartCell::H);
  EXPECT_EQ(tens.soft[17][4], ChartCell::H);
  EXPECT_EQ(tens.hard[10][4], ChartCell::Dh);
}

}  // namespace
}  // namespace zelvaro
