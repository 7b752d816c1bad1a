// Whole screens as the player sees them, against the golden files beside this
// test: the menu, both charts, each machine on entry in both languages, and
// the moments of one round of each machine with stacked cards and balls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zelvaro.h"
#include "support/golden.h"
#include "support/test_rig.h"
#include "support/deck_numbers.h"

namespace zelvaro {
namespace {

using testing::GridOf;
using testing::MatchesGolden;
using testing::ScriptExhausted;
using testing::TestRig;

using namespace testing::deck;

struct GoldenCase {
  const char* name;            // tests/golden/NAME.screen
  int menuKey;                 // the function key pressed at the menu, 0 none
  std::string typed;           // then these keys, one per character
  std::vector<int> deal = {};  // the next shuffle deals these first
  std::vector<int> draw = {};  // the next keno draw gives these first
  bool coach = false;          // --coach
  bool warn = false;           // --warn
};

// A pair of jacks held, three cards drawn: a pay of one coin a coin bet.
const std::vector<int> kPokerDeal = {H(11), S(11), C(3), D(8), H(9), D(1), C(5), S(2), C(4), C(7)};
// Player 10+6 hits a 4 to 20 and stands; the dealer's 10+7 stands on 17.
const std::vector<int> kShoe = {H(10), S(10), H(6), S(7), C(4)};
const std::vector<int> kKenoDraw = {3, 17, 22, 41, 45, 50, 58, 60, 61, 66, 70, 71, 72, 74, 75, 77, 78, 79, 80, 12};

const GoldenCase kScreens[] = {
    {"menu", 0, ""},
    {"chart_english", 4, ""},
    {"chart_spanish", 8, ""},
    {"poker_entry_english", 1, ""},
    {"poker_entry_spanish", 5, ""},
    {"keno_entry_english", 2, ""},
    {"keno_entry_spanish", 6, ""},
    {"blackjack_entry_english", 3, ""},
    {"blackjack_entry_spanish", 7, ""},
    // Five coins bet, the hand dealt; then cards 3 to 5 discarded, the draw
    // valued and counted, the next question asked.
    {"poker_dealt", 1, "N5", kPokerDeal},
    {"poker_marked", 1, "N5345", kPokerDeal},
    {"poker_paid", 1, "N5345*", kPokerDeal},
    // Three coins on four spots; then the draw revealed to its end.
    {"keno_picked", 2, "N33\r17\r5\r60\r", {}, kKenoDraw},
    {"keno_drawn", 2, "N33\r17\r5\r60\r*", {}, kKenoDraw},
    // Two coins, the cards dealt; a hit, a stand, the round settled.
    {"blackjack_dealt", 3, "N2", kShoe},
    {"blackjack_settled", 3, "N2*\r", kShoe},
    // The coach: both jacks marked, "*" warned of; "?" ranks the holds, the
    // player's marks sixth. Blackjack: a stand on 16 against a 7 warned of;
    // "?" values the plays. Keno: 3 picked twice, "*" warned of.
    {"poker_warning_english", 1, "N512*", kPokerDeal, {}, true, true},
    {"poker_warning_spanish", 5, "N512*", kPokerDeal, {}, true, true},
    {"poker_ranked_english", 1, "N512?", kPokerDeal, {}, true},
    {"poker_ranked_spanish", 5, "N512?", kPokerDeal, {}, true},
    {"blackjack_warning_english", 3, "N2\r", kShoe, {}, true, true},
    {"blackjack_warning_spanish", 7, "N2\r", kShoe, {}, true, true},
    {"blackjack_values_english", 3, "N2?", kShoe, {}, true},
    {"blackjack_values_spanish", 7, "N2?", kShoe, {}, true},
    {"keno_warning_english", 2, "N33\r17\r3\r*", {}, {}, true, true},
    {"keno_warning_spanish", 6, "N33\r17\r3\r*", {}, {}, true, true},
};

TEST(GoldenScreens, EachScreenAsThePlayerSeesIt) {
  for (const GoldenCase& c : kScreens) {
    SCOPED_TRACE(c.name);
    TestRig rig;
    rig.session.coach.on = c.coach || c.warn;
    rig.session.coach.warn = c.warn;
    if (c.menuKey != 0) rig.keys.Press(FunctionKey(c.menuKey));
    rig.keys.Type(c.typed);
    if (!c.deal.empty()) rig.random.StackDeal(c.deal);
    if (!c.draw.empty()) rig.random.StackDraw(c.draw);
    // The game runs until it waits for a key the script does not have.
    EXPECT_THROW(RunZelvaro(rig.con, rig.session), ScriptExhausted);
    EXPECT_TRUE(MatchesGolden(c.name, GridOf(rig.display.shown, rig.display.shownState)));
  }
}

}  // namespace
}  // namespace zelvaro
