/*
 * Draws the poker pay table on a test console and compares screen rows 19 to 23 with a picture
 * built separately. ExpectedRows lays each label and amount from the constant tables over blank
 * rows and marks the covered cells in a parallel attribute map; the first test holds both against
 * what ShowPayTable drew, for each bet in both languages. The second test draws twice without
 * clearing in between.
 */
#include "poker/pay_table.h"

#include <gtest/gtest.h>

#include "support/test_rig.h"

namespace zelvaro {
namespace {

using testing::TestRig;

// The coins paid per line and bet, as the machine's rules give them.
constexpr int kPaid[9][5] = {
    {250, 500, 750, 1000, 3000}, {50, 100, 150, 200, 250}, {25, 50, 75, 100, 125},
    {9, 18, 27, 36, 45},         {6, 12, 18, 24, 30},      {4, 8, 12, 16, 20},
    {3, 6, 9, 12, 15},           {2, 4, 6, 8, 10},         {1, 2, 3, 4, 5},
};
// Labels have one length per language, 18 characters here and 27 in Spanish, so with the five-cell
// amount an entry is 23 or 32 columns wide.
const char* const kEnglishLabels[9] = {"ROYAL FLUSH     = ", "STRAIGHT FLUSH  = ", "FOUR OF A KIND  = ",
                                 "FULL HOUSE      = ", "FLUSH           = ", "STRAIGHT        = ",
                                 "THREE OF A KIND = ", "TWO PAIR        = ", "JACKS OR BETTER = "};
const char* const kSpanishLabels[9] = {"JUEGO SEGIDO A LA MANO   = ", "JUEGO DERECHO            = ",
                                 "CUATRO DE LA MISMA CLASE = ", "CASA LLENA               = ",
                                 "FLUX                     = ", "DERECHO                  = ",
                                 "TRES DE LA MISMA CLASE   = ", "DOS PARES                = ",
                                 "SOTA O MEJOR             = "};

// The value must have at most five digits, as the fill count is an unsigned subtraction; 250 gets
// two spaces.
std::string RightAligned(int value) {
  std::string digits = std::to_string(value);
  return std::string(5 - digits.size(), ' ') + digits;
}

// Rows 19..23 as they should read: the lines at their places, blank around.
std::array<std::string, 5> ExpectedRows(Language language, int coins, std::array<std::string, 5>& attrs) {
  std::array<std::string, 5> rows;
  rows.fill(std::string(80, ' '));
  attrs.fill(std::string(80, 'b'));  // b: the background 0x1f, c: 0x1b
  struct Place { int row, column; };
  const Place english[9] = {{19, 5}, {19, 30}, {19, 55}, {21, 5}, {21, 30}, {21, 55}, {23, 5}, {23, 30}, {23, 55}};
  const Place spanish[9] = {{19, 5}, {19, 45}, {20, 5}, {20, 45}, {21, 5}, {21, 45}, {22, 5}, {22, 45}, {23, 5}};
  for (int line = 0; line < 9; ++line) {
    const Place at = language == kSpanish ? spanish[line] : english[line];
    const std::string text = std::string(language == kSpanish ? kSpanishLabels[line] : kEnglishLabels[line]) + RightAligned(kPaid[line][coins - 1]);
    // Screen places count from 1, string positions from 0: FLUSH in English at row 21, column 30
    // goes into rows[2] from index 29. Replacing as many characters as are put in keeps the row 80
    // long.
    rows[at.row - 19].replace(at.column - 1, text.size(), text);
    attrs[at.row - 19].replace(at.column - 1, text.size(), std::string(text.size(), 'c'));
  }
  return rows;
}

TEST(PayTable, EveryBetInBothLanguagesCellByCell) {
  for (Language language : {kEnglish, kSpanish}) {
    for (int coins = 1; coins <= 5; ++coins) {
      TestRig rig;
      rig.session.language = language;
      // Clearing in 0x1f gives the cells outside the table a known colour, the 'b' of the expected
      // map.
      rig.con.SetAttribute(0x1f);
      rig.con.ClearScreen();
      ShowPayTable(rig.con, rig.session, coins);
      std::array<std::string, 5> attrs;
      const auto rows = ExpectedRows(language, coins, attrs);
      for (int r = 19; r <= 23; ++r) {
        EXPECT_EQ(rig.Row(r), rows[r - 19]) << "language " << language << ", coins " << coins << ", row " << r;
        for (int c = 1; c <= 80; ++c) {
          const std::uint8_t want = attrs[r - 19][c - 1] == 'c' ? 0x1b : 0x1f;
          ASSERT_EQ(rig.Attr(r, c), want) << "language " << language << ", coins " << coins << " at " << r << "," << c;
        }
      }
    }
  }
}

// From 3000 down to 250 the amount loses a digit, which the fixed five-cell field must cover with
// a space.
TEST(PayTable, RewritesInPlaceOverALargerBet) {
  TestRig rig;
  rig.con.SetAttribute(0x1f);
  rig.con.ClearScreen();
  ShowPayTable(rig.con, rig.session, 5);
  ShowPayTable(rig.con, rig.session, 1);
  EXPECT_EQ(rig.Text(19, 5, 23), "ROYAL FLUSH     =   250");
  EXPECT_EQ(rig.Text(23, 55, 23), "JACKS OR BETTER =     1");
}

}  // namespace
}  // namespace zelvaro
