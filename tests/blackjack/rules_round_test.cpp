// Rounds by a table's rules other than the classic machine's: what each rule
// does to the round, its screen and its balance.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "blackjack/blackjack_rig.h"
#include "blackjack/odds/basic_chart.h"
#include "blackjack/odds/blackjack_close_call.h"
#include "shell/random15.h"
#include "shell/session_summary.h"
#include "zelvaro.h"

#include <sstream>

namespace zelvaro::testing {
namespace {

// Plays scripted rounds by any rules text that ParseRules accepts. The member rules must stay
// declared before chart: members are initialized in that order, and the chart is made from the
// rules.
struct RulesRig : BlackjackRig {
  BlackjackRules rules;
  BasicChart chart;
  explicit RulesRig(const char* text) : rules(*ParseRules(text).rules), chart(ChartOf(rules)) {}
  // One chart a rule set: each takes a while to make.
  static const BasicChart& ChartOf(const BlackjackRules& rules) {
    // The cache is keyed by the rules' name alone, so two rule sets may share a name only if they
    // share a chart. Rules altered after parsing but keeping their name would get the chart of the
    // first.
    static std::map<std::string, BasicChart> made;
    auto [at, added] = made.try_emplace(rules.name);
    // try_emplace leaves an entry already there untouched, so the slow chart is made just once for
    // each name.
    if (added) at->second = MakeBasicChart(rules);
    return at->second;
  }
  // Plays until the keys run out. The shoe is stacked before the play starts, and N is pressed
  // ahead of the caller's keys, the first of which is the bet.
  void PlayRules(const std::vector<int>& shoe, const std::vector<Key>& keys) {
    rig.random.StackDeal(shoe);
    rig.keys.Press('N');
    for (const Key& k : keys) rig.keys.Press(k);
    try {
      // The machine is left by the exception thrown when it asks for a key past the script's end.
      // Catching it here keeps the screen and the balance as they stood, for the test to check.
      PlayBlackjack(rig.con, rig.session, advice, rules, &chart);
    } catch (const ScriptExhausted&) {
    }
  }
};

struct RulesCase {
  const char* name;
  const char* rules;
  std::vector<int> shoe;  // player, hole, player, up, then the draws
  std::vector<Key> keys;  // after the coins
  // The bet, pressed as a single digit key ahead of the case's own keys.
  int coins;
  std::string balance;
  // Row and column of each text, paired by index, so there must be at least as many places as
  // texts.
  std::vector<std::pair<int, int>> textAt;  // where `texts` stand
  std::vector<std::string> texts;
};

// Several cases press a key that the rules refuse at that point, and the balance shows that it did
// nothing. In the four-hand case the eights draw 3, 10, 10 and 10; the first hand doubles its 11
// to 21, the dealer's 16 draws a ten and busts, and the wins are 2+1+1+1 = 5. With split aces the
// hands stay at 16 and 17 without a further key: against the dealer's 17 one loses and one pushes,
// hence -1. Odd bets show the rounding: 4 coins at 6:5 are 4.8, paid as 4, and half of 3 is 1.5,
// lost as 2.
const RulesCase kCases[] = {
    {"a blackjack pays 3:2", "single-deck", {Hearts(1), Spades(9), Hearts(13), Spades(7)}, {}, 2, "3",
     {{11, 21}}, {"BLACKJACK"}},
    {"a blackjack pays 6:5, the fifth kept", "six-to-five", {Hearts(1), Spades(9), Hearts(13), Spades(7)}, {}, 4, "4",
     {}, {}},
    {"late surrender gives up half, the odd half with it", "single-deck,ls",
     {Hearts(10), Spades(9), Hearts(6), Spades(13)}, {'R'}, 3, "-2", {{11, 21}}, {"SURRENDER"}},
    {"unchecked, a dealer blackjack takes a surrendered bet whole", "single-deck,ls,nopeek",
     {Hearts(10), Spades(13), Hearts(6), Spades(1)}, {'N', 'R'}, 2, "-2", {{11, 21}, {3, 21}}, {"SURRENDER", "BLACKJACK"}},
    {"surrender is no play after a hit", "single-deck,ls",
     {Hearts(10), Spades(9), Hearts(2), Spades(13), Clubs(3), Clubs(2)}, {'*', 'R', '\r'}, 1, "-1", {}, {}},
    {"insurance taken against a checked blackjack", "single-deck",
     {Hearts(10), Spades(13), Hearts(8), Spades(1)}, {'Y'}, 2, "0", {{3, 21}, {19, 1}},
     {"BLACKJACK", "INSURANCE +2"}},
    {"insurance refused and lost nothing; the dealer has none", "single-deck",
     {Hearts(10), Spades(7), Hearts(9), Spades(1)}, {'N', '\r'}, 2, "2", {}, {}},
    {"in English S answers no insurance question: N still refuses it", "single-deck",
     {Hearts(10), Spades(7), Hearts(9), Spades(1)}, {'S', 'N', '\r'}, 2, "2", {}, {}},
    {"unchecked, a dealer blackjack takes the double too, and beats a 21", "single-deck,nopeek",
     {Hearts(5), Spades(13), Hearts(6), Spades(1), Clubs(10)}, {'N', 'D'}, 1, "-2", {{3, 21}}, {"BLACKJACK"}},
    {"the dealer hits a soft 17", "single-deck", {Hearts(10), Spades(6), Hearts(8), Spades(1), Clubs(2)}, {'N', '\r'},
     1, "-1", {{1, 31}}, {"TOTAL =  19 "}},
    {"double only on two cards: after a hit the turn goes on", "single-deck",
     {Hearts(3), Spades(10), Hearts(2), Spades(7), Clubs(6), Clubs(10)}, {'*', 'D', '*', '\r'}, 1, "1", {}, {}},
    {"eights split to four hands, a double after a split", "single-deck,das,splits=3",
     {Hearts(8), Spades(10), Spades(8), Hearts(6), Clubs(8), Diamonds(3), Hearts(10), Diamonds(8), Clubs(10),
      Hearts(13), Clubs(13), Diamonds(10)},
     {'S', 'S', 'D', 'S', '\r', '\r', '\r'}, 1, "5",
     {{16, 1}, {16, 21}, {16, 41}, {16, 61}, {17, 1}, {17, 61}},
     {"TOTAL =  21 ", "TOTAL =  18 ", "TOTAL =  18 ", "TOTAL =  18 ", "YOU WIN", "YOU WIN"}},
    {"no more hands than the rules allow: a third eight is no split", "single-deck",
     {Hearts(8), Spades(10), Spades(8), Hearts(7), Clubs(8), Diamonds(10)},
     {'S', 'S', '\r', '\r'}, 1, "0", {{16, 1}, {16, 21}, {16, 41}}, {"TOTAL =  16 ", "TOTAL =  18 ", "            "}},
    {"one card to each split ace", "single-deck", {Hearts(1), Spades(10), Spades(1), Hearts(7), Clubs(5), Clubs(6)},
     {'S'}, 1, "-1", {{16, 1}, {16, 21}, {17, 21}}, {"TOTAL =  16 ", "TOTAL =  17 ", "WE PUSH"}},
};

TEST(RulesRound, EachRuleInTheRound) {
  for (const RulesCase& c : kCases) {
    // All cases share one test body, so the trace is what names the case in a failure.
    SCOPED_TRACE(c.name);
    RulesRig b(c.rules);
    std::vector<Key> keys{DigitKey(c.coins)};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    b.PlayRules(c.shoe, keys);
    EXPECT_EQ(b.Balance(), c.balance);
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      const auto [row, column] = c.textAt[i];
      // Reads only as many columns as the text takes. Trailing spaces in a text are compared too,
      // so a text of blanks checks that nothing was drawn there, such as a third split hand.
      EXPECT_EQ(b.rig.Text(row, column, Cells(c.texts[i])), c.texts[i]) << row << "," << column;
    }
  }
}

// The same cards and bet as the English case where S is passed over, but here S stands for sí. The
// player's 19 beats the dealer's soft 18, and the insurance costs half the bet.
TEST(RulesRound, InSpanishSTakesTheInsurance) {
  RulesRig b("single-deck");
  b.rig.session.language = kSpanish;
  b.PlayRules({Hearts(10), Spades(7), Hearts(9), Spades(1)}, {DigitKey(2), 'S', '\r'});
  EXPECT_EQ(b.Balance(), "1");  // the hand's 2 won, the insurance's 1 lost
}

TEST(RulesRound, TheTableShowsItsRulesAndTheSurrenderKey) {
  RulesRig b("single-deck,ls");
  b.rig.session.language = kSpanish;
  // The script ends right after the bet, so the screen is left at the first decision, where
  // surrender is still open and its key is shown.
  b.PlayRules({Hearts(10), Spades(9), Hearts(6), Spades(13)}, {DigitKey(1)});
  EXPECT_NE(b.rig.Text(24, 1, 80).find("1 mazo  H17  BJ 3:2"), std::string::npos) << b.rig.Text(24, 1, 80);
  EXPECT_EQ(b.rig.Text(21, 20, 14), " R  = RENDIRSE");
}

}  // namespace
}  // namespace zelvaro::testing

namespace zelvaro::testing {
namespace {

// A drill by rules other than classic deals a close call for those rules
// from a whole shoe of their decks: each card as many times as there are
// decks, the close call's three cards where the round deals them.
TEST(RulesDrill, AShoesCloseCall) {
  const BlackjackRules rules = *ParseRules("six-deck").rules;
  // The fixed seed makes the search find the same five starts on every run.
  Random15 random(7);
  // Gives a number from 1 to n, not from 0.
  const auto draw = [&random](int n) { return random.Next15() % n + 1; };
  for (int i = 0; i < 5; ++i) {
    const BlackjackStart s = FindBlackjackCloseCall(rules, draw);
    // Values the found start afresh with the same number of decks, to confirm that its best play
    // leads by less than the limit.
    EXPECT_LT(BestPlayMargin(ValuePlays(rules, FirstDecision(s, rules.decks))), kBlackjackCloseCall);
  }
  // And the machine deals one: a round of the drill is played to its end.
  RulesRig b("six-deck");
  // No cards are stacked below, as the drill chooses the deal.
  b.rig.session.coach.on = b.rig.session.coach.warn = b.rig.session.coach.drill = true;
  b.PlayRules({}, {DigitKey(1), keys::Enter, keys::Enter, keys::Enter, keys::Enter});
  // The tally's key is the game and the rules' name, so rounds by different rules are counted
  // apart.
  EXPECT_EQ(b.rig.session.coach.FindTally("blackjack:six-deck")->rounds, 1);
}

}  // namespace
}  // namespace zelvaro::testing

namespace zelvaro::testing {
namespace {

// The summary finds the rounds played by the rules under their table.
TEST(RulesSummary, TheRulesTableIsSummedUp) {
  GameTables tables;
  // The name of these rules must match the tally's key below, or the summary would not find the
  // round.
  tables.blackjackRules = *ParseRules("six-deck").rules;
  Session session;
  session.coach.on = true;
  // One bet is one round whatever its coins, so 3 coins must still read as "1 round".
  session.coach.TallyOf("blackjack:six-deck").Bet(3);
  std::ostringstream out;
  WriteSessionSummary(out, RegisteredMachines(tables), session);
  EXPECT_NE(out.str().find("Video Blackjack: 1 round"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace zelvaro::testing
