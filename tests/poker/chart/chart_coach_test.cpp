// The chart at the poker machine with the coach, on the scripted console:
// the line a hand used named after the draw, where the chart and the best
// hold part, and the lesson that draws no weaker hold.
#include "poker/chart/chart_coach.h"
#include "poker/chart/chart_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "poker/play_poker.h"
#include "poker/poker_machine.h"
#include "shell/cp437.h"
#include "support/deck_numbers.h"
#include "support/test_rig.h"

namespace zelvaro {
namespace {

using testing::ScriptExhausted;
using testing::TestRig;
using namespace testing::deck;

// Two jacks and nothing that draws to more: the chart and the best hold
// both keep the jacks.
const std::vector<int> kJacks = {H(11), D(11), C(3), S(7), H(9), C(2), D(4), C(8), S(13), H(5)};
// 10♠ J♠: the best hold keeps both (0.4706), the chart the jack alone
// (0.4705).
const std::vector<int> kTenJack = {S(10), C(7), H(8), S(11), D(5), C(2), D(4), C(8), S(13), H(6)};

bool Visit(TestRig& rig) {
  try {
    PlayPoker(rig.con, rig.session);
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

TestRig Rig(Language language, const std::vector<int>& deal, const std::string& keys) {
  TestRig rig;
  rig.session.coach.on = true;
  rig.session.language = language;
  rig.random.StackDeal(deal);
  rig.keys.Press('N');  // no stored credits
  rig.keys.Press('1');  // one coin
  for (char k : keys) rig.keys.Press(k);
  return rig;
}

std::string Trimmed(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The note rows as the player reads them.
std::string Note(const TestRig& rig, int row) { return Trimmed(rig.Text(kChartNoteRow + row, 1, 80)); }

PokerHand Hand(const std::vector<int>& deal) { return {deal[0], deal[1], deal[2], deal[3], deal[4]}; }

TEST(ChartCoach, AfterTheDrawTheLineTheHandUsedAndWhereTheBestHoldParts) {
  for (Language language : {kEnglish, kSpanish}) {
    Session session;
    session.language = language;
    {
      TestRig rig = Rig(language, kJacks, "345*");
      EXPECT_FALSE(Visit(rig));
      const ChartPlace place = ChartPlaceOf(session, ClassicGame(), Hand(kJacks), 1);
      EXPECT_EQ(Note(rig, 0), ChartLineText(session, place.line, place.words));
      EXPECT_NE(place.words.find(language == kEnglish ? "air" : "areja"), std::string::npos) << place.words;
      EXPECT_EQ(Note(rig, 1), "");
    }
    {
      TestRig rig = Rig(language, kTenJack, "1235*");
      EXPECT_FALSE(Visit(rig));
      const ChartPlace place = ChartPlaceOf(session, ClassicGame(), Hand(kTenJack), 1);
      EXPECT_EQ(place.discard, 0b10111u);
      EXPECT_EQ(Note(rig, 0), ChartLineText(session, place.line, place.words));
      EXPECT_EQ(Note(rig, 1), language == kEnglish
                                  ? "The chart and the best hold part: keep 10♠ J♠, 0.4706 (chart 0.4705)"
                                  : "Tabla y mejor juego difieren: mantener 10♠ J♠, 0.4706 (tabla 0.4705)");
      // The next bet clears the notes.
      TestRig next = Rig(language, kTenJack, "1235*1");
      EXPECT_FALSE(Visit(next));
      EXPECT_EQ(Note(next, 0), "");
      EXPECT_EQ(Note(next, 1), "");
    }
  }
}

// A weaker hold is not drawn: the first try is told to look again, the
// second gets the chart's line of the best hold, the third the best hold
// marked, which "*" draws. The coach judges the first try.
TEST(ChartCoach, TheLessonDrawsNoWeakerHold) {
  for (Language language : {kEnglish, kSpanish}) {
    Session session;
    session.language = language;
    const std::optional<ChartPlace> bestLine = LineOfHold(session, ClassicGame(), Hand(kJacks), 0b11100, 1);
    ASSERT_TRUE(bestLine);
    struct Step {
      std::string keys, note;
    };
    const Step steps[] = {
        {"12*", language == kEnglish ? "There is a better hold: look again" : "Hay un juego mejor: busquelo otra vez"},
        {"12*1*", (language == kEnglish ? "Hint: " : "Pista: ") + ChartLineText(session, bestLine->line, bestLine->words)},
        {"12*1*5*", language == kEnglish ? "The best hold is marked: [*] draws it"
                                         : "El mejor juego esta marcado: [*] lo juega"},
    };
    for (const Step& step : steps) {
      TestRig rig = Rig(language, kJacks, step.keys);
      rig.session.coach.lesson = true;
      EXPECT_FALSE(Visit(rig));
      EXPECT_EQ(Note(rig, 0), step.note) << step.keys;
      EXPECT_EQ(rig.session.coach.TallyOf(kPokerId).decisions.judged, 0) << "nothing drawn yet";
    }
    TestRig drawn = Rig(language, kJacks, "12*1*5**");
    drawn.session.coach.lesson = true;
    EXPECT_FALSE(Visit(drawn));
    const DecisionTally& tally = drawn.session.coach.TallyOf(kPokerId).decisions;
    EXPECT_EQ(tally.judged, 1);
    EXPECT_EQ(tally.best, 0);
    // The jacks were kept and drawn to: the stock's first card in place 3.
    EXPECT_EQ(Cp437(drawn.Text(5, 36, 1)), Cp437("2"));
    TestRig right = Rig(language, kJacks, "345*");
    right.session.coach.lesson = true;
    EXPECT_FALSE(Visit(right));
    EXPECT_EQ(right.session.coach.TallyOf(kPokerId).decisions.best, 1);
  }
}

// "C" shows the chart with the dealt hand's line marked; any other key gives
// the machine back as it was, and the marks go on.
TEST(ChartCoach, TheChartScreenMarksTheHandsLine) {
  for (Language language : {kEnglish, kSpanish}) {
    Session session;
    session.language = language;
    const ChartPlace place = ChartPlaceOf(session, ClassicGame(), Hand(kJacks), 1);
    TestRig shown = Rig(language, kJacks, "3C");
    EXPECT_FALSE(Visit(shown));
    EXPECT_NE(shown.Text(1, 1, 80).find(language == kEnglish ? "STRATEGY CHART" : "TABLA DE ESTRATEGIA"),
              std::string::npos);
    const int row = 4 + (place.line - 1) % kChartLinesPerPage;
    EXPECT_EQ(Trimmed(shown.Text(row, 1, 80)), (place.line < 10 ? " " : "") + std::to_string(place.line) + "  " +
                                                    place.words);
    EXPECT_EQ(shown.Attr(row, 5), 0x4f);
    EXPECT_EQ(shown.Attr(row == 4 ? 5 : 4, 5), 0x1b);

    TestRig before = Rig(language, kJacks, "3");
    EXPECT_FALSE(Visit(before));
    TestRig back = Rig(language, kJacks, "3Cx");
    EXPECT_FALSE(Visit(back));
    for (int r = 1; r <= kRows; ++r) {
      EXPECT_EQ(back.Text(r, 1, 80), before.Text(r, 1, 80)) << "row " << r;
      for (int c = 1; c <= kColumns; ++c) ASSERT_EQ(back.Attr(r, c), before.Attr(r, c)) << r << "," << c;
    }
    // The marks go on: 4 and 5 then "*" keep the jacks.
    TestRig drawn = Rig(language, kJacks, "3Cx45*");
    EXPECT_FALSE(Visit(drawn));
    EXPECT_EQ(drawn.session.coach.TallyOf(kPokerId).decisions.best, 1);
  }
}

}  // namespace
}  // namespace zelvaro
