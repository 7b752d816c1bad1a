// The table's two returns off the top of a full deck, and the advisor's one
// against the machine itself playing the advisor's words.
#include "blackjack/odds/table_return.h"

#include <gtest/gtest.h>

#include <cmath>

#include "blackjack/advised_rounds.h"
#include "blackjack/blackjack_rig.h"

namespace zelvaro::testing {
namespace {

class TableReturnTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { result_ = ComputeTableReturn(LoadAdviceTables()); }
  static TableReturn result_;
};
TableReturn TableReturnTest::result_;

TEST_F(TableReturnTest, BlackjackChancesAreThoseOfTheDeal) {
  // An ace and a ten-valued card among two cards, for either side.
  const double blackjack = 2.0 * 4 * 16 / (52 * 51);
  EXPECT_NEAR(result_.dealerBlackjacks, blackjack, 1e-12);
  EXPECT_LT(result_.playerBlackjacks, blackjack);  // a dealer's blackjack makes the player's a push
  EXPECT_GT(result_.playerBlackjacks, 0.95 * blackjack);
}

TEST_F(TableReturnTest, BestPlayReturnsMoreThanTheAdvisor) {
  EXPECT_GT(result_.best, result_.advisor);
  // Blackjack at even money with no surrender: the house keeps a few percent.
  EXPECT_LT(result_.advisor, -0.01);
  EXPECT_GT(result_.advisor, -0.05);
}

// The machine's own rounds played by the advisor's words; a few seconds of
// play, so the tolerance is wide (four standard errors, about two percent).
// bench/blackjack_simulation plays 10^7 rounds the same way.
TEST_F(TableReturnTest, AdvisorReturnAgreesWithTheMachinePlayingIt) {
  const RoundTally tally = PlayAdvisedRounds(LoadAdviceTables(), 40000, 20261223);
  EXPECT_NEAR(tally.Mean(), result_.advisor, 4 * tally.StandardError());
  const double doubles = static_cast<double>(tally.doubles) / tally.rounds;
  EXPECT_NEAR(doubles, result_.doubles, 4 * std::sqrt(result_.doubles / tally.rounds));
  const double splits = static_cast<double>(tally.splits) / tally.rounds;
  EXPECT_NEAR(splits, result_.splits, 4 * std::sqrt(result_.splits / tally.rounds));
}

}  // namespace
}  // namespace zelvaro::testing
