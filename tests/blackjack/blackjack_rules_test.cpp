// The table of rules: presets, options applied left to right, and the
// errors of rules that cannot be read.
#include "blackjack/blackjack_rules.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "zelvaro.h"

namespace zelvaro {
namespace {

TEST(BlackjackRules, ClassicIsTheMachineAsItWas) {
  const BlackjackRules classic = *ParseRules("classic").rules;
  EXPECT_TRUE(classic.IsClassic());
  EXPECT_EQ(classic, ClassicRules());
  EXPECT_EQ(classic.TableId(), "blackjack");
  EXPECT_EQ(classic.ReshuffleAfter(), 40);
  EXPECT_TRUE(classic.MayDouble(15, 3, false));  // after a hit
  EXPECT_FALSE(classic.MayDouble(11, 2, true));  // never in a split hand
  EXPECT_EQ(classic.BlackjackPayout(), 1.0);
  EXPECT_FALSE(classic.DealerDraws(17, true));
}

TEST(BlackjackRules, PresetsAndOptionsLeftToRight) {
  const BlackjackRules six = *ParseRules("six-deck").rules;
  EXPECT_EQ(six.decks, 6);
  EXPECT_FALSE(six.dealerHitsSoft17);
  EXPECT_EQ(six.BlackjackPayout(), 1.5);
  EXPECT_TRUE(six.doubleAfterSplit && six.lateSurrender && six.dealerPeeks);
  EXPECT_EQ(six.MaxHands(), 4);
  EXPECT_EQ(six.ReshuffleAfter(), 234);  // 75 % of 312
  EXPECT_FALSE(six.MayDouble(11, 3, false));
  EXPECT_TRUE(six.MayDouble(11, 2, true));
  EXPECT_EQ(six.TableId(), "blackjack:six-deck");

  const BlackjackRules h17 = *ParseRules("six-deck-h17").rules;
  EXPECT_TRUE(h17.dealerHitsSoft17);
  EXPECT_TRUE(h17.DealerDraws(17, true));
  EXPECT_FALSE(h17.DealerDraws(17, false));
  EXPECT_EQ(ParseRules("six-to-five").rules->BlackjackPayout(), 1.2);

  // Later options win; the name keeps what was asked for.
  const BlackjackRules mixed = *ParseRules("single-deck,s17,h17,decks=8,cut=60,double=9-11,nopeek,rsa,hsa").rules;
  EXPECT_TRUE(mixed.dealerHitsSoft17);
  EXPECT_EQ(mixed.decks, 8);
  EXPECT_EQ(mixed.ReshuffleAfter(), 52 * 8 * 60 / 100);
  EXPECT_FALSE(mixed.MayDouble(12, 2, false));
  EXPECT_TRUE(mixed.MayDouble(9, 2, false));
  EXPECT_FALSE(mixed.dealerPeeks);
  EXPECT_TRUE(mixed.resplitAces && mixed.hitSplitAces);
  EXPECT_EQ(mixed.name, "single-deck,s17,h17,decks=8,cut=60,double=9-11,nopeek,rsa,hsa");
  // One rule set, one table id, however it is written; a word of the
  // record's letters.
  EXPECT_EQ(mixed.TableId(), "blackjack:d8.h17.bj3-2.9-11.sp1.rsa.hsa.nopeek.cut60");
  EXPECT_EQ(ParseRules("six-deck,h17").rules->TableId(), "blackjack:six-deck-h17");
  EXPECT_EQ(ParseRules("six-deck-h17,s17").rules->TableId(), "blackjack:six-deck");
  // The classic machine's split aces may be hit, the presets' may not.
  EXPECT_TRUE(ClassicRules().hitSplitAces);
  EXPECT_FALSE(six.hitSplitAces);
  EXPECT_NE(ParseRules("classic,decks=6,s17,bj=3:2,double=any2,das,splits=3,ls").rules->TableId(),
            "blackjack:six-deck");
  EXPECT_EQ(ParseRules("classic,s17").rules->TableId(), "blackjack");
  // Options on classic make other rules, with a shoe's cut where it has decks.
  const BlackjackRules shoe = *ParseRules("classic,decks=2").rules;
  EXPECT_FALSE(shoe.IsClassic());
  EXPECT_EQ(shoe.cut, 75);
}

TEST(BlackjackRules, WhatCannotBeReadIsNamed) {
  struct Case {
    const char* text;
    const char* named;
  };
  const Case cases[] = {
      {"", "''"},
      {"eight-deck", "'eight-deck'"},
      {"Six-deck", "'Six-deck'"},
      {"six-deck,decks=3", "'decks=3'"},
      {"six-deck,decks=", "'decks='"},
      {"six-deck,decks=6x", "'decks=6x'"},
      {"six-deck,bj=2:1", "'bj=2:1'"},
      {"six-deck,double=8-11", "'double=8-11'"},
      {"six-deck,splits=0", "'splits=0'"},
      {"six-deck,splits=4", "'splits=4'"},
      {"six-deck,cut=100", "'cut=100'"},
      {"six-deck,cut=-5", "'cut=-5'"},
      {"six-deck,das=1", "'das=1'"},
      {"six-deck,,ls", "''"},
      {"six-deck,", "''"},
      {"six-deck,surrender", "'surrender'"},
  };
  for (const Case& c : cases) {
    const RulesParse parse = ParseRules(c.text);
    EXPECT_FALSE(parse.rules) << c.text;
    EXPECT_NE(parse.error.find(c.named), std::string::npos) << c.text << ": " << parse.error;
    EXPECT_EQ(parse.error.find('\n'), std::string::npos);
  }
}

TEST(BlackjackRules, ListNamesEveryPresetAndOption) {
  const std::string list = RulesListText();
  for (const char* word : {"classic", "single-deck", "double-deck", "six-deck", "six-deck-h17", "six-to-five", "decks=",
                           "h17", "bj=", "double=", "das", "splits=", "rsa", "hsa", "ls", "nopeek", "cut="}) {
    EXPECT_NE(list.find(word), std::string::npos) << word;
  }
}

// Rules that cannot be read end the program with one line and status 2
// before any terminal; rules that can leave the game to be played.
TEST(BlackjackRules, TheCommandLineAnswersBeforeTheGame) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::optional<int> status;
    std::string out, err;  // what each begins with
  };
  const Case cases[] = {
      {{"--rules", "six-deck,decks=3"}, 2, "", "zelvaro: rules option 'decks=3' cannot be read"},
      {{"--coach", "--rules=nine-deck"}, 2, "", "zelvaro: unknown rules 'nine-deck'"},
      {{"--rules", "list"}, 0, "Rules for Video Blackjack", ""},
      {{"--rules=list", "--coach"}, 0, "Rules for Video Blackjack", ""},
      {{"--rules", "six-deck", "--warn"}, std::nullopt, "", ""},
      {{"--rules"}, 2, "", "zelvaro: --rules needs a value"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    const CommandLine command = ParseCommandLine(c.arguments);
    EXPECT_EQ(AnswerCommandLine(command, out, err), c.status) << c.arguments.back();
    EXPECT_EQ(out.str().substr(0, c.out.size()), c.out);
    EXPECT_EQ(err.str().substr(0, c.err.size()), c.err);
    if (!c.err.empty()) {
      EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);
    }
  }
  // Counting practice is the coach's.
  const std::vector<std::string_view> count{"--count"}, drill{"--count-drill"};
  EXPECT_TRUE(ParseCommandLine(count).count && ParseCommandLine(count).coach);
  EXPECT_TRUE(ParseCommandLine(drill).countDrill && ParseCommandLine(drill).coach);
  EXPECT_FALSE(ParseCommandLine(drill).count);
}

}  // namespace
}  // namespace zelvaro
