/*
 * Plays whole keno visits from scripted keys against stacked draws, then checks the text, colours,
 * tones, balance and files they leave. A visit runs from the load question through the coins, the
 * picks and the reveal to "Play again ?", and a second round asks after its coins whether to keep
 * the spots. Most tests stop at a chosen wait by letting the script run dry, so Visit() returns
 * false there and true only once the player has left the game. The shared helpers check the end of
 * the reveal, the credits box and the board, and the last test checks the fixed layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "keno/keno_screen.h"
#include "keno_rig.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

using testing::KenoRig;
using Tones = std::vector<std::pair<int, int>>;

// The order matters, since the tone test expects the reveal to follow it. The first ten numbers
// are also the picks of the ten-of-ten case.
const std::vector<int> kDraw = {3, 17, 22, 41, 45, 50, 58, 60, 61, 66, 70, 71, 72, 74, 75, 77, 78, 79, 80, 12};
// Shares only 17 with kDraw and adds 5, so in round two the kept spots 3 and 17 hit once, and so
// does a new pick of 5.
const std::vector<int> kSecondDraw = {5, 17, 1, 2, 4, 6, 8, 9, 10, 11, 13, 14, 15, 16, 18, 19, 20, 21, 23, 24};

bool Contains(const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); }

// The hit message and the question that end the reveal.
void ExpectRevealEnd(const KenoRig& rig, int hits, int spots) {
  bool es = rig.session.language == kSpanish;
  std::string lead = es ? "*** Usted Pega " : "*** You Hit ";
  std::string h = " " + std::to_string(hits) + " ", s = " " + std::to_string(spots) + " ";
  std::string message = lead + h + " of " + s + (es ? " Lugar ***" : " Spots ***");
  EXPECT_EQ(rig.Text(22, 20, static_cast<int>(message.size())), message);
  int c = 20;
  // Lengths and colours of the five parts, laid end to end from column 20. For 2 hits of 3 spots
  // in English the lead covers columns 20 to 31, the hits 32 to 34, " of " 35 to 38, the spots 39
  // to 41 and the tail 42 to 51.
  for (auto [length, attribute] : {std::pair{lead.size(), 0x1c}, {h.size(), 0x9e}, {4u, 0x1c}, {s.size(), 0x9e},
                                   {10u, 0x1c}}) {
    EXPECT_TRUE(rig.AttrRun(22, c, static_cast<int>(length), static_cast<std::uint8_t>(attribute))) << c;
    c += static_cast<int>(length);
  }
  std::string again = es ? "¿Jugar otra vez?" : "Play again ?";
  // The widths are written out because size() counts bytes, and the Spanish "¿" takes two bytes
  // but one column.
  EXPECT_EQ(rig.Text(20, 30, es ? 16 : 12), again);
  EXPECT_TRUE(rig.AttrRun(20, 30, es ? 16 : 12, 0x1f));
}

// Columns 63 to 73 of the credits box: the balance centred on column 68 and
// one blank after it.
void ExpectCreditsShown(const KenoRig& rig, std::int32_t credits) {
  std::string text = NumberText(credits);
  // " 4" starts at column 67. The longest text that fits has 11 characters, starts at column 63
  // and fills the row; a longer one would make the blank count below negative.
  int start = 68 - static_cast<int>(text.size()) / 2;
  std::string row = std::string(start - 63, ' ') + text;
  row += std::string(11 - row.size(), ' ');
  EXPECT_EQ(rig.Text(13, 63, 11), row);
  EXPECT_TRUE(rig.AttrRun(13, start, static_cast<int>(text.size()), 0x1f));
  EXPECT_EQ(rig.session.credits, credits);
  EXPECT_EQ(rig.session.creditsText, text);
}

// Every board cell by what it is this round.
void ExpectBoard(const KenoRig& rig, const std::vector<int>& spots, const std::vector<int>& draw) {
  for (int n = 1; n <= 80; ++n) {
    // The draw is looked at before the picks, because a drawn spot has its own colour: 0x6e for a
    // hit, 0x5e for drawn only, 0x24 for picked only and 0x1f for neither.
    std::uint8_t want = 0x1f;
    if (Contains(draw, n)) {
      want = Contains(spots, n) ? 0x6e : 0x5e;
    } else if (Contains(spots, n)) {
      want = 0x24;
    }
    // A one-digit number is marked over three columns and a two-digit one over four, which matches
    // the blank on either side of it.
    int width = n < 10 ? 3 : 4;
    EXPECT_TRUE(rig.AttrRun(BoardRow(n), BoardColumn(n), width, want)) << n;
    EXPECT_EQ(rig.Text(BoardRow(n), BoardColumn(n), width), " " + std::to_string(n) + " ");
  }
}

// One round from an empty balance: the keys that pick, the coins typed before them, and what the
// screen must show at the end.
struct RoundCase {
  const char* name;
  const char* spotKeys;
  int coins;
  std::vector<int> spots;
  int hits;
  // The balance starts at 0, loses the coins and gains coins times the pay. Three spots with two
  // hits on three coins give 0 - 3 + 3 * 1 = 0, and a round without a paying hit ends below zero.
  std::int32_t credits;
  const char* topPayRow;  // columns 62 to 73 of row 3
};

TEST(KenoRound, OneRoundWithAFixedDraw) {
  // The top pay row shows the pay for hitting every spot, times the coins: three spots on three
  // coins give 3 * 46 = 138. A number picked twice counts as two spots, so 3 and 3 use the
  // two-spot row, where a single hit pays nothing.
  const RoundCase cases[] = {
      {"one spot hit", "3\r*", 2, {3}, 1, 4, "  1  ║     6"},
      {"one spot missed", "5\r*", 2, {5}, 0, -2, "  1  ║     6"},
      {"three spots two hits", "3\r17\r5\r*", 3, {3, 17, 5}, 2, 0, "  3  ║   138"},
      {"four spots two hits", "3\r17\r5\r6\r*", 1, {3, 17, 5, 6}, 2, 1, "  4  ║    91"},
      {"four spots one hit", "3\r7\r5\r6\r*", 4, {3, 7, 5, 6}, 1, -4, "  4  ║   364"},
      {"ten of ten on five coins", "3\r17\r22\r41\r45\r50\r58\r60\r61\r66\r", 5,
       {3, 17, 22, 41, 45, 50, 58, 60, 61, 66}, 10, 49995, " 10  ║ 50000"},
      {"ten spots four hits", "3\r17\r22\r41\r1\r2\r4\r5\r6\r7\r", 2, {3, 17, 22, 41, 1, 2, 4, 5, 6, 7}, 4, -2,
       " 10  ║ 20000"},
      {"no spots", "*", 4, {}, 0, -4, "     ║      "},
      {"a number picked twice", "3\r3\r*", 1, {3, 3}, 1, -1, "  2  ║    15"},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.name);
    KenoRig rig;
    rig.random.StackDraw(kDraw);
    // The leading N declines to load stored credits. The ten-spot cases carry no "*", because the
    // tenth number ends the picking by itself.
    rig.Keys("N" + std::to_string(c.coins) + c.spotKeys);
    EXPECT_FALSE(rig.Visit());  // waits at "Play again ?"
    ExpectRevealEnd(rig, c.hits, static_cast<int>(c.spots.size()));
    ExpectCreditsShown(rig, c.credits);
    ExpectBoard(rig, c.spots, kDraw);
    EXPECT_EQ(rig.Text(3, 62, 12), c.topPayRow);
    EXPECT_EQ(rig.Text(17, 67, 3), " " + std::to_string(c.coins) + " ");
  }
}

TEST(KenoRound, SpanishRound) {
  KenoRig rig;
  rig.session.language = kSpanish;
  rig.random.StackDraw(kDraw);
  // N declines the load, 2 is the coins and 3 the only spot. The hit pays 2 * 3, so the balance is
  // 6 - 2 = 4.
  rig.Keys("N23\r*");
  EXPECT_FALSE(rig.Visit());
  ExpectRevealEnd(rig, 1, 1);
  ExpectCreditsShown(rig, 4);
}

// A hit sounds 660 Hz before its mark's 880 Hz; a miss only the 880 Hz.
TEST(KenoRound, TheRevealSoundsEachNumberInDrawOrder) {
  KenoRig rig;
  rig.random.StackDraw(kDraw);
  rig.Keys("N1" "3\r60\r*");
  EXPECT_FALSE(rig.Visit());
  // With both spots drawn, the whole list is 2 pick tones, 20 marks and 2 hit tones, 24 in all.
  Tones want = {{880, 100}, {880, 100}};  // the two picks
  for (int ball : kDraw) {
    if (ball == 3 || ball == 60) want.push_back({660, 100});
    want.push_back({880, 100});
  }
  EXPECT_EQ(rig.clock.ToneList(), want);
}

// The messages go with the first mark of the reveal; the help lines do not
// come back before the next round.
TEST(KenoRound, TheRevealClearsTheHelpLines) {
  KenoRig rig;
  rig.random.StackDraw(kDraw);
  rig.Keys("N1*");
  EXPECT_FALSE(rig.Visit());
  EXPECT_EQ(rig.Text(23, 10, 68), std::string(68, ' '));
  // Attribute 0x11 is blue on blue, so the cleared area differs from ordinary 0x1f blanks in
  // colour and not only in text.
  EXPECT_TRUE(rig.AttrRun(23, 10, 68, 0x11));
  EXPECT_TRUE(rig.AttrRun(21, 10, 68, 0x11));
}

TEST(KenoRound, TheCoinsPromptTakesOnlyOneToFive) {
  for (Language language : {kEnglish, kSpanish}) {
    KenoRig rig;
    rig.session.language = language;
    // The 0, 6, A and + must all be passed over, as must the two extended keys after them, until
    // the 5 is taken.
    rig.Keys("N06A+");
    rig.keys.Press(FunctionKey(5));  // its scan code 63 is no number either
    // An extended key whose code equals the character 4 must not count as four coins.
    rig.keys.Press(ExtendedKey('4'));
    rig.Keys("5");
    EXPECT_FALSE(rig.Visit());  // picking
    EXPECT_EQ(rig.Text(17, 64, 9), "║   5   ║");
    EXPECT_TRUE(rig.AttrRun(17, 67, 3, 0x1f));
    // The coins question reaches past column 40 while the picking prompt ends at column 39, so
    // these columns would still show its tail if it were not cleared.
    EXPECT_TRUE(rig.AttrRun(20, 40, 10, 0x11));
    EXPECT_EQ(rig.Text(20, 40, 10), std::string(10, ' '));
    // Every refused key was read and thrown away, and none was left to be taken as a pick.
    EXPECT_EQ(rig.keys.Remaining(), 0u);
  }
}

// One answer to the keep question in round two, with the spots, tones and balance that follow from
// it.
struct KeepCase {
  const char* name;
  std::vector<Key> answer;  // to the keep question, and the new picks
  std::vector<int> spots;
  Tones marks;  // the tones of round two before its draw
  std::int32_t credits;
};

TEST(KenoRound, TheSecondRoundOffersToKeepTheSpots) {
  // Round two starts from 14 and costs 2 coins. Keeping 3 and 17 hits only 17, which pays nothing
  // for two spots, so 12 remain; picking 5 hits it and pays 2 * 3, so 18 remain. Only N gives up
  // the spots.
  const KeepCase cases[] = {
      {"Enter keeps", {'\r'}, {3, 17}, {{660, 10}, {660, 10}}, 12},
      {"Y keeps", {'y'}, {3, 17}, {{660, 10}, {660, 10}}, 12},
      {"any key keeps", {ExtendedKey(kScanDel)}, {3, 17}, {{660, 10}, {660, 10}}, 12},
      {"N picks anew", {'n', '5', '\r', '*'}, {5}, {{880, 100}}, 18},
  };
  for (const KeepCase& c : cases) {
    SCOPED_TRACE(c.name);
    KenoRig rig;
    rig.random.StackDraw(kDraw);
    rig.random.StackDraw(kSecondDraw);
    rig.Keys("N1" "3\r17\r*" "Y" "2");  // round one pays 15 for two of two: 14
    for (const Key& k : c.answer) rig.keys.Press(k);
    EXPECT_FALSE(rig.Visit());
    ExpectRevealEnd(rig, 1, static_cast<int>(c.spots.size()));  // 17 or 5 is drawn
    ExpectBoard(rig, c.spots, kSecondDraw);
    ExpectCreditsShown(rig, c.credits);
    Tones tones = rig.clock.ToneList();
    // Round one: two picks and its reveal (2 hits) = 24 tones.
    ASSERT_GE(tones.size(), 24 + c.marks.size());
    // The slice skips the tones of round one. Kept spots are marked again with short 660 Hz tones,
    // while a new pick sounds the usual 880 Hz.
    EXPECT_EQ(Tones(tones.begin() + 24, tones.begin() + 24 + static_cast<long>(c.marks.size())), c.marks);
  }
}

// Stops the visit at the keep question, or at the picking prompt after N, to see what each step
// has already cleared.
TEST(KenoRound, TheKeepQuestionFollowsTheCoinsAndThePayRowsStayUntilN) {
  for (Language language : {kEnglish, kSpanish}) {
    bool en = language == kEnglish;
    for (bool answerN : {false, true}) {
      KenoRig rig;
      rig.session.language = language;
      rig.random.StackDraw(kDraw);
      rig.Keys("N1" "3\r17\r*" "Y" "2");
      if (answerN) rig.Keys("N");
      EXPECT_FALSE(rig.Visit());
      ExpectBoard(rig, {}, {});  // the marks of round one are gone
      EXPECT_EQ(rig.Text(17, 67, 3), " 2 ");
      EXPECT_EQ(rig.Text(23, 10, 5), "◄──┘ ");
      if (!answerN) {
        // The English question is padded so that both languages fill the same 24 columns.
        EXPECT_EQ(rig.Text(20, 20, 24), en ? "     Keep same spots ? " + std::string(" ") : "Mantener el mismo lugar?");
        // Still the pay of round one for its single coin; two coins would show 30.
        EXPECT_EQ(rig.Text(3, 62, 12), "  2  ║    15");
      } else {
        EXPECT_EQ(rig.Text(20, 18, 22), en ? "PICK YOUR SPOTS (1-10)" : "ESCOJA SU LUGAR (1-10)");
        EXPECT_EQ(rig.Text(3, 62, 12), "     ║      ");
        // The blanked cells also return to 0x1f, on both sides of the divider in column 67.
        EXPECT_TRUE(rig.AttrRun(3, 62, 3, 0x1f));
        EXPECT_TRUE(rig.AttrRun(3, 68, 6, 0x1f));
      }
    }
  }
}

struct WayOut {
  const char* name;
  std::vector<Key> keys;  // from the coins prompt of the first round to the way out
};

TEST(KenoRound, EveryWayOutOffersTheStoreAndReturns) {
  // In the 00 case the first 0 is kept after the pair is refused, so the next Enter completes a
  // lone 0, which leaves the game. In the keep case Enter answers "Play again ?" and 2 is the
  // coins of the second round.
  const WayOut cases[] = {
      {"Esc at the coins", {keys::Esc}},
      {"Esc while picking", {'1', '4', '\r', keys::Esc}},
      {"a lone 0 while picking", {'1', '0', '\r'}},
      {"0 after 00, which is out of range", {'1', '0', '0', '\r', '\r'}},
      {"Esc at the keep question", {'1', '*', '\r', '2', keys::Esc}},
      {"Esc at Play again", {'1', '*', keys::Esc}},
      {"N at Play again", {'1', '*', 'n'}},
  };
  for (Language language : {kEnglish, kSpanish}) {
    for (const WayOut& c : cases) {
      SCOPED_TRACE(c.name);
      KenoRig rig;
      rig.session.language = language;
      rig.random.StackDraw(kDraw);
      rig.random.StackDraw(kDraw);
      rig.keys.Press('N');
      for (const Key& k : c.keys) rig.keys.Press(k);
      rig.keys.Press('N');  // no store
      EXPECT_TRUE(rig.Visit());
      // Nothing left over shows that the last N went to the store question and that no key of the
      // case was still unread when the visit ended.
      EXPECT_EQ(rig.keys.Remaining(), 0u);
      EXPECT_EQ(rig.Text(22, 23, 40), language == kEnglish ? "  Store credits for a future session?   "
                                                           : "¿Guarde creditos para una sesion futura?");
      // The help and the messages went before the offer.
      EXPECT_EQ(rig.Text(23, 10, 68), std::string(68, ' '));
      EXPECT_TRUE(rig.AttrRun(23, 10, 68, 0x11));
      EXPECT_EQ(rig.Text(21, 10, 68), std::string(68, ' '));
    }
  }
}

TEST(KenoRound, StoredCreditsAreTakenUpAndStoredBack) {
  KenoRig rig;
  // The balance line is followed by end-of-file characters (0x1a) up to 128 bytes, 6 + 122 here.
  rig.files.files["BOB.KNO"] = " 250\r\n" + std::string(122, '\x1a');
  rig.random.StackDraw(kDraw);
  // Loads under bob, plays one coin on spot 3, declines another round and stores under the same
  // name. The hit makes it 250 - 1 + 3 = 252.
  rig.Keys("Ybob\r" "1" "3\r*" "N" "Ybob\r");
  EXPECT_TRUE(rig.Visit());
  EXPECT_EQ(rig.session.credits, 252);
  std::optional<std::string> stored = rig.files.Read("BOB.KNO");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->substr(0, 6), " 252\r\n");
}

TEST(KenoRound, LeavingBeforeAnyRoundStoresAFreshBalance) {
  KenoRig rig;
  rig.session.creditsText = " 77";  // left by a machine played before
  rig.Keys("N");
  rig.keys.Press(keys::Esc);
  rig.Keys("Yann\r");
  EXPECT_TRUE(rig.Visit());
  ASSERT_TRUE(rig.files.Read("ANN.KNO"));
  // The text left in the session must not reach the file: without a load or a round the stored
  // balance is 0, not 77.
  EXPECT_EQ(rig.files.Read("ANN.KNO")->substr(0, 4), " 0\r\n");
}

// Keys typed while the numbers are revealed are kept: the first answers
// "Play again ?"; the coins prompt then takes only a key typed after it.
TEST(KenoRound, AKeyTypedDuringTheRevealAnswersPlayAgain) {
  KenoRig rig;
  rig.random.StackDraw(kDraw);
  rig.random.StackDraw(kDraw);
  // One pick tone takes the first 100 ms, and the reveal adds 20 marks and one hit tone of 100 ms
  // each, which gives the times below.
  rig.Keys("N1" "3\r*");
  rig.keys.PressAt(1000, 'y');   // the reveal runs from 100 ms to 2200 ms
  rig.keys.PressAt(1500, '4');   // discarded by the coins prompt
  rig.Keys("2");
  EXPECT_FALSE(rig.Visit());    // at the keep question of round two
  EXPECT_EQ(rig.Text(17, 67, 3), " 2 ");
  EXPECT_EQ(rig.Text(20, 20, 23), "     Keep same spots ? ");
  // The first round leaves 3 - 1 = 2. The two coins of round two are already typed but not yet
  // taken from the balance.
  EXPECT_EQ(rig.session.credits, 2);
}

TEST(KenoRound, TheBalanceSaturatesInsteadOfWrapping) {
  KenoRig rig;
  rig.files.files["MAX.KNO"] = " 2147483600\r\n" + std::string(115, '\x1a');
  rig.random.StackDraw(kDraw);
  // Ten of ten on five coins would give 2147483600 - 5 + 50000, which is past the largest 32-bit
  // value, so the balance must stop at 2147483647.
  rig.Keys("Ymax\r" "5" "3\r17\r22\r41\r45\r50\r58\r60\r61\r66\r");
  EXPECT_FALSE(rig.Visit());
  EXPECT_EQ(rig.session.credits, 2147483647);
  EXPECT_EQ(rig.session.creditsText, " 2147483647");
}

// A piece of fixed screen text with its position and colour. The position holds for both
// languages, so Spanish lines that start elsewhere are checked separately.
struct Segment {
  int row, column;
  const char* english;
  const char* spanish;  // nullptr: the same in both languages
  std::uint8_t attribute;
};

TEST(KenoScreen, LayoutInBothLanguages) {
  const char* top = "╔════╦════╦════╦════╦════╦════╦════╦════╦════╦════╗";
  const char* separator = "╠════╬════╬════╬════╬════╬════╬════╬════╬════╬════╣";
  const char* bottom = "╚════╩════╩════╩════╩════╩════╩════╩════╩════╩════╝";
  const Segment segments[] = {
      {1, 4, top, nullptr, 0x1d},
      {3, 4, separator, nullptr, 0x1d},
      {9, 4, bottom, nullptr, 0x1d},
      {10, 4, top, nullptr, 0x1b},
      {16, 4, separator, nullptr, 0x1b},
      {18, 4, bottom, nullptr, 0x1b},
      {1, 60, "╔══════╦═══════╗", nullptr, 0x1e},
      {2, 60, "║ HITS ║  PAY  ║", "║ PEGO ║ PAGAR ║", 0x1e},
      {8, 60, "║      ║       ║", nullptr, 0x1e},
      {9, 60, "╚══════╩═══════╝", nullptr, 0x1e},
      {10, 62, "╔═══════════╗", nullptr, 0x1e},
      {11, 62, "║  CREDITS  ║", "║  CREDITOS ║", 0x1e},
      {12, 62, "║           ║", nullptr, 0x1e},
      {14, 62, "╚═══════════╝", nullptr, 0x1e},
      {15, 64, "╔═══════╗", nullptr, 0x1e},
      {16, 64, "║ COINS ║", "║MONEDAS║", 0x1e},
      {18, 64, "╚═══════╝", nullptr, 0x1e},
      {20, 23, "  How many coins (1-5) ?", "¿Cuantas monedos? (1-5)", 0x1f},
      {22, 18, "◄──┘ Enters numbers, <*> Completes picks", nullptr, 0x1f},
      {23, 10, "◄──┘ Enters yes to all questions,", "◄──┘ Entre si a todas las preguntas,", 0x1f},
      {23, 45, "Enter [Esc] to quit", nullptr, 0x1f},
      {25, 29, "The Video KENO Machine", "El Video KENO Machine", 0x1d},
  };
  // The board's eight number rows and the first number of each.
  const std::pair<int, int> numberRows[] = {{2, 1},   {4, 11},  {6, 21},  {8, 31},
                                            {11, 41}, {13, 51}, {15, 61}, {17, 71}};
  // Builds one board row with its borders: ten cells of four columns, each followed by a bar,
  // after the opening bar, so 51 columns in all.
  auto cells = [](int first) {
    std::string row = "║";
    for (int n = first; n < first + 10; ++n) row += " " + std::to_string(n) + (n < 10 ? "  ║" : " ║");
    return row;
  };
  for (Language language : {kEnglish, kSpanish}) {
    KenoRig rig;
    rig.session.language = language;
    rig.Keys("N");
    EXPECT_FALSE(rig.Visit());  // at the coins prompt
    for (const Segment& s : segments) {
      std::string text = language == kSpanish && s.spanish ? s.spanish : s.english;
      // The Spanish help on row 22 starts at column 14 and the Esc hint on row 23 at column 48, so
      // both are skipped here and checked after the loop.
      if (language == kSpanish && s.row == 22) continue;
      if (language == kSpanish && s.row == 23 && s.column == 45) continue;
      int length = 0;
      // Counts characters instead of bytes by skipping UTF-8 continuation bytes. "◄──┘" is twelve
      // bytes but four columns.
      for (unsigned char ch : text) length += (ch & 0xc0) != 0x80;
      EXPECT_EQ(rig.Text(s.row, s.column, length), text) << s.row << "," << s.column;
      EXPECT_TRUE(rig.AttrRun(s.row, s.column, length, s.attribute)) << s.row << "," << s.column;
    }
    if (language == kSpanish) {
      EXPECT_EQ(rig.Text(22, 14, 47), "◄──┘ Registre numeros, <*> Resultados completos");
      EXPECT_EQ(rig.Text(23, 48, 25), "Entre [Esc] para terminar");
      EXPECT_EQ(rig.Text(22, 10, 4), "    ");
    }
    for (auto [row, first] : numberRows) EXPECT_EQ(rig.Text(row, 4, 51), cells(first)) << row;
    // The borders keep their own colour, 0x1d in the upper half and 0x1b in the lower, while the
    // numbers between them are 0x1f.
    EXPECT_EQ(rig.Attr(2, 4), 0x1d);
    EXPECT_TRUE(rig.AttrRun(2, 5, 3, 0x1f));
    EXPECT_EQ(rig.Attr(17, 54), 0x1b);
    EXPECT_EQ(rig.Text(13, 63, 11), std::string(11, ' '));  // no balance before a round or a load
    EXPECT_EQ(rig.con.state().border, 1);
    EXPECT_FALSE(rig.con.state().cursorShown);
    EXPECT_EQ(rig.Attr(24, 1), 0x1f);
  }
}

}  // namespace
}  // namespace zelvaro
