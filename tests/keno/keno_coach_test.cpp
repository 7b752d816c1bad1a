// The coach at the keno machine: the return of the spots on the middle row
// of the message area, from the pick to the answer of "Play again ?".
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "keno/keno_coach.h"
#include "keno/keno_machine.h"
#include "keno/keno_screen.h"
#include "keno_rig.h"

namespace zelvaro {
namespace {

using testing::KenoRig;

// Row 21 of every screen shown, in order.
class RowRecorder final : public Display {
 public:
  void Present(const Screen& s, const ScreenState&) override {
    std::string row;
    for (int c = 1; c <= kColumns; ++c) row += static_cast<char>(s.at(21, c).ch);
    rows.push_back(row);
  }
  bool IsMonochrome() override { return false; }
  void Bell() override {}
  std::vector<std::string> rows;
};

struct Coached {
  KenoRig rig;
  RowRecorder recorder;
  Console con{Ports{rig.keys, recorder, rig.clock, rig.random, rig.files}};
  void Visit() {
    try {
      PlayKeno(con, rig.session, rig.pays);
    } catch (const testing::ScriptExhausted&) {
    }
  }
};

std::string Centred(const std::string& text) {
  std::string row(kColumns, ' ');
  row.replace(39 - text.size() / 2 - 1, text.size(), text);
  return row;
}

TEST(KenoCoach, TheReturnOfTheSpotsInBothLanguages) {
  struct Case {
    Language language;
    const char* spotKeys;
    const char* text;
  };
  const Case cases[] = {
      {kEnglish, "7\r*", "Return of 1 spot: 75.0000 %"},
      {kSpanish, "7\r9\r*", "Retorno de 2 lugares: 90.1899 %"},
      {kSpanish, "7\r*", "Retorno de 1 lugar: 75.0000 %"},
      {kEnglish, "7\r7\r*", "Return of 2 spots: 0.0000 %"},  // one number twice never hits twice
      {kEnglish, "*", "Return of 0 spots: 0.0000 %"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Coached game;
    game.rig.session.coach.on = true;
    game.rig.session.language = c.language;
    game.rig.Keys("N1");
    game.rig.Keys(c.spotKeys);
    game.rig.random.StackDraw({7});
    game.Visit();  // waits at "Play again ?"
    const std::vector<std::string>& rows = game.recorder.rows;
    ASSERT_GE(rows.size(), 3u);
    // Shown with the pick, before the first number is drawn and wipes it...
    const auto first = std::find(rows.begin(), rows.end(), Centred(c.text));
    ASSERT_NE(first, rows.end());
    EXPECT_NE(std::find(first, rows.end(), std::string(kColumns, ' ')), rows.end());
    // ...and again beside "Play again ?", inside the message area.
    EXPECT_EQ(rows.back(), Centred(c.text));
    EXPECT_EQ(game.con.screen().at(21, 39 - static_cast<int>(std::string(c.text).size()) / 2).attr, 0x1f);
    EXPECT_EQ(game.con.screen().at(21, 13).attr, 0x11);
  }
}

TEST(KenoCoach, GoneWithTheAnswerBackWithKeptSpotsAndAbsentWithoutTheCoach) {
  const std::string shown = Centred("Return of 1 spot: 75.0000 %"), blank(kColumns, ' ');
  // One spot played, then "Play again ?" answered, then the keys given.
  auto play = [](bool coach, const std::string& then) {
    auto game = std::make_unique<Coached>();
    game->rig.session.coach.on = coach;
    game->rig.Keys("N1");
    game->rig.Keys("7\r*");
    game->rig.random.StackDraw({7});
    game->rig.Keys("\r" + then);
    game->Visit();
    return game;
  };
  for (bool coach : {true, false}) {
    SCOPED_TRACE(coach);
    const auto next = play(coach, "");  // at the next coins question
    const auto& rows = next->recorder.rows;
    EXPECT_EQ(std::find(rows.begin(), rows.end(), shown) != rows.end(), coach);
    EXPECT_EQ(rows.back(), blank);
    const auto kept = play(coach, "1\r");  // the same spots kept: at "Play again ?"
    EXPECT_EQ(kept->recorder.rows.back(), coach ? shown : blank);
  }
}

TEST(KenoWarning, TheTextNamesEveryNumberPickedMoreThanOnce) {
  struct Case {
    Language language;
    std::vector<int> picks;
    const char* text;
  };
  const Case cases[] = {
      {kEnglish, {3, 17, 3}, "3 picked twice: it hits once"},
      {kSpanish, {3, 17, 3}, "3 escogido dos veces: acierta una vez"},
      {kEnglish, {9, 9, 9}, "9 picked 3 times: it hits once"},
      {kSpanish, {9, 9, 9}, "9 escogido 3 veces: acierta una vez"},
      {kEnglish, {71, 5, 71, 80, 5}, "5 71 repeated: each hits once"},
      {kSpanish, {71, 5, 71, 80, 5}, "5 71 repetidos: cada uno acierta una vez"},
      {kEnglish, {1, 2, 3}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Session session;
    session.language = c.language;
    KenoSpots spots;
    for (int n : c.picks) spots.spot[spots.count++] = n;
    EXPECT_EQ(RepeatedSpotsText(session, spots), c.text);
  }
}

TEST(KenoWarning, StarOnARepeatedNumberWarnsAndEnterPlaysTheSpots) {
  struct Case {
    Language language;
    const char* keys;
  };
  const Case cases[] = {
      {kEnglish, "[Enter] plays them, other keys go on picking"},
      {kSpanish, "[Enter] los juega, otra tecla sigue escogiendo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    auto warned = [&](const std::string& then) {
      auto game = std::make_unique<Coached>();
      game->rig.session.coach.on = game->rig.session.coach.warn = true;
      game->rig.session.language = c.language;
      game->rig.Keys("N1");
      game->rig.Keys("3\r17\r3\r*" + then);
      game->Visit();
      return game;
    };
    const auto held = warned("");
    KenoSpots spots;
    for (int n : {3, 17, 3}) spots.spot[spots.count++] = n;
    EXPECT_EQ(held->recorder.rows.back(), Centred(RepeatedSpotsText(held->rig.session, spots)));
    std::string keysRow(kColumns, ' ');
    for (int col = 1; col <= kColumns; ++col) keysRow[col - 1] = static_cast<char>(held->con.screen().at(24, col).ch);
    EXPECT_EQ(keysRow, Centred(c.keys));
    EXPECT_EQ(held->rig.session.coach.TallyOf(kKenoId).rounds, 0);  // nothing drawn
    EXPECT_EQ(held->con.screen().at(21, 39).attr, 0x1e);

    // Enter plays the three spots: the draw runs to "Play again ?".
    const auto played = warned("\r");
    EXPECT_EQ(played->rig.session.coach.TallyOf(kKenoId).rounds, 1);
    EXPECT_NE(played->recorder.rows.back().find(c.language == kEnglish ? "Return of 3 spots" : "Retorno de 3 lugar"),
              std::string::npos);

    // Another key gives the rows back and picks on: a fourth spot, then "*" again.
    const auto more = warned("5\r");
    for (int row : {21, 24}) {
      for (int col = 1; col <= kColumns; ++col) {
        EXPECT_EQ(more->con.screen().at(row, col).ch, ' ') << row << " " << col;
      }
    }
    EXPECT_EQ(more->con.screen().at(BoardRow(5), BoardColumn(5)).attr, kPickedAttribute);
    EXPECT_EQ(more->rig.session.coach.TallyOf(kKenoId).rounds, 0);
  }
  // Without a repeated number, or without the warning, "*" plays at once.
  for (bool warn : {true, false}) {
    Coached game;
    game.rig.session.coach.on = true;
    game.rig.session.coach.warn = warn;
    game.rig.Keys("N1");
    game.rig.Keys(warn ? "3\r17\r*" : "3\r17\r3\r*");
    game.Visit();
    EXPECT_EQ(game.rig.session.coach.TallyOf(kKenoId).rounds, 1) << warn;
  }
}

}  // namespace
}  // namespace zelvaro
