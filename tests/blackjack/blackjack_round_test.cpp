// Whole rounds on a stacked shoe. The deal order is the player's first card,
// the dealer's face-down card, the player's second card, the dealer's
// face-up card, then the hits and the dealer's draws.
#include <gtest/gtest.h>

#include "blackjack_rig.h"

namespace zelvaro::testing {
namespace {

// Plays whole rounds through the real game and checks what is left on the screen, in the session
// and in the tone log. A test stacks the shoe and scripts the keys; the game stops where the
// script runs out, so the checks read the table as it stood while waiting for the next key. Most
// rounds come from one table of cases, and the later tests cover the table screen, the coins
// question, the split notice, keys typed early and the stored balance. Each script gets a rig of
// its own, because a rig is run once and its credits and screen would carry over.
struct Text {
  int row;
  int column;
  std::string text;
};

struct RoundCase {
  const char* name;
  std::vector<int> shoe;
  std::vector<Key> keys;  // after the bet
  int coins;
  std::vector<Text> shown;
  std::vector<Text> notShown;
  // The net result as the credits box shows it, blanks trimmed: a win has no plus sign.
  std::string balance;
  // One tone for each coin won, so a doubled win with 3 coins gives 6; a push or a loss gives
  // none.
  int tones;
  Language language = kEnglish;
};

// The dealer's cards start on row 1 and the player's on row 9, ten columns apart, with the totals
// and results just right of the last card: column 21 after two cards, 31 after three, 41 after
// four. A rank sits one cell inside its card, so {10, 22} is the player's third card. Some shoes
// end in a spare card that would show up a wrong draw: in the blackjack against 16, a dealer who
// drew the 5 would reach 21.
const RoundCase kRounds[] = {
    {"dealer and player blackjack push",
     {Hearts(10), Spades(1), Hearts(1), Spades(13)}, {}, 1,
     {{3, 21, "BLACKJACK"}, {1, 21, "TOTAL =  21 "}, {13, 21, "WE PUSH"}, {2, 2, "A"}},
     {{11, 21, "BLACKJACK"}, {9, 21, "TOTAL"}}, "0", 0},
    {"dealer blackjack beats 20 without a turn",
     {Hearts(10), Spades(1), Hearts(12), Spades(13)}, {}, 2,
     {{3, 21, "BLACKJACK"}, {1, 21, "TOTAL =  21 "}, {13, 21, "YOU LOSE"}, {22, 74, "-2 "}},
     {{9, 21, "TOTAL"}}, "-2", 0},
    {"player blackjack against 16: no draw",
     {Hearts(1), Spades(10), Hearts(13), Spades(6), Clubs(5)}, {}, 3,
     {{11, 21, "BLACKJACK"}, {1, 21, "TOTAL =  16 "}, {13, 21, "YOU WIN"}},
     {{3, 21, "BLACKJACK"}, {9, 21, "TOTAL"}}, "3", 3},
    {"player bust: the dealer does not draw",
     {Hearts(10), Spades(2), Hearts(6), Spades(3), Clubs(9)}, {'*'}, 1,
     {{10, 22, "9"}, {9, 31, "TOTAL =  25 "}, {11, 31, "*** BUST ***"}, {1, 21, "TOTAL =  5 "},
      {13, 31, "YOU LOSE"}},
     {}, "-1", 0},
    {"dealer stands on a soft 17",
     {Hearts(10), Spades(1), Hearts(8), Spades(6), Clubs(10)}, {'\r'}, 1,
     {{9, 21, "TOTAL =  18 "}, {1, 21, "TOTAL =  17 "}, {13, 21, "YOU WIN"}}, {}, "1", 1},
    {"dealer A+5 draws, and draws again on a hard 16",
     {Hearts(10), Spades(1), Hearts(8), Spades(5), Clubs(10), Clubs(4), Clubs(9)}, {'\r'}, 1,
     {{2, 22, "10"}, {2, 32, "4"}, {1, 41, "TOTAL =  20 "}, {13, 21, "YOU LOSE"}}, {}, "-1", 0},
    {"doubled win with 3 coins",
     {Hearts(5), Spades(10), Hearts(6), Spades(7), Clubs(9), Clubs(2)}, {'D'}, 3,
     {{10, 22, "9"}, {9, 31, "TOTAL =  20 "}, {1, 21, "TOTAL =  17 "}, {13, 31, "YOU WIN"}},
     {}, "6", 6},
    {"doubled loss with 3 coins",
     {Hearts(5), Spades(10), Hearts(6), Spades(7), Clubs(2), Clubs(9)}, {'d'}, 3,
     {{9, 31, "TOTAL =  13 "}, {13, 31, "YOU LOSE"}}, {}, "-6", 0},
    {"refused split of 9 and 6, then a stand",
     {Hearts(9), Spades(10), Hearts(6), Spades(7)}, {'S', 'X', '\r'}, 1,
     {{9, 21, "TOTAL =  15 "}, {13, 21, "YOU LOSE"}}, {{13, 3, "6"}}, "-1", 0},
    {"S after a hit is refused",
     {Hearts(8), Spades(10), Diamonds(8), Spades(7), Clubs(2)}, {'*', 's', 'X', '\r'}, 1,
     {{10, 22, "2"}, {9, 31, "TOTAL =  18 "}, {13, 31, "YOU WIN"}}, {{13, 3, "8"}}, "1", 1},
    {"a double on 11 after a hit",
     {Hearts(3), Spades(10), Hearts(2), Spades(7), Clubs(6), Clubs(10), Clubs(4)}, {'*', 'D'}, 1,
     {{10, 22, "6"}, {10, 32, "10"}, {9, 41, "TOTAL =  21 "}, {13, 41, "YOU WIN"}}, {}, "2", 2},
    {"A+A and a 9 make 21 and the player may still stand",
     {Hearts(1), Spades(10), Diamonds(1), Spades(7), Clubs(9)}, {'*', '\r'}, 1,
     {{9, 31, "TOTAL =  21 "}, {13, 31, "YOU WIN"}}, {}, "1", 1},
    {"Spanish bust",
     {Hearts(10), Spades(2), Hearts(6), Spades(3), Clubs(9)}, {'*'}, 1,
     {{9, 31, "TOTAL =  25 "}, {11, 31, "*** REVENTAR ***"}, {13, 31, "USTED PIERDE"}}, {}, "-1", 0, kSpanish},
    {"Spanish push",
     {Hearts(10), Spades(10), Hearts(8), Spades(8)}, {'\r'}, 1,
     {{1, 21, "TOTAL =  18 "}, {13, 21, "NOSTROS ENIPUJAMOS"}}, {}, "0", 0, kSpanish},
    {"Spanish win",
     {Hearts(10), Spades(10), Hearts(9), Spades(8)}, {'\r'}, 2,
     {{9, 21, "TOTAL =  19 "}, {13, 21, "USTED GANA"}}, {}, "2", 2, kSpanish},
};

TEST(BlackjackRound, SettlesEachCase) {
  for (const RoundCase& c : kRounds) {
    SCOPED_TRACE(c.name);
    BlackjackRig b;
    b.rig.session.language = c.language;
    // The bet comes first, as the coins question is asked before any card is dealt.
    std::vector<Key> keys{DigitKey(c.coins)};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    b.Play(c.shoe, keys);
    for (const Text& t : c.shown) {
      // The length is counted in screen cells, not bytes: "◄" takes three bytes in UTF-8 but one
      // cell.
      EXPECT_EQ(b.rig.Text(t.row, t.column, Cells(t.text)), t.text) << t.row << "," << t.column;
    }
    for (const Text& t : c.notShown) {
      EXPECT_NE(b.rig.Text(t.row, t.column, Cells(t.text)), t.text) << t.row << "," << t.column;
    }
    EXPECT_EQ(b.Balance(), c.balance);
    // The session keeps the sign's place in its text: 3 is stored as " 3", while -2 is stored as
    // "-2".
    EXPECT_EQ(b.rig.session.creditsText, c.balance == "0" ? " 0" : (c.balance[0] == '-' ? c.balance : " " + c.balance));
    EXPECT_EQ(b.Tones660(), c.tones);
    // Together with the check above, this proves that no tone of another pitch or length was
    // played.
    EXPECT_EQ(b.rig.clock.ToneList().size(), static_cast<std::size_t>(c.tones));
    EXPECT_EQ(b.rig.con.scrolls(), 0);
    // Back at the coins question, with the round left on the table.
    EXPECT_EQ(b.rig.Text(20, 28, 23), c.language == kEnglish ? " How many coins ? (1-5)" : "¿Cuantas monedos? (1-5)");
    // Cases without keys are settled by a blackjack, so the player had no turn to clean up after.
    if (!c.keys.empty()) {
      // The turn's marker and key legend are gone, blanked light cyan on blue.
      EXPECT_EQ(b.rig.Row(12).find("◄"), std::string::npos);
      // The legend spans columns 20 to 58, but the question covers only 28 to 50. These are the
      // ends on either side, which the question's own text would not overwrite.
      for (int row : {20, 22}) {
        EXPECT_EQ(b.rig.Text(row, 18, 10), std::string(10, ' ')) << row;
        EXPECT_TRUE(b.rig.AttrRun(row, 18, 10, 0x1b)) << row;
        EXPECT_EQ(b.rig.Text(row, 51, 9), std::string(9, ' ')) << row;
      }
    }
  }
}

TEST(BlackjackRound, TableScreenInBothLanguages) {
  struct Screen {
    Language language;
    std::string title, coins, credits, legend20, legend22, marker;
  };
  const Screen screens[] = {
      {kEnglish, "The Video BLACKJACK Machine", "║ COINS ║", "║ CREDITS ║",
       " [*] = HIT                ◄───┘ = STAND", " D  = DOUBLE DOWN        S = SPLIT PAIR", "◄ PLAY"},
      {kSpanish, "El Video BLACKJACK Machine", "║MONEDAS║", "║CREDITOS ║",
       " [*] = PEGAR              ◄───┘ = PARAR", " D  = DOBLE JUDADA     S = PAR DIVIDIDO", "◄ JUGAR"},
  };
  for (const Screen& s : screens) {
    BlackjackRig b;
    b.rig.session.language = s.language;
    // The script ends after the bet, so the screen is caught during the player's turn with 10 and
    // 6 against a 3.
    b.Play({Hearts(10), Spades(2), Clubs(6), Spades(3)}, {'3'});
    const TestRig& r = b.rig;
    EXPECT_EQ(r.Text(25, 29, Cells(s.title)), s.title);
    EXPECT_EQ(r.Attr(25, 29), 0x1d);
    EXPECT_EQ(r.Text(20, 1, 9), "╔═══════╗");
    EXPECT_EQ(r.Text(21, 1, 9), s.coins);
    EXPECT_EQ(r.Text(23, 1, 9), "╚═══════╝");
    EXPECT_EQ(r.Text(21, 70, 11), s.credits);
    EXPECT_EQ(r.Text(23, 70, 11), "╚═════════╝");
    EXPECT_TRUE(r.AttrRun(21, 70, 11, 0x1b));
    EXPECT_EQ(r.Text(22, 4, 3), " 3 ");
    EXPECT_EQ(r.Attr(22, 5), 0x1f);
    // The bet is not taken from the credits when it is placed; they change only once the round is
    // settled.
    EXPECT_EQ(b.Balance(), "0");
    EXPECT_EQ(r.Text(20, 20, 39), s.legend20);
    EXPECT_EQ(r.Text(22, 20, 39), s.legend22);
    EXPECT_TRUE(r.AttrRun(20, 20, 39, 0x1f));
    EXPECT_EQ(r.Text(12, 21, Cells(s.marker)), s.marker);
    // The marker has the title's colours, 0x1d, plus the high bit, which in PC text mode normally
    // means blinking.
    EXPECT_EQ(r.Attr(12, 21), 0x9d);
    // Cards: hearts red, clubs black, the face-down card a red-on-brown back.
    EXPECT_EQ(b.RankAt(9, 1), "10");
    EXPECT_EQ(r.Attr(10, 2), 0x74);
    EXPECT_EQ(b.RankAt(9, 11), "6");
    EXPECT_EQ(r.Attr(10, 12), 0x70);
    EXPECT_EQ(r.Text(1, 1, 9), "ΦΦΦΦΦΦΦΦΦ");
    EXPECT_TRUE(r.AttrRun(7, 1, 9, 0x64));
    EXPECT_EQ(b.RankAt(1, 11), "3");
    EXPECT_EQ(r.Text(3, 21, 9), "         ");  // no blackjack
  }
}

TEST(BlackjackRound, CoinsQuestionTakesOnlyOneToFiveAndEscLeaves) {
  for (Language language : {kEnglish, kSpanish}) {
    BlackjackRig b;
    b.rig.session.language = language;
    b.rig.random.StackDeal({Hearts(10), Spades(10), Hearts(9), Spades(9)});
    b.rig.keys.Press('N');
    // 0 and 6 lie just outside the range. If any of these keys were taken as a bet, cards would
    // appear on row 9.
    for (Key k : {Key('0'), Key('6'), Key('X'), FunctionKey(1), Key('\r')}) b.rig.keys.Press(k);
    b.Run();
    const TestRig& r = b.rig;
    EXPECT_EQ(r.Text(20, 28, 23), language == kEnglish ? " How many coins ? (1-5)" : "¿Cuantas monedos? (1-5)");
    EXPECT_EQ(r.Attr(20, 29), 0x1f);
    EXPECT_EQ(r.Text(22, 28, 23), language == kEnglish ? "  Press [Esc] to quit  " : "Use [Esc] para terminar");
    EXPECT_EQ(r.Attr(22, 30), 0x1b);
    EXPECT_EQ(r.Text(9, 1, 9), "         ");  // nothing dealt

    // Esc at the question offers the store, then the game returns.
    BlackjackRig leave;
    leave.rig.session.language = language;
    for (Key k : {Key('N'), keys::Esc, Key('N')}) leave.rig.keys.Press(k);
    // Called directly rather than through Run, which would swallow the exception thrown when the
    // script runs out and so hide a game that failed to return.
    EXPECT_NO_THROW(PlayBlackjack(leave.rig.con, leave.rig.session, leave.advice));
    EXPECT_EQ(leave.rig.keys.Remaining(), 0u);
  }
}

// The key that dismisses the notice is used up by it: the "*" here must not also count as a hit.
TEST(BlackjackRound, NoPairNoticeUntilAKeyThenTheTurnGoesOn) {
  for (Language language : {kEnglish, kSpanish}) {
    const std::string notice = language == kEnglish ? "THAT'S NO PAIR" : "ESO NO ES UN PAR";
    BlackjackRig shown;
    shown.rig.session.language = language;
    shown.Play({Hearts(9), Spades(10), Hearts(6), Spades(7)}, {'1', 'S'});
    EXPECT_EQ(shown.rig.Text(5, 50, Cells(notice)), notice);
    EXPECT_EQ(shown.rig.Attr(5, 50), 0x1f);

    BlackjackRig dismissed;
    dismissed.rig.session.language = language;
    dismissed.Play({Hearts(9), Spades(10), Hearts(6), Spades(7)}, {'1', 'S', '*'});
    // Sixteen cells fit the longer Spanish notice, so the same check covers both languages.
    EXPECT_TRUE(dismissed.rig.AttrRun(5, 50, 16, 0x11));
    EXPECT_EQ(dismissed.rig.Text(5, 50, 16), std::string(16, ' '));
    EXPECT_EQ(dismissed.rig.Attr(12, 21), 0x9d);  // the marker is back, no card was dealt
    EXPECT_EQ(dismissed.RankAt(9, 21), "");
  }
}

TEST(BlackjackRound, TwentyOneAfterAHitDoesNotEndTheTurn) {
  BlackjackRig b;
  b.Play({Hearts(1), Spades(10), Diamonds(1), Spades(7), Clubs(9)}, {'1', '*'});
  EXPECT_EQ(b.RankAt(9, 21), "9");
  // The marker has moved past the third card, and no total is shown yet: the hand of 11 + 1 + 9
  // still waits for a play.
  EXPECT_EQ(b.rig.Text(12, 31, 6), "◄ PLAY");
  EXPECT_EQ(b.rig.Text(9, 31, 5), "     ");
}

TEST(BlackjackRound, AKeyTypedDuringTheTonesIsNoBet) {
  BlackjackRig b;
  // 19 beats 18 with one coin bet, which gives a single tone for the early key to fall into.
  b.rig.random.StackDeal({Hearts(10), Spades(10), Hearts(9), Spades(8)});
  for (Key k : {'N', '1', '\r'}) b.rig.keys.Press(k);
  const std::uint64_t tonesStart = 100;  // after the shuffle's pause
  // The tone lasts 100 ms from its start at 100, so a key at 150 arrives in the middle of it.
  b.rig.keys.PressAt(tonesStart + 50, '5');
  b.rig.keys.Press('2');
  b.Run();
  ASSERT_EQ(b.rig.clock.ToneList().size(), 1u);
  // Guards the timing: if the tone started at another moment, the 5 might miss it and the test
  // would prove nothing.
  ASSERT_EQ(b.rig.clock.tones[0].start, tonesStart);
  EXPECT_EQ(b.rig.Text(22, 4, 3), " 2 ");
  EXPECT_EQ(b.rig.Text(12, 21, 6), "◄ PLAY");
}

TEST(BlackjackRound, BalanceComesFromTheStoredTextAndIsRewrittenInPlace) {
  struct Case {
    std::string stored;
    std::vector<int> shoe;
    int coins;
    std::string box;  // columns 71 to 79 of row 22
    std::string creditsText;
  };
  // The player stands on 19 against 18 here, and on 17 against 18 in the losing shoe.
  const std::vector<int> win = {Hearts(10), Spades(10), Hearts(9), Spades(8)};
  const std::vector<int> lose = {Hearts(10), Spades(10), Hearts(7), Spades(8)};
  const Case cases[] = {
      {"-100", win, 5, "   -95   ", "-95"},   // one character shorter: no sign left behind
      {"7", lose, 2, "    5    ", " 5"},
      {"-2147483648", lose, 5, "2147483648", "-2147483648"},  // held at the low end
      {"2147483647", win, 5, "2147483647", " 2147483647"},     // held at the high end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    BlackjackRig b;
    // The file is the balance, a line end and 0x1A filler up to 128 bytes: for "-100" that is 4 +
    // 2 + 122.
    b.rig.files.files["ANN.BJK"] = c.stored + "\r\n" + std::string(126 - c.stored.size(), '\x1a');
    b.rig.random.StackDeal(c.shoe);
    b.rig.keys.Press('Y');
    // The name is typed in lower case, yet the file found is ANN.BJK.
    b.rig.keys.Type("ann\r");
    b.rig.keys.Press(DigitKey(c.coins));
    b.rig.keys.Press('\r');
    b.Run();
    EXPECT_EQ(b.rig.session.creditsText, c.creditsText);
    if (c.box.size() == 9) {
      EXPECT_EQ(b.rig.Text(22, 71, 9), c.box);
    } else {
      // The full text fills columns 70 to 80. Reading from 71 skips its first character, the minus
      // sign or the blank, and leaves the ten digits.
      EXPECT_EQ(b.rig.Text(22, 71, 10), c.box);  // eleven characters reach both box edges
    }
    // Column 80 is the last on the row, so a longer text would run on to row 23 and overwrite this
    // corner of the coins box.
    EXPECT_EQ(b.rig.Text(23, 1, 1), "╚");  // nothing wrapped onto the next row
  }
}

}  // namespace
}  // namespace zelvaro::testing
