// `zelvaro --chart`: the chart of a game as text, answered before the
// terminal is touched.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "poker/odds/poker_chart_game.h"
#include "shell/command_line.h"
#include "shell/report_format.h"
#include "support/command_answer.h"
#include "zelvaro.h"

namespace zelvaro {
namespace {

using testing::Answer;
using testing::AnswerFor;
using testing::Lines;

// Each tier of a game as asked: its numbered lines in order, the chart's
// own words, its return, all within 78 columns.
TEST(ChartText, PrintsTheTierAskedWithItsReturn) {
  std::string error;
  const PokerGame game = *ReadPokerGame("deuces-wild", error);
  // The command below is given no bet, so the rows can match only if it too charts the game at
  // kMaxCoins.
  const PokerChart& chart = ChartOfGame(game, kMaxCoins);
  for (int tier = 1; tier <= kChartTiers; ++tier) {
    const std::string n = std::to_string(tier);
    const Answer a = AnswerFor({"--chart", "--game", "deuces-wild", "--tier", n});
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(a.err, "");
    // Tiers count from 1 on the command line and from 0 in the chart: "--tier 3" is checked
    // against tiers[2].
    const ChartTier& shown = chart.tiers[tier - 1];
    std::size_t numbered = 0;
    for (const std::string& line : Lines(a.out)) {
      EXPECT_LE(line.size(), 78u) << line;
      char row[96];
      // Only the next expected row is looked for, so the rows must come in chart order; other
      // output between them is passed over. One missing or altered row stops the count there, even
      // if the later rows are right.
      if (numbered < shown.lines.size()) {
        std::snprintf(row, sizeof row, "%4zu  %s", numbered + 1, LineText(chart, shown.lines[numbered], kEnglish).c_str());
        if (line == row) ++numbered;
      }
    }
    EXPECT_EQ(numbered, shown.lines.size()) << "tier " << tier;
    EXPECT_NE(a.out.find("tier " + n + " of 3"), std::string::npos);
    EXPECT_NE(a.out.find("Played by this chart " + PercentText(shown.returnPerCoin)), std::string::npos) << a.out;
  }
}

TEST(ChartText, RefusesWhatItCannotRead) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string_view says;
  };
  const Case cases[] = {
      {{"--chart", "--tier", "4"}, "--tier takes 1 to 3, not '4'"},
      {{"--tier", "0"}, "--tier takes 1 to 3, not '0'"},
      {{"--chart", "--tier"}, "--tier needs a value"},
      {{"--chart", "--game", "jacks:1,2"}, "--game"},
  };
  // A refusal exits with status 2, prints nothing on standard output and puts its whole complaint
  // on a single error line.
  for (const Case& c : cases) {
    const Answer a = AnswerFor(c.arguments);
    EXPECT_EQ(a.status, 2) << c.says;
    EXPECT_EQ(a.out, "");
    EXPECT_EQ(Lines(a.err).size(), 1u) << a.err;
    EXPECT_NE(a.err.find(c.says), std::string::npos) << a.err;
  }
  // A tier alone, here in its "=" form, is enough to choose the chart action.
  EXPECT_EQ(ParseCommandLine(std::vector<std::string_view>{"--tier=1"}).action, CommandAction::Chart);
}

}  // namespace
}  // namespace zelvaro
