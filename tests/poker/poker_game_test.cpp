/*
 * Checks how a poker game is read from text, given either as a preset's name or as a family with
 * its pays. Preset tables are written out with PayTableText and read back through ReadPokerGame,
 * which gives a game or, failing that, nothing and a message in the error string. A table equal to
 * a preset takes that preset's id, while a table of its own keeps its text as the id, so one game
 * does not go by two ids.
 */
#include "poker/poker_game.h"

#include <gtest/gtest.h>

#include "poker/pay_table.h"

namespace zelvaro {
namespace {

TEST(PokerGame, ClassicIsTheMachinesTable) {
  const PokerGame classic = ClassicGame();
  EXPECT_EQ(classic.id, "classic");
  for (int coins = 1; coins <= kMaxCoins; ++coins) {
    for (int line = 0; line < kPayLineCount; ++line) {
      EXPECT_EQ(classic.table.PayPerCoin(line, coins), PayPerCoin(line, coins)) << line << " at " << coins;
    }
  }
}

TEST(PokerGame, TablesWrittenOutReadBackAsTheirPresets) {
  for (const PokerPreset& preset : kPokerPresets) {
    std::string error;
    const auto game = ReadPokerGame(PayTableText(preset.table), error);
    ASSERT_TRUE(game) << preset.id << ": " << error;
    EXPECT_EQ(game->table, preset.table);
    EXPECT_EQ(game->id, preset.id) << "a table equal to a preset is that preset";
  }
  std::string error;
  const auto deuces = ReadPokerGame("deuces:250/800,200,25,15,9,5,3,2,2,1", error);
  ASSERT_TRUE(deuces);
  EXPECT_EQ(deuces->id, "deuces-wild");
  const auto own = ReadPokerGame("jacks:250/4000,50,25,7,5,4,3,2,1", error);
  ASSERT_TRUE(own) << error;
  EXPECT_EQ(own->id, "jacks:250/4000,50,25,7,5,4,3,2,1");
  EXPECT_EQ(own->table.PayPerCoin(0, 5), 4000);
  EXPECT_EQ(own->table.PayPerCoin(3, 5), 7);
}

TEST(PokerGame, UnreadableTablesNameWhatIsWrong) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"jacks-7-5", "unknown game 'jacks-7-5'"},
      {"aces:250/800,50,25,8,5,4,3,2,1", "unknown family 'aces'"},
      {"jacks:250/800,50,25,8,5,4,3,2", "jacks takes 9 pays, the royal flush first (8 given)"},
      {"jacks:250/800,50,25,8,5,4,3,2,1,1", "(10 given)"},
      {"jacks:250,50,25,8,5,4,3,2,1", "the royal flush is written A/B"},
      {"jacks:250/800,50,25,8,5,4,3,2,x", "'x' is not a whole number"},
      {"jacks:250/800,50,25,8.5,5,4,3,2,1", "'8.5' is not a whole number"},
      {"jacks:250/800,50,25,+8,5,4,3,2,1", "'+8' is not a whole number"},
      {"jacks:250/800,50,25,-8,5,4,3,2,1", "the pay '-8' is negative"},
      {"jacks:250/800,50,,8,5,4,3,2,1", "a pay is missing"},
      {"jacks:250/99999999999,50,25,8,5,4,3,2,1", "more than 100000 per coin"},
  };
  for (const auto& c : cases) {
    // A fresh string for each row, so a message left by the row before cannot satisfy the checks.
    std::string error;
    EXPECT_FALSE(ReadPokerGame(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " gave: " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
  }
}

}  // namespace
}  // namespace zelvaro
