// The poker section of the odds report: every figure in its place, and each
// column's return what its own line chances pay at the pays of its bet.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "poker/odds/hold_analysis.h"
#include "poker/odds/poker_game_odds.h"
#include "poker/odds/poker_odds_report.h"
#include "poker/pay_table.h"
#include "shell/report_format.h"

namespace zelvaro {
namespace {

// Commas go first because std::stod stops at the first character that cannot belong to the number:
// "40,391.00" would otherwise read as 40.
double Number(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ','), text.end());
  return std::stod(text);
}

// The report is parsed back line by line. Each 1-in-N and each return is compared with a fresh
// AnalysePokerGame, and the sum of pay / N over the hands with the return shown.
TEST(PokerOddsReport, EachReturnIsWhatItsLineChancesPay) {
  std::ostringstream out;
  const std::string takeaway = WritePokerOddsReport(out);
  std::istringstream lines(out.str());
  const std::regex returnLine(R"(^  Return +([0-9.]+) % +([0-9.]+) %$)");
  // The lazy +? leaves the padding out of m[1], so it is the bare label; m[2] is the one-coin
  // column and m[3] the five-coin one.
  const std::regex handLine(R"(^  ([A-Z ]+?) +1 in ([0-9,.]+) +1 in ([0-9,.]+)$)");
  std::smatch m;
  std::vector<double> returns;
  const PokerGameOdds odds[2] = {AnalysePokerGame(PaysForBet(1)), AnalysePokerGame(PaysForBet(5))};
  double paid[2] = {0, 0}, rounding[2] = {0, 0};
  int line = 0;
  for (std::string text; std::getline(lines, text);) {
    if (std::regex_match(text, m, returnLine)) {
      returns = {Number(m[1]) / 100, Number(m[2]) / 100};
    } else if (std::regex_match(text, m, handLine)) {
      // Stops before kPayLines is read past its end. The counter moves only on a matching line, so
      // the report must list the hands in the order of kPayLines.
      ASSERT_LT(line, kPayLineCount) << text;
      std::string label(kPayLines[line].english);
      EXPECT_EQ(label.substr(0, label.find_last_not_of("= ") + 1), m[1].str());
      for (int column = 0; column < 2; ++column) {
        const double n = Number(m[2 + column]);
        EXPECT_NEAR(n, 1 / odds[column].lineProbability[line], 0.005) << text;
        const int pay = PayPerCoin(line, column == 0 ? 1 : 5);
        paid[column] += pay / n;
        // An error d in N shifts pay / N by about pay * d / (N * N): with pay 9, N 100 and d 0.005
        // that is 0.0000045. The sum is the slack allowed below.
        rounding[column] += pay * 0.005 / (n * n);  // N is shown to two decimals
      }
      ++line;
    }
  }
  EXPECT_EQ(line, kPayLineCount) << out.str();
  ASSERT_EQ(returns.size(), 2u) << out.str();
  for (int column = 0; column < 2; ++column) {
    EXPECT_NEAR(returns[column], odds[column].returnPerCoin, 0.0000005) << column;
    EXPECT_NEAR(paid[column], returns[column], rounding[column] + 0.0000005) << column;
    EXPECT_GT(returns[column], 0.95);
    EXPECT_LT(returns[column], 1.0);
  }
  EXPECT_GT(returns[1], returns[0]);  // the full bet's royal flush pays more
  EXPECT_NE(out.str().find("Royal flush pays                  250                600"), std::string::npos);
  // Which rule the frequencies follow where holds tie.
  EXPECT_NE(out.str().find("(of holds\n  worth the same, the one that keeps more cards)"), std::string::npos) << out.str();
  // rfind with position 0 matches only at the start, so this tests a prefix.
  EXPECT_EQ(takeaway.rfind("Video Poker: bet 5 coins; with the best hold the machine then returns " +
                               PercentText(odds[1].returnPerCoin) + ", against " + PercentText(odds[0].returnPerCoin),
                           0),
            0u)
      << takeaway;
}

}  // namespace
}  // namespace zelvaro
