// The games on the command line: --game, --games, --odds with a game and
// --analyze, each answered before the terminal is touched.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "support/command_answer.h"
#include "zelvaro.h"

namespace zelvaro {
namespace {

using testing::Answer;
using testing::AnswerFor;
using testing::Lines;

// Columns of UTF-8 text: one per character.
std::size_t Columns(const std::string& line) {
  // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so counting the other
  // bytes counts characters: ♥ is three bytes and adds one. The byte length would overstate the
  // width of lines that show suits.
  std::size_t n = 0;
  for (unsigned char c : line) n += (c & 0xC0) != 0x80;
  return n;
}

// A value may follow its option as the next argument or after an equals sign, and both spellings
// must fill the same field.
TEST(PokerCommandLine, OptionsWithValues) {
  const CommandLine spaced = ParseCommandLine(std::vector<std::string_view>{"--game", "deuces-wild", "-c"});
  EXPECT_EQ(spaced.action, CommandAction::Play);
  EXPECT_EQ(spaced.game, "deuces-wild");
  EXPECT_TRUE(spaced.coach);
  const CommandLine joined = ParseCommandLine(std::vector<std::string_view>{"--game=jacks-8-5", "--coins=2"});
  EXPECT_EQ(joined.game, "jacks-8-5");
  EXPECT_EQ(joined.coins, 2);
  // The cards of --analyze may come one argument each.
  const CommandLine cards = ParseCommandLine(std::vector<std::string_view>{"--analyze", "AH", "KH", "QH", "--coins", "1"});
  EXPECT_EQ(cards.action, CommandAction::Analyze);
  // The arguments after --analyze are joined with single spaces up to the next option, so --coins
  // still gets its own value. Three cards pass here because the parser does not count them; that
  // check comes when the hand is answered.
  EXPECT_EQ(cards.analyze, "AH KH QH");
  EXPECT_EQ(cards.coins, 1);
  const CommandLine pair = ParseCommandLine(std::vector<std::string_view>{"--coins", "3", "--analyze", "AH KH"});
  EXPECT_EQ(pair.analyze, "AH KH");
  EXPECT_EQ(pair.coins, 3);
}

// Each row is a whole command line with the start of its message. The joker is refused in the row
// without --game because the classic game is then the one analyzed.
TEST(PokerCommandLine, WhatCannotBeReadIsOneLineAndStatusTwo) {
  const struct {
    std::vector<std::string_view> arguments;
    std::string_view says;
  } cases[] = {
      {{"--game"}, "zelvaro: --game needs a value; see zelvaro --help\n"},
      {{"--game", "aces-7-5"}, "zelvaro: --game: unknown game 'aces-7-5'; see zelvaro --games\n"},
      {{"--game", "jacks:250/800,50,25,9,6,4,3,2,-1", "-c"}, "zelvaro: --game: the pay '-1' is negative\n"},
      {{"--odds", "--game", "joker:250/800,1"},
       "zelvaro: --game: joker takes 11 pays, the royal flush first (2 given); see zelvaro --games\n"},
      {{"--coins", "6", "--analyze", "AH KH QH JH TH"}, "zelvaro: --coins takes 1 to 5, not '6'; see zelvaro --help\n"},
      {{"--coins", "3"}, "zelvaro: --coins goes with --analyze CARDS; see zelvaro --help\n"},
      {{"--analyze", "AH KH QH JH AH"}, "zelvaro: --analyze: 'AH' is in the hand twice\n"},
      {{"--analyze", "AH KH QH JH TH 9H"}, "zelvaro: --analyze: a hand is five cards, not 6\n"},
      {{"--analyze", "AH KH QH JH JK"}, "zelvaro: --analyze: the joker is a card of joker poker only\n"},
      {{"--analyze", "AH KH QH JH 1H"}, "zelvaro: --analyze: '1H' is not a card"},
      {{"--analyze", "AH KH QH JH 10X"}, "zelvaro: --analyze: '10X' is not a card"},
      // Control codes would act on the terminal that shows the message.
      {{"--game", "\x1b[2J"}, "zelvaro: --game: unknown game '?[2J'; see zelvaro --games\n"},
      {{"--analyze", "AH KH QH JH \x1b[2J"}, "zelvaro: --analyze: '?[2J' is not a card"},
  };
  for (const auto& c : cases) {
    const Answer a = AnswerFor(c.arguments);
    SCOPED_TRACE(std::string(c.arguments.back()));
    EXPECT_EQ(a.status, 2);
    EXPECT_EQ(a.out, "");
    // Only the start is compared, since the messages about unreadable cards go on after the part
    // given here. The line count below covers the rest, so a line break further on would still
    // fail.
    EXPECT_EQ(a.err.substr(0, c.says.size()), c.says);
    EXPECT_EQ(Lines(a.err).size(), 1u);
  }
  // No status means the command line gave no answer of its own and play should follow. It shows
  // that the errors above come from the values and not from the option.
  EXPECT_EQ(AnswerFor({"--game", "deuces-wild"}).status, std::nullopt) << "a game that reads is played";
}

TEST(PokerCommandLine, GamesListsEveryPreset) {
  const Answer a = AnswerFor({"--games"});
  EXPECT_EQ(a.status, 0);
  for (const char* shown : {"classic", "jacks-9-6", "jacks-8-5", "bonus-8-5", "double-bonus-10-7",
                            "double-double-bonus-9-6", "deuces-wild", "joker-poker",
                            "deuces:250/800,200,25,15,9,5,3,2,2,1", "ddb (DOUBLE DOUBLE BONUS"}) {
    EXPECT_NE(a.out.find(shown), std::string::npos) << shown;
  }
  for (const std::string& line : Lines(a.out)) EXPECT_LE(Columns(line), 78u) << line;
}

TEST(PokerCommandLine, OddsOfAGameAndTheClassicReportUntouched) {
  const Answer plain = AnswerFor({"--odds"});
  // Naming the classic game must give the same text, byte for byte, as naming none.
  EXPECT_EQ(AnswerFor({"--odds", "--game", "classic"}).out, plain.out);
  const Answer deuces = AnswerFor({"--odds", "--game", "deuces:250/800,200,25,15,9,5,3,2,2,1"});
  EXPECT_EQ(deuces.status, 0);
  EXPECT_NE(deuces.out.find("Video Poker, DEUCES WILD (deuces:250/800,200,25,15,9,5,3,2,2,1)"), std::string::npos);
  EXPECT_NE(deuces.out.find("100.7620 %"), std::string::npos) << deuces.out;
  EXPECT_NE(deuces.out.find("FOUR DEUCES"), std::string::npos);
  // Deuces wild has no such pay line, so finding it would mean that another game's table was still
  // in the report.
  EXPECT_EQ(deuces.out.find("JACKS OR BETTER"), std::string::npos);
  EXPECT_NE(deuces.out.find("Video Keno"), std::string::npos) << "the other machines' sections stay";
}

TEST(PokerCommandLine, AnalyzeRanksThe32HoldsWithin78Columns) {
  // Mixed case, a suit as letter or symbol, and a ten as two digits are all read; the output shows
  // them in one form, as JK K♥ Q♥ J♥ 10♥.
  const Answer a = AnswerFor({"--game", "joker-poker", "--analyze", "jk", "Kh", "q♥", "Jh", "10h", "--coins", "5"});
  ASSERT_EQ(a.status, 0) << a.err;
  const std::vector<std::string> lines = Lines(a.out);
  // A hold's line is a rank number, an equals sign or a space, the cards, and a value with four
  // decimals at the very end. Other lines must not match, or the count below would be off.
  const std::regex hold(R"(^ *[0-9]+[= ] .* [0-9]+\.[0-9]{4}$)");
  int holds = 0;
  for (const std::string& line : lines) {
    EXPECT_LE(Columns(line), 78u) << line;
    holds += std::regex_match(line, hold);
  }
  // Each of the five cards is kept or thrown away, which gives 2 x 2 x 2 x 2 x 2 = 32 holds,
  // keeping none among them.
  EXPECT_EQ(holds, 32);
  // A wild royal dealt: keeping all five pays 100 a coin.
  EXPECT_TRUE(std::regex_match(lines.at(2), std::regex(R"(^  1  JK K♥ Q♥ J♥ 10♥ +100\.0000$)"))) << a.out;
  EXPECT_NE(a.out.find("KINGS OR BETTER"), std::string::npos);
}

}  // namespace
}  // namespace zelvaro
