// The warning of --warn: a hold worse than the best by a few thousandths is
// a minor error, let pass at the trainer's threshold and warned of with
// --warn-above 0; one as good as the best is never warned of.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <utility>

#include "odds/tie_rule.h"
#include "poker/hold_warning.h"
#include "support/test_rig.h"

namespace zelvaro {
namespace {

using Hold = std::pair<PokerHand, DiscardMask>;

TEST(HoldWarning, AHoldWorseByAFewThousandthsIsWarnedOfOnlyBelowItsCostAndATieIsNot) {
  const HoldAnalysis analysis(PaysForBet(1));
  // Found among deals rather than written down, so that they stay what
  // they are whatever the pay table.
  std::optional<Hold> close, tie;
  std::mt19937 random(25);
  std::array<int, 52> deck{};
  std::iota(deck.begin(), deck.end(), 1);
  for (int deal = 0; deal < 20000 && !(close && tie); ++deal) {
    std::shuffle(deck.begin(), deck.end(), random);
    PokerHand hand{};
    std::copy_n(deck.begin(), 5, hand.begin());
    const auto values = analysis.Values(hand);
    const HoldValue best = analysis.Best(hand);
    for (DiscardMask d = 0; d < kDiscardMaskCount; ++d) {
      const double below = best.expectedPerCoin - values[d];
      if (!close && below > 0.001 && below < 0.005) close = Hold{hand, d};
      if (!tie && d != best.discard && SameValue(values[d], best.expectedPerCoin)) tie = Hold{hand, d};
    }
  }
  ASSERT_TRUE(close && tie);

  testing::TestRig rig;
  rig.session.coach.on = rig.session.coach.warn = true;
  rig.keys.Type("xx");
  EXPECT_FALSE(WarnOfWeakerHold(rig.con, rig.session, ClassicGame().table, close->first, close->second, 1));
  rig.session.coach.warnAbove = 0;
  EXPECT_TRUE(WarnOfWeakerHold(rig.con, rig.session, ClassicGame().table, close->first, close->second, 1))
      << "worse by " << analysis.Best(close->first).expectedPerCoin - analysis.Values(close->first)[close->second];
  EXPECT_FALSE(WarnOfWeakerHold(rig.con, rig.session, ClassicGame().table, tie->first, tie->second, 1));
}

}  // namespace
}  // namespace zelvaro
