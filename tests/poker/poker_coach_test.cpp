// The coach at the poker machine, on the scripted console: the best play on
// the space bar and the verdict on a weaker hold, in both languages. The
// values are checked against every draw of the hold, valued by the machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "cards/card.h"
#include "poker/play_poker.h"
#include "poker/poker_coach.h"
#include "poker/poker_machine.h"
#include "poker/value_hand.h"
#include "shell/cp437.h"
#include "support/deck_numbers.h"
#include "support/screen_places.h"
#include "support/test_rig.h"

namespace zelvaro {
namespace {

using zelvaro::places::PokerLabelColumn;

using testing::ScriptExhausted;
using testing::TestRig;

using namespace testing::deck;

// Two jacks and nothing that draws to more: the jacks are held.
const std::vector<int> kJacks = {H(11), D(11), C(3), S(7), H(9), C(2), D(4), C(8), S(13), H(5)};

bool Visit(TestRig& rig) {
  try {
    PlayPoker(rig.con, rig.session);
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

// The average pay per coin of a hold over every draw of the 47 cards left.
double ByEveryDraw(const std::vector<int>& hand, unsigned discard, int coins) {
  std::vector<int> stock;
  for (int n = 1; n <= 52; ++n) {
    if (std::find(hand.begin(), hand.begin() + 5, n) == hand.begin() + 5) stock.push_back(n);
  }
  std::vector<int> places;
  for (int p = 1; p <= 5; ++p) {
    if (discard & (1u << (p - 1))) places.push_back(p);
  }
  double total = 0;
  long draws = 0;
  std::vector<std::size_t> pick(places.size());
  // Every set of places.size() stock cards, in increasing order.
  std::function<void(std::size_t, std::size_t)> choose = [&](std::size_t k, std::size_t from) {
    if (k == places.size()) {
      DealOrder deal;
      for (int p = 1; p <= 5; ++p) deal.card[p] = Card::FromNumber(hand[p - 1]);
      for (std::size_t i = 0; i < places.size(); ++i) deal.card[places[i]] = Card::FromNumber(stock[pick[i]]);
      total += ValueHand(deal, coins);
      ++draws;
      return;
    }
    for (std::size_t i = from; i < stock.size(); ++i) {
      pick[k] = i;
      choose(k + 1, i + 1);
    }
  };
  choose(0, 0);
  return total / draws;
}

std::string Decimals(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

// The cells of a UTF-8 text: one per character.
int Cells(const std::string& utf8) {
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xc0) != 0x80; }));
}

// A text centred in the message area, columns 17 to 66; UTF-8 in and out.
std::string InArea(const std::string& text) {
  const int start = 42 - Cells(text) / 2 - 17;
  return std::string(start, ' ') + text + std::string(50 - start - Cells(text), ' ');
}

TestRig CoachedRig(Language language) {
  TestRig rig;
  rig.session.coach.on = true;
  rig.session.language = language;
  rig.keys.Press('N');  // no stored credits
  return rig;
}

TestRig WarnedRig(Language language) {
  TestRig rig = CoachedRig(language);
  rig.session.coach.warn = true;
  return rig;
}

void PressAll(TestRig& rig, const std::vector<Key>& keys) {
  for (const Key& k : keys) rig.keys.Press(k);
}

// The attributes of the five position labels: 'x' marked, '.' not.
std::string Marks(const TestRig& rig) {
  std::string marks;
  for (int p = 1; p <= 5; ++p) marks += rig.Attr(2, PokerLabelColumn(p)) == 0xdf ? 'x' : '.';
  return marks;
}

TEST(PokerCoach, TheSpaceBarMarksTheBestDiscardsAndSaysWhatTheyAreWorth) {
  struct Case {
    Language language;
    const char* play;
    const char* pay;
    const char* keys;
  };
  const Case cases[] = {
      {kEnglish, "Best play: discard 3 4 5", "Expected pay %s per coin", "Press [*] to complete hand, [Del] to cancel"},
      {kSpanish, "Mejor juego: descontinuar 3 4 5", "Pago esperado %s por moneda",
       "Use [*] para completar, [Del] para cancelar"},
  };
  const std::string value = Decimals(ByEveryDraw(kJacks, 0b11100, 2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.play);
    TestRig rig = CoachedRig(c.language);
    rig.random.StackDeal(kJacks);
    rig.keys.Press('2');
    rig.keys.Press('1');  // the player's own mark, replaced by the coach's
    rig.keys.Press(' ');
    EXPECT_FALSE(Visit(rig));
    for (int p = 1; p <= 5; ++p) {
      EXPECT_EQ(rig.Attr(2, PokerLabelColumn(p)), p >= 3 ? 0xdf : 0x3f) << p;
    }
    char pay[64];
    std::snprintf(pay, sizeof pay, c.pay, value.c_str());
    EXPECT_EQ(rig.Text(14, 17, 50), InArea(c.play));
    EXPECT_EQ(rig.Text(15, 17, 50), InArea(pay));
    EXPECT_EQ(rig.Text(16, 17, 50), InArea(c.keys));
    EXPECT_EQ(rig.Attr(14, 42), 0x1b);
    EXPECT_TRUE(rig.AttrRun(14, 15, 1, 0x1b));  // the coins box is untouched
    EXPECT_TRUE(rig.AttrRun(14, 67, 1, 0x1b));  // and so is the credits box
  }
}

TEST(PokerCoach, AfterTheSpaceBarTheKeysWorkOnTheCoachsMarks) {
  // "*" draws the marked cards in the order of the positions.
  TestRig draw = CoachedRig(kEnglish);
  draw.random.StackDeal(kJacks);
  draw.keys.Press('1');
  draw.keys.Press(' ');
  draw.keys.Press('*');
  EXPECT_FALSE(Visit(draw));  // the next coins question
  EXPECT_EQ(draw.Text(14, 30, 23), " How many coins ? (1-5)");
  // J J 2 4 8: the pair of jacks pays its coin back, and the hold was best.
  EXPECT_EQ(draw.session.coach.TallyOf(kPokerId).decisions.judged, 1);
  EXPECT_EQ(draw.session.coach.TallyOf(kPokerId).decisions.best, 1);
  EXPECT_EQ(draw.session.coach.TallyOf(kPokerId).coinsWon, 1);
  EXPECT_EQ(draw.Text(15, 17, 50), std::string(50, ' '));

  // Another key brings the instructions back; a digit marks one card more.
  TestRig more = CoachedRig(kEnglish);
  more.random.StackDeal(kJacks);
  more.keys.Press('1');
  more.keys.Press(' ');
  more.keys.Press('2');
  EXPECT_FALSE(Visit(more));
  EXPECT_EQ(more.Text(14, 19, 44), "  Press numbers of cards you wish to discard");
  EXPECT_EQ(more.Text(15, 17, 50), "           Press [Del] to cancel entries          ");
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(more.Attr(2, PokerLabelColumn(p)), p >= 2 ? 0xdf : 0x3f) << p;

  // "." cancels the coach's marks like the player's own.
  TestRig cancel = CoachedRig(kEnglish);
  cancel.random.StackDeal(kJacks);
  cancel.keys.Press('1');
  cancel.keys.Press(' ');
  cancel.keys.Press('.');
  EXPECT_FALSE(Visit(cancel));
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(cancel.Attr(2, PokerLabelColumn(p)), 0x3f) << p;
  EXPECT_EQ(cancel.Text(16, 19, 36), "          Press [*] to complete hand");
}

TEST(PokerCoach, AWeakerHoldIsShownWithBothValuesUntilTheNextBet) {
  struct Case {
    Language language;
    const char* verdict;
  };
  const Case cases[] = {
      {kEnglish, "Best: keep J♥ J♦, %s; yours %s"},
      {kSpanish, "Mejor: mantener J♥ J♦, %s; suya %s"},
  };
  const double best = ByEveryDraw(kJacks, 0b11100, 1);
  const double yours = ByEveryDraw(kJacks, 0b00011, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verdict);
    TestRig rig = CoachedRig(c.language);
    rig.random.StackDeal(kJacks);
    rig.keys.Press('1');
    rig.keys.Press('1');
    rig.keys.Press('2');  // both jacks thrown away
    rig.keys.Press('*');
    EXPECT_FALSE(Visit(rig));  // at the next coins question
    char verdict[80];
    std::snprintf(verdict, sizeof verdict, c.verdict, Decimals(best).c_str(), Decimals(yours).c_str());
    EXPECT_EQ(rig.Text(15, 17, 50), InArea(verdict));
    EXPECT_EQ(rig.Attr(15, 42), 0x1e);
    EXPECT_EQ(rig.Text(14, 30, 8), c.language == kEnglish ? " How man" : "¿Cuantas");
    const DecisionTally& holds = rig.session.coach.TallyOf(kPokerId).decisions;
    EXPECT_EQ(holds.judged, 1);
    EXPECT_EQ(holds.best, 0);
    EXPECT_NEAR(holds.coinsCost, best - yours, 1e-12);

    // The next bet clears the message area for the machine.
    TestRig next = CoachedRig(c.language);
    next.random.StackDeal(kJacks);
    for (char k : std::string("112*3")) next.keys.Press(k);
    next.random.StackDeal(kJacks);
    EXPECT_FALSE(Visit(next));  // at the discard entry
    EXPECT_EQ(next.Text(15, 17, 50).find("Best"), std::string::npos);
    EXPECT_EQ(next.Text(15, 17, 50).find("Mejor"), std::string::npos);
  }
}

TEST(PokerCoach, StandingPatIsNamedAsSuch) {
  // A full house of kings over twos: nothing drawn can better it.
  const std::vector<int> fullHouse = {H(13), D(13), C(13), S(2), H(2), C(4), D(5), C(8), S(9), H(6)};
  struct Case {
    Language language;
    const char* play;
    const char* verdict;
  };
  const Case cases[] = {
      {kEnglish, "Best play: keep all five cards", "Best: keep all five, 9.0000; yours %s"},
      {kSpanish, "Mejor juego: mantener las cinco cartas", "Mejor: mantener las cinco, 9.0000; suya %s"},
  };
  const std::string yours = Decimals(ByEveryDraw(fullHouse, 0b10000, 1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.play);
    TestRig rig = CoachedRig(c.language);
    rig.random.StackDeal(fullHouse);
    for (char k : std::string("1 ")) rig.keys.Press(k);
    EXPECT_FALSE(Visit(rig));
    EXPECT_EQ(rig.Text(14, 17, 50), InArea(c.play));
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(rig.Attr(2, PokerLabelColumn(p)), 0x3f) << p;

    TestRig broken = CoachedRig(c.language);
    broken.random.StackDeal(fullHouse);
    for (char k : std::string("15*")) broken.keys.Press(k);
    EXPECT_FALSE(Visit(broken));  // at the next coins question
    char verdict[80];
    std::snprintf(verdict, sizeof verdict, c.verdict, yours.c_str());
    EXPECT_EQ(broken.Text(15, 17, 50), InArea(verdict));
  }
}

TEST(PokerCoach, TheVerdictNamesTheCardsKeptWithinTheMessageArea) {
  struct Case {
    PokerHand dealt;
    int coins;
    const char* english;
    const char* spanish;
  };
  // The widest hands a best hold can name: two tens, or the widest values.
  const Case cases[] = {
      {{H(10), D(10), C(11), S(11), H(2)}, 1, "Best: keep 10♥ 10♦ J♣ J♠, ", "Mejor: mantener 10♥ 10♦ J♣ J♠, "},
      {{H(10), H(11), H(12), H(13), C(2)}, 5, "Best: keep 10♥ J♥ Q♥ K♥, ", "Mejor: mantener 10♥ J♥ Q♥ K♥, "},
      {{H(2), D(7), C(9), S(4), D(3)}, 1, "Best: keep none, ", "Mejor: mantener ninguna, "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    const HoldValue best = BestHold(ClassicGame().table, c.dealt, c.coins);
    auto values = HoldAnalysis(PaysForBet(c.coins)).Values(c.dealt);
    values[best.discard] = 0;  // yours is another hold: the widest of them
    const double yours = *std::max_element(values.begin(), values.end());
    for (Language language : {kEnglish, kSpanish}) {
      TestRig rig;
      rig.session.language = language;
      const std::string verdict = Utf8FromCp437(HoldVerdictText(rig.session, c.dealt, best, yours));
      EXPECT_EQ(verdict.rfind(language == kEnglish ? c.english : c.spanish, 0), 0u) << verdict;
      EXPECT_LE(Cells(verdict), 50) << verdict;
    }
  }
}

TEST(PokerCoach, TheVerdictGoesBeforeTheStoreOffer) {
  TestRig rig = CoachedRig(kEnglish);
  rig.random.StackDeal(kJacks);
  for (char k : std::string("12*")) rig.keys.Press(k);
  rig.keys.Press(keys::Esc);
  EXPECT_FALSE(Visit(rig));  // at the store offer
  EXPECT_EQ(rig.Text(16, 23, 37), "  Store credits for a future session?");
  EXPECT_EQ(rig.Text(15, 17, 50), std::string(50, ' '));
  EXPECT_TRUE(rig.AttrRun(15, 17, 50, 0x11));
}

TEST(PokerWarning, AWeakerHoldIsShownBeforeTheDrawAndEnterDrawsIt) {
  struct Case {
    Language language;
    std::vector<Key> keys;  // after the bet of one coin
    const char* better;
    const char* yours;
    unsigned discard;
    const char* answer;
  };
  const Case cases[] = {
      {kEnglish, {'1', '2', '*'}, "Better: keep J♥ J♦, %s", "Yours: keep 3♣ 7♠ 9♥, %s", 0b00011,
       "[Enter] draw yours, other keys change it"},
      {kSpanish, {'1', '2', '*'}, "Mejor: mantener J♥ J♦, %s", "Suya: mantener 3♣ 7♠ 9♥, %s", 0b00011,
       "[Enter] juega la suya, otra tecla la cambia"},
      // Del with nothing marked stands pat as "*" does.
      {kEnglish, {keys::Del}, "Better: keep J♥ J♦, %s", "Yours: keep J♥ J♦ 3♣ 7♠ 9♥, %s", 0,
       "[Enter] draw yours, other keys change it"},
  };
  const std::string best = Decimals(ByEveryDraw(kJacks, 0b11100, 1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yours);
    TestRig rig = WarnedRig(c.language);
    rig.random.StackDeal(kJacks);
    rig.keys.Press('1');
    PressAll(rig, c.keys);
    EXPECT_FALSE(Visit(rig));
    char better[80], yours[80];
    std::snprintf(better, sizeof better, c.better, best.c_str());
    std::snprintf(yours, sizeof yours, c.yours, Decimals(ByEveryDraw(kJacks, c.discard, 1)).c_str());
    EXPECT_EQ(rig.Text(14, 17, 50), InArea(better));
    EXPECT_EQ(rig.Text(15, 17, 50), InArea(yours));
    EXPECT_EQ(rig.Text(16, 17, 50), InArea(c.answer));
    EXPECT_EQ(rig.Attr(14, 42), 0x1e);
    // Nothing is drawn yet: the jacks still show, nothing is judged.
    EXPECT_EQ(rig.Text(5, 6, 1), "J");
    EXPECT_EQ(rig.Text(5, 21, 1), "J");
    EXPECT_EQ(rig.session.coach.TallyOf(kPokerId).decisions.judged, 0);

    TestRig drawn = WarnedRig(c.language);
    drawn.random.StackDeal(kJacks);
    drawn.keys.Press('1');
    PressAll(drawn, c.keys);
    drawn.keys.Press(keys::Enter);
    EXPECT_FALSE(Visit(drawn));  // at the next coins question
    EXPECT_EQ(drawn.Text(14, 30, 8), c.language == kEnglish ? " How man" : "¿Cuantas");
    const DecisionTally& holds = drawn.session.coach.TallyOf(kPokerId).decisions;
    EXPECT_EQ(holds.judged, 1);
    EXPECT_EQ(holds.best, 0);
    EXPECT_EQ(drawn.Text(5, 6, 1) == "J", c.discard == 0);  // the player's discards drawn
  }
}

TEST(PokerWarning, AnyOtherKeyGoesBackToTheMarksAndActsThere) {
  struct Case {
    Key key;
    const char* marks;  // the labels after it
  };
  const Case cases[] = {
      {'3', "xxx.."},  // one more mark
      {'.', "....."},  // the marks cancelled
      {' ', "..xxx"},  // the best hold marked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marks);
    TestRig rig = WarnedRig(kEnglish);
    rig.random.StackDeal(kJacks);
    PressAll(rig, {'1', '1', '2', '*', c.key});
    EXPECT_FALSE(Visit(rig));
    EXPECT_EQ(Marks(rig), c.marks);
    EXPECT_EQ(rig.session.coach.TallyOf(kPokerId).decisions.judged, 0);
    if (c.key != ' ') {
      EXPECT_EQ(rig.Text(16, 19, 36), "          Press [*] to complete hand");
    }
  }
  // After another key the entry goes on: the best hold marked, "*" draws it at once.
  TestRig best = WarnedRig(kEnglish);
  best.random.StackDeal(kJacks);
  PressAll(best, {'1', '1', '2', '*', ' ', '*'});
  EXPECT_FALSE(Visit(best));
  EXPECT_EQ(best.session.coach.TallyOf(kPokerId).decisions.judged, 1);
  EXPECT_EQ(best.session.coach.TallyOf(kPokerId).decisions.best, 1);
}

// The warning stops a hold that costs at least the threshold per coin; a
// cheaper one is drawn and counted as a minor error; an exact tie is no
// error whatever the threshold.
TEST(PokerWarning, OnlyHoldsThatCostTheThresholdAreWarned) {
  // 10♠ J♠ kept is worth 0.4735 a coin, J♠ alone 0.4713.
  const std::vector<int> kSuitedTenJack = {S(10), C(8), H(2), S(11), H(5), C(2), D(4), C(9), S(13), H(6)};
  // Four sixes: the kicker kept or drawn to, 25 either way.
  const std::vector<int> kFourSixes = {S(6), D(5), H(6), D(6), C(6), C(2), D(4), C(9), S(13), H(3)};
  struct Case {
    const char* name;
    std::vector<int> deal;
    double warnAbove;
    std::vector<Key> keys;
    bool warned;
    int minor;
  };
  const Case cases[] = {
      {"0.0022 below the default", kSuitedTenJack, kDefaultWarnAbove, {'1', '2', '3', '5', '*'}, false, 1},
      {"0.0022 at a threshold of 0.002", kSuitedTenJack, 0.002, {'1', '2', '3', '5', '*'}, true, 0},
      {"0.0022 with every error warned", kSuitedTenJack, 0, {'1', '2', '3', '5', '*'}, true, 0},
      {"a tie with every error warned", kFourSixes, 0, {'2', '*'}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestRig rig = WarnedRig(kEnglish);
    rig.session.coach.warnAbove = c.warnAbove;
    rig.random.StackDeal(c.deal);
    rig.keys.Press('1');
    PressAll(rig, c.keys);
    EXPECT_FALSE(Visit(rig));
    const DecisionTally& tally = rig.session.coach.TallyOf(kPokerId).decisions;
    if (c.warned) {
      EXPECT_NE(rig.Text(14, 17, 50).find("Better: keep"), std::string::npos) << rig.Text(14, 17, 50);
      EXPECT_EQ(tally.judged, 0);
    } else {
      EXPECT_EQ(rig.Text(14, 30, 23), " How many coins ? (1-5)");
      EXPECT_EQ(tally.judged, 1);
      EXPECT_EQ(tally.minor, c.minor);
      EXPECT_EQ(tally.best, 1 - c.minor);
    }
  }
}

TEST(PokerWarning, TheBestHoldOrNoWarningDrawsAtOnce) {
  struct Case {
    const char* name;
    bool warn;
    std::vector<Key> keys;
    int best;
  };
  const Case cases[] = {
      {"the best hold", true, {'3', '4', '5', '*'}, 1},
      {"the coach without the warning", false, {'1', '2', '*'}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestRig rig = CoachedRig(kEnglish);
    rig.session.coach.warn = c.warn;
    rig.random.StackDeal(kJacks);
    rig.keys.Press('1');
    PressAll(rig, c.keys);
    EXPECT_FALSE(Visit(rig));  // at the next coins question
    EXPECT_EQ(rig.Text(14, 30, 23), " How many coins ? (1-5)");
    EXPECT_EQ(rig.session.coach.TallyOf(kPokerId).decisions.judged, 1);
    EXPECT_EQ(rig.session.coach.TallyOf(kPokerId).decisions.best, c.best);
  }
}

TEST(PokerRankedHolds, TheFiveBestHoldsStandWhereThePayTableWasUntilTheNextKey) {
  struct Case {
    Language language;
    const char* heading;
    const char* keep;
    const char* yours;
  };
  const Case cases[] = {
      {kEnglish, "Best holds at 2 coins, expected pay per coin", "keep", "yours"},
      {kSpanish, "Mejores juegos con 2 monedas, pago esperado por moneda", "mantener", "suya"},
  };
  // J♥ J♦ 3♣ 7♠ 9♥: the jacks, then the jacks with one card more (three
  // holds of one value), then with two.
  struct Hold {
    const char* rank;
    const char* cards;
    unsigned discard;
  };
  const Hold holds[] = {
      {"  1 ", "J♥ J♦", 0b11100},        {"  2=", "J♥ J♦ 9♥", 0b01100},     {"  2=", "J♥ J♦ 7♠", 0b10100},
      {"  2=", "J♥ J♦ 3♣", 0b11000},     {"  5=", "J♥ J♦ 7♠ 9♥", 0b00100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    TestRig before = CoachedRig(c.language);
    before.random.StackDeal(kJacks);
    PressAll(before, {'2', '1', '2'});
    EXPECT_FALSE(Visit(before));
    TestRig rig = CoachedRig(c.language);
    rig.random.StackDeal(kJacks);
    PressAll(rig, {'2', '1', '2', '?'});
    EXPECT_FALSE(Visit(rig));
    EXPECT_EQ(rig.Text(18, 5, 60).substr(0, std::string(c.heading).size()), c.heading);
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      const std::string row = rig.Row(19 + i);
      const std::string shown = std::string(holds[i].rank) + " " + c.keep + " " + holds[i].cards;
      EXPECT_EQ(row.substr(4, shown.size()), shown);
      EXPECT_NE(row.find(" " + Decimals(ByEveryDraw(kJacks, holds[i].discard, 2)) + " "), std::string::npos) << row;
    }
    // Both jacks thrown away: not among the five, shown sixth.
    const std::string mine = rig.Row(24);
    EXPECT_NE(mine.find(std::string(c.keep) + " 3♣ 7♠ 9♥ "), std::string::npos) << mine;
    EXPECT_NE(mine.find(Decimals(ByEveryDraw(kJacks, 0b00011, 2))), std::string::npos) << mine;
    EXPECT_NE(mine.find(c.yours), std::string::npos) << mine;
    EXPECT_EQ(rig.Attr(24, 6), 0x1e);
    // Rows 1 to 17 as they were.
    for (int row = 1; row <= 17; ++row) EXPECT_EQ(rig.con.screen().cells[row - 1], before.con.screen().cells[row - 1]) << row;

    // The next key brings every cell back, then acts: a digit marks.
    TestRig next = CoachedRig(c.language);
    next.random.StackDeal(kJacks);
    PressAll(next, {'2', '1', '2', '?', '3'});
    EXPECT_FALSE(Visit(next));
    for (int row = 18; row <= 24; ++row) EXPECT_EQ(next.con.screen().cells[row - 1], before.con.screen().cells[row - 1]) << row;
    EXPECT_EQ(Marks(next), "xxx..");
  }
}

TEST(PokerCoach, WithoutTheCoachTheSpaceBarDoesNothingAndNothingIsJudged) {
  auto play = [](const std::string& keys) {
    TestRig rig;
    rig.keys.Press('N');
    rig.random.StackDeal(kJacks);
    for (char k : keys) rig.keys.Press(k);
    EXPECT_FALSE(Visit(rig));
    return rig;
  };
  const TestRig plain = play("1"), spaced = play("1 "), asked = play("1?");
  EXPECT_EQ(plain.con.screen(), spaced.con.screen());
  EXPECT_EQ(plain.con.screen(), asked.con.screen());
  const TestRig weak = play("12*");
  EXPECT_EQ(weak.Text(15, 17, 50), std::string(50, ' '));
  EXPECT_EQ(weak.session.coach.FindTally(kPokerId)->decisions.judged, 0);
}

}  // namespace
}  // namespace zelvaro
