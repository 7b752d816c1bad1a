/*
 * Plays the dialogues that load and store a player's balance against a scripted keyboard, a map of
 * files in memory and a screen that can be read back. A test enters a machine, queues the keys,
 * runs one dialogue, and then looks at the session's balance, the screen cells and the files. The
 * keys must be queued before the dialogue runs, because a wait with no key left throws
 * ScriptExhausted. Tests use that throw on purpose to stop a dialogue halfway and read the screen
 * as the player would see it at that moment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "blackjack/blackjack_table.h"
#include "keno/keno_screen.h"
#include "poker/poker_screen.h"
#include "shell/cp437.h"
#include "shell/credits_dialogues.h"
#include "shell/text_fields.h"
#include "support/test_rig.h"
#include "support/credits_record.h"

namespace zelvaro {
namespace {

using records::CreditsRecord;

using testing::FailAt;
using testing::ScriptExhausted;
using testing::TestRig;

const CreditsSettings kPoker = kPokerSettings;
const CreditsSettings kBlackjack = kBlackjackSettings;
const CreditsSettings kKeno = kKenoSettings;

// A machine's screen, entered, in blue.
struct Machine : TestRig {
  // EnterMachine puts the settings into the session, and m() reads them from there, so it has to
  // run before the helpers below. The screen is cleared in 0x11, the attribute MessageAreaClear
  // looks for afterwards.
  explicit Machine(const CreditsSettings& settings = kPoker, Language language = kEnglish) {
    session.language = language;
    EnterMachine(session, settings);
    con.SetAttribute(0x11);
    con.ClearScreen();
  }
  const CreditsSettings& m() const { return session.creditsSettings; }
  // Answers yes, types the name and ends it with Enter. If the dialogue then wants another key, as
  // it does when no balance is found, ScriptExhausted leaves this method, so such a test queues
  // the key itself or wraps the call in StopsForKey.
  void Load(const std::string& name) {
    keys.Press('Y');
    keys.Type(name + "\r");
    LoadCreditsDialogue(con, session);
  }
  // Then the keys for the file-error reports, if any.
  void Store(const std::string& name, const std::vector<Key>& reportKeys = {}) {
    keys.Press('Y');
    keys.Type(name + "\r");
    for (const Key& key : reportKeys) keys.Press(key);
    StoreCreditsDialogue(con, session);
  }
  // True when the dialogue stopped at a wait the script has no key for.
  template <typename F>
  bool StopsForKey(F dialogue) {
    // Only ScriptExhausted is caught; another exception, such as ProgramEnd, goes on to the test.
    // False means the dialogue ran to its end. After true the screen still stands as it was at the
    // wait.
    try {
      dialogue();
    } catch (const ScriptExhausted&) {
      return true;
    }
    return false;
  }
  // Both colour and text are compared: a letter left behind in 0x11 would pass a check of colour
  // alone, and a blank in another colour would pass a check of text alone.
  bool MessageAreaClear() const {
    for (int r = m().messageRow; r < m().messageRow + 3; ++r) {
      if (!AttrRun(r, m().messageColumn, 50, 0x11) || Text(r, m().messageColumn, 50) != std::string(50, ' ')) {
        return false;
      }
    }
    return true;
  }
};

TEST(CreditsDialogues, EnteringAMachineStartsItsBalanceAtZero) {
  Session s;
  s.credits = 500;
  s.creditsText = " 500";  // left by the machine played before
  EnterMachine(s, kKeno);
  EXPECT_EQ(s.credits, 0);
  // The text has a blank where a negative balance has its minus sign, as in " 250" and "-15"
  // below.
  EXPECT_EQ(s.creditsText, " 0");
  EXPECT_EQ(s.creditsSettings.messageColumn, 14);
  EXPECT_EQ(s.creditsSettings.extension, ".KNO");
}

TEST(CreditsDialogues, ClearMessageAreaBlanksThreeRowsOfFiftyColumns) {
  for (const CreditsSettings& settings : {kPoker, kBlackjack, kKeno}) {
    Machine t(settings);
    t.con.SetAttribute(0x4e);
    // Filling all 25 rows makes the cells next to the area tell if the clearing goes one too far:
    // the rows above and below it, and the columns on either side. For Keno, whose area starts at
    // column 14, those columns are 13 and 64.
    for (int r = 1; r <= 25; ++r) t.con.PrintClipped(r, 1, std::string(80, 'x'));
    ClearMessageArea(t.con, t.session);
    EXPECT_TRUE(t.MessageAreaClear()) << settings.extension;
    EXPECT_EQ(t.con.Attribute(), 0x11);
    int r = settings.messageRow, c = settings.messageColumn;
    EXPECT_EQ(t.Char(r - 1, c), 'x');
    EXPECT_EQ(t.Char(r + 3, c), 'x');
    EXPECT_EQ(t.Char(r, c - 1), 'x');
    EXPECT_EQ(t.Char(r + 2, c + 50), 'x');
    EXPECT_EQ(t.con.scrolls(), 0);
  }
}

TEST(LoadCreditsDialogue, AsksOnTheMessageRowCentredOnColumn40) {
  struct Case { const CreditsSettings* settings; Language language; const char* question; };
  for (Case c : {Case{&kPoker, kEnglish, "Do you have credits from a previous session?"},
                 {&kBlackjack, kSpanish, "¿Tiene usted creditos de una sesion anterior?"},
                 {&kKeno, kEnglish, "Do you have credits from a previous session?"}}) {
    Machine t(*c.settings, c.language);
    EXPECT_TRUE(t.StopsForKey([&] { LoadCreditsDialogue(t.con, t.session); }));
    // The length is counted in code page 437, one byte to a screen cell; in the source the "¿"
    // takes more than one byte. The English question has 44 characters and the Spanish one 45, and
    // 40 minus half of either, rounded down, is column 18.
    int length = static_cast<int>(Cp437(c.question).size());
    EXPECT_EQ(t.Text(c.settings->messageRow, 18, length), c.question);
    EXPECT_TRUE(t.AttrRun(c.settings->messageRow, 18, length, 0x1f));
    EXPECT_EQ(t.Char(c.settings->messageRow, 17), ' ');
  }
}

TEST(LoadCreditsDialogue, EveryKeyButYMeansNoSpanishSIncluded) {
  for (Language language : {kEnglish, kSpanish}) {
    for (Key key : {Key('S'), Key('s'), Key('n'), keys::Esc, keys::Enter, FunctionKey(1), ExtendedKey(21)}) {
      Machine t(kPoker, language);
      t.files.files["BOB.PKR"] = CreditsRecord(" 250");
      t.keys.Press(key);
      LoadCreditsDialogue(t.con, t.session);  // would stop for the name on yes
      EXPECT_EQ(t.keys.waits, 1);
      EXPECT_TRUE(t.MessageAreaClear());
      EXPECT_EQ(t.session.creditsText, " 0");
    }
  }
  Machine t(kPoker, kSpanish);
  t.files.files["BOB.PKR"] = CreditsRecord(" 250");
  t.Load("bob");  // lower-case y is yes too, in both languages
  EXPECT_EQ(t.session.credits, 250);
}

TEST(LoadCreditsDialogue, LoadedBalanceShowsInTheCreditsBox) {
  Machine t(kBlackjack);
  t.files.files["BOB.BJK"] = CreditsRecord("-2147483648");
  t.Load("bob");
  // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the literal could
  // not simply be negated in that type.
  EXPECT_EQ(t.session.credits, -2147483647 - 1);
  EXPECT_EQ(t.session.creditsText, "-2147483648");
  // The text is centred on column 75: 11 characters start at 75 - 11 / 2 = 70 and end at column
  // 80, the last one. The scroll count below shows that filling that column does not move the
  // screen.
  EXPECT_EQ(t.Text(22, 75 - 5, 11), "-2147483648");
  EXPECT_TRUE(t.AttrRun(22, 70, 11, 0x1f));
  EXPECT_TRUE(t.MessageAreaClear());
  EXPECT_EQ(t.con.scrolls(), 0);
}

TEST(CreditsDialogues, StoreThenLoadRoundTrips) {
  struct Case { const char* stored; const char* loaded; std::int32_t credits; };
  for (Case c : {Case{" 250", "250", 250}, {" 0", "0", 0}, {"-15", "-15", -15}}) {
    Machine store(kPoker);
    store.session.creditsText = c.stored;
    store.Store("bob");
    // Checked first, and fatally, because the lookup by name on the next line would itself add an
    // empty entry if the file were missing.
    ASSERT_EQ(store.files.files.size(), 1u);
    EXPECT_EQ(store.files.files["BOB.PKR"], CreditsRecord(c.stored));

    Machine load(kPoker);
    // The files are carried over to a fresh machine, so the balance can reach it only through the
    // record and not through a session left in memory.
    load.files.files = store.files.files;
    load.Load("BOB");
    EXPECT_EQ(load.session.credits, c.credits);
    EXPECT_EQ(load.session.creditsText, c.loaded);
    int length = static_cast<int>(std::string(c.loaded).size());
    EXPECT_EQ(load.Text(16, 72 - length / 2, length), c.loaded);

    // Left again before a bet, the machine writes the loaded text back.
    load.Store("bob");
    // The loaded text has lost its leading blank, so the second record differs from the first for
    // a positive balance: " 250" goes out, "250" comes back and is written.
    EXPECT_EQ(load.files.files["BOB.PKR"], CreditsRecord(c.loaded));
  }
}

TEST(CreditsDialogues, TheNameIsTheFirstFieldInCapitalsCutToEight) {
  struct Case { const char* typed; const char* file; };
  // A comma ends the field and blanks before it are dropped. In the quoted case the field ends at
  // the closing quote, so "hn" is lost and JO is left. The cut to eight counts the hyphen:
  // Ann-Marie becomes ANN-MARI. The byte \x82 passes through capitals unchanged.
  for (Case c : {Case{"bob", "BOB.PKR"}, {"Bob,Smith", "BOB.PKR"}, {"  bob", "BOB.PKR"},
                 {"\"jo\"hn,x", "JO.PKR"}, {"abcdefghijk", "ABCDEFGH.PKR"}, {"Ann-Marie", "ANN-MARI.PKR"},
                 {"jos\x82", "JOS\x82.PKR"}}) {
    Machine t(kPoker);
    t.session.creditsText = " 9";
    t.Store(c.typed);
    ASSERT_EQ(t.files.files.size(), 1u) << c.typed;
    EXPECT_EQ(t.files.files.begin()->first, c.file);
    EXPECT_EQ(t.files.files.begin()->second, CreditsRecord(" 9"));
  }
}

TEST(CreditsDialogues, ExtensionsKeepTheMachinesApart) {
  Machine t(kKeno);
  t.files.files["BOB.PKR"] = CreditsRecord(" 250");
  // Load looks for the name with .KNO, does not find it, and runs out of keys at the wait under
  // the message.
  EXPECT_TRUE(t.StopsForKey([&] { t.Load("bob"); }));
  EXPECT_EQ(t.Text(20, 25, 30), "You do not have credits stored");
}

TEST(CreditsDialogues, LetterCaseNamesTheSameFile) {
  Machine t(kPoker);
  t.files.files["Bob.pkr"] = CreditsRecord(" 42");  // put there by hand
  t.Load("bOB");
  EXPECT_EQ(t.session.credits, 42);
  EXPECT_EQ(t.session.creditsText, "42");
}

TEST(AskPlayerName, PromptAndEntryInTheMessageArea) {
  // Keno's Spanish load question ends at column 62: the name row must lose it.
  Machine t(kKeno, kSpanish);
  t.keys.Press('y');
  t.keys.Type("ana");
  EXPECT_TRUE(t.StopsForKey([&] { LoadCreditsDialogue(t.con, t.session); }));
  // The 50 cells are 10 blanks, the 20 of the question from column 24, 2 blanks, the 3 typed from
  // column 46, and 15 blanks. The load question covered columns 18 to 62, so without clearing the
  // row its ends would show on both sides.
  EXPECT_EQ(t.Text(20, 14, 50), std::string(10, ' ') + " ¿Cual es su nombre?" + std::string(2, ' ') + "ana" +
                                    std::string(15, ' '));
  EXPECT_TRUE(t.AttrRun(20, 14, 10, 0x17));
  EXPECT_TRUE(t.AttrRun(20, 24, 20, 0x1f));
  EXPECT_TRUE(t.AttrRun(20, 44, 2, 0x17));
  EXPECT_TRUE(t.AttrRun(20, 46, 3, 0x1f));
  EXPECT_TRUE(t.AttrRun(20, 49, 15, 0x17));
  EXPECT_EQ(t.con.state().cursorRow, 20);
  EXPECT_EQ(t.con.state().cursorColumn, 49);

  Machine e(kPoker);
  e.keys.Type("x\r");
  // The name comes back as typed, with only the extension added. Capitals are seen in the file's
  // name, not here.
  EXPECT_EQ(AskPlayerName(e.con, e.session), "x.PKR");
  EXPECT_EQ(e.Text(14, 24, 20), " What is your name ?");
}

TEST(AskPlayerName, TakesAtMost18CharactersAndBeepsAtMore) {
  Machine t(kPoker);
  t.keys.Type("abcdefghijklmnopqrst\r");
  // The entry takes 18 characters and the result keeps them all; the limit of eight belongs to the
  // file name. Of the 20 letters typed, the last two each ring the bell and leave no mark on the
  // screen.
  EXPECT_EQ(AskPlayerName(t.con, t.session), "abcdefghijklmnopqr.PKR");
  EXPECT_EQ(t.display.bells, 2);
  EXPECT_EQ(t.Text(14, 46, 19), "abcdefghijklmnopqr ");
}

TEST(CreditsDialogues, BadNamesAreAskedAgainAtTheStoreAndLoadNothing) {
  // "\x01" and "bob" are two literals because a hex escape takes in as many hex digits as follow,
  // and would swallow the b. "bob " is bad for its blank at the end, although blanks in front of a
  // name are dropped.
  const std::vector<std::string> bad = {"a:bob", "c:",     "../bob", "..",       "bob/x", "/tmp/x", "b\\x",
                                        "b*b",   "b?b",    "bo b",   "bob.txt",  "bob ",  "\x01" "bob",
                                        "b\x7f", "b\xff", "b[1]",   "a+b",      "a<b",   "a|b",    "a;b",
                                        "a=b"};
  // The report covers the coins box's left edge; asked again, the box is back.
  const auto coinsBox = [](Machine& t) {
    t.con.SetAttribute(kBoxAttribute);
    t.con.PrintClipped(15, 1, "    \xb3  COINS  \xb3");
    t.con.PrintClipped(16, 1, "    \xb3    5    \xb3");
  };
  {
    // Stops with the report still up, to show that it really overwrites the box. Otherwise the
    // comparison with the screen from before, in the loop below, could pass without anything
    // having been restored.
    Machine report(kPoker);
    coinsBox(report);
    report.keys.Press('Y');
    report.keys.Type("a:bob\r");
    EXPECT_TRUE(report.StopsForKey([&] { StoreCreditsDialogue(report.con, report.session); }));
    EXPECT_EQ(report.Text(15, 1, 20), "Bad File Name Error ");
    EXPECT_EQ(report.Text(16, 1, 19), "(C)ont. or (S)top? ");
  }
  for (const std::string& name : bad) {
    Machine store(kPoker);
    coinsBox(store);
    // A copy taken after the box is drawn and before the dialogue runs, so it holds what must be
    // back once the name is asked again.
    const Screen before = store.con.screen();
    store.session.creditsText = "-5";
    store.keys.Press('Y');
    store.keys.Type(name + "\r");
    store.keys.Press('x');  // ignored at the report
    store.keys.Press('c');
    store.keys.Type("ann\r");
    StoreCreditsDialogue(store.con, store.session);
    EXPECT_EQ(store.keys.Remaining(), 0u) << name;
    for (int r : {15, 16}) {
      for (int c = 1; c <= 20; ++c) ASSERT_EQ(store.con.screen().at(r, c), before.at(r, c)) << name << " " << r << "," << c;
    }
    EXPECT_EQ(store.Text(14, 24, 20), " What is your name ?");  // asked again, in the same place
    EXPECT_EQ(store.Text(14, 46, 4), "ann ");
    ASSERT_EQ(store.files.files.size(), 1u) << name;
    EXPECT_EQ(store.files.files["ANN.PKR"], CreditsRecord("-5"));

    Machine load(kPoker);
    // The file is there both as typed and in capitals, so the load must turn the name itself down;
    // a failed search would not be enough to explain the message. Unlike the store, the load gives
    // no file name report and does not ask again.
    load.files.files[name + ".PKR"] = CreditsRecord(" 7");
    load.files.files[UpperCase(name) + ".PKR"] = CreditsRecord(" 7");
    load.keys.Press('Y');
    load.keys.Type(name + "\r");
    EXPECT_TRUE(load.StopsForKey([&] { LoadCreditsDialogue(load.con, load.session); }));
    EXPECT_EQ(load.Text(14, 25, 30), "You do not have credits stored") << name;
    EXPECT_EQ(load.session.creditsText, " 0");
  }
}

TEST(StoreCreditsDialogue, AnEmptyNameGivesUpStoring) {
  // Enter, blanks only, or Ctrl-C, whether first or after a bad name.
  const std::vector<std::vector<std::string>> answers = {{""}, {"   "}, {"\x03"}, {"bo b", ""}, {"x.y", "\x03"}};
  for (const auto& names : answers) {
    Machine t(kKeno);
    t.keys.Press('Y');
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Ctrl-C ends the entry by itself, so no Enter follows it; one left over would fail the
      // check of the remaining keys. A name with another after it is a bad one, and needs a C to
      // leave its report: "bo b" then "" is typed as the name, Enter, C, Enter.
      t.keys.Type(names[i] + (names[i] == "\x03" ? "" : "\r"));
      if (i + 1 < names.size()) t.keys.Press('C');
    }
    StoreCreditsDialogue(t.con, t.session);
    EXPECT_EQ(t.keys.Remaining(), 0u) << names.size();
    EXPECT_TRUE(t.files.files.empty());
    EXPECT_EQ(t.Text(21, 1, 20).find("Error"), std::string::npos) << "the report went with the name asked again";
  }
}

TEST(LoadCreditsDialogue, FilesThatHoldNoBalanceAStoreCouldWrite) {
  struct Case { std::string content; bool found; std::int32_t credits; std::string text; };
  // \x1a ends the text, as in DOS, so a file that begins with it holds no more than an empty one.
  // The longest balance a store writes is "-2147483648", 11 characters: eleven nines are read and
  // held at the upper end, while twelve digits are refused unread. Quotes are dropped before the
  // number is read, which turns "-3" followed by 9 into -39. Control codes make the whole line no
  // balance.
  const std::vector<Case> cases = {
      {"", false, 0, ""},
      {"\x1a 250\r\n", false, 0, ""},
      {"\n\x1a", false, 0, ""},
      {"\r\n" + std::string(126, '\x1a'), true, 0, ""},  // an empty first line: 0, shown as nothing
      {" 250", true, 250, "250"},                          // no line end, no padding
      {"12abc,7\r\n", true, 12, "12abc"},                   // garbage reads as its number
      {"\"-3\"9\r\n", true, -39, "-39"},
      {"99999999999\r\n", true, 2147483647, "99999999999"},  // beyond the range: held at its end
      {"123456789012\r\n", false, 0, ""},                    // longer than a store writes
      {std::string(300, '7'), false, 0, ""},
      {"12\x08\x08\r\n", false, 0, ""},
      {"\x1b[2J\r\n", false, 0, ""},
      {"1\t2\r\n", false, 0, ""},
      {std::string("\x01\x02\x00\xfe\x80", 5), false, 0, ""},
  };
  for (const Case& c : cases) {
    Machine t(kPoker);
    // A balance other than zero, so that a failed load which reset it would be noticed.
    t.session.credits = 7;
    t.session.creditsText = " 7";
    t.files.files["BOB.PKR"] = c.content;
    t.keys.Press('Y');
    t.keys.Type("bob\r");
    if (c.found) {
      LoadCreditsDialogue(t.con, t.session);
      EXPECT_EQ(t.session.credits, c.credits) << c.content;
      EXPECT_EQ(t.session.creditsText, c.text) << c.content;
      // A balance found ends the dialogue without another key; the rest is for files turned down,
      // where the message waits for one.
      continue;
    }
    ASSERT_TRUE(t.StopsForKey([&] { LoadCreditsDialogue(t.con, t.session); })) << c.content;
    EXPECT_EQ(t.Text(14, 25, 30), "You do not have credits stored") << c.content;
    EXPECT_EQ(t.Text(16, 29, 23), "Press any key to return");
    EXPECT_TRUE(t.AttrRun(14, 25, 30, 0x1f));
    EXPECT_EQ(t.Text(14, 17, 8), std::string(8, ' '));  // nothing else of the field
    EXPECT_EQ(t.Row(16).substr(0, 28), std::string(28, ' '));
    EXPECT_EQ(t.session.credits, 7);
    EXPECT_EQ(t.session.creditsText, " 7");
    EXPECT_EQ(t.con.scrolls(), 0);
  }
}

TEST(LoadCreditsDialogue, NoCreditsPathClearsAfterAnyKey) {
  Machine t(kKeno);
  t.keys.Press('Y');
  t.keys.Type("nobody\r");
  // A function key counts as any key, and must be taken as a single one: nothing may be left over
  // for the next question.
  t.keys.Press(FunctionKey(3));
  LoadCreditsDialogue(t.con, t.session);
  EXPECT_TRUE(t.MessageAreaClear());
  EXPECT_EQ(t.keys.Remaining(), 0u);
}

TEST(CreditsDialogues, KeysTypedAheadAnswerTheQuestionsAsTheyCome) {
  {
    Machine t(kPoker);
    t.files.files["BOB.PKR"] = CreditsRecord(" 250");
    // The key is already waiting when the question is put, so a dialogue that emptied the keyboard
    // first would lose it and take the b of the name as its answer.
    t.keys.PressAhead('y');  // typed while the machine was drawn
    t.keys.Type("bob\r");
    LoadCreditsDialogue(t.con, t.session);
    EXPECT_EQ(t.session.credits, 250);
  }
  {
    Machine t(kPoker);
    t.keys.PressAhead('N');
    t.session.creditsText = " 80";
    StoreCreditsDialogue(t.con, t.session);
    EXPECT_TRUE(t.files.files.empty());
    EXPECT_EQ(t.keys.Remaining(), 0u);
  }
  {
    // And the "Press any key to return" wait.
    Machine t(kPoker);
    t.keys.Press('Y');
    t.keys.Type("bob\r");
    t.keys.PressAhead('x');
    LoadCreditsDialogue(t.con, t.session);
    EXPECT_EQ(t.keys.Remaining(), 0u);
    EXPECT_TRUE(t.MessageAreaClear());
  }
}

TEST(StoreCreditsDialogue, QuestionAndBlankedRow) {
  struct Case { const CreditsSettings* settings; Language language; const char* question; };
  for (Case c : {Case{&kPoker, kEnglish, "  Store credits for a future session?"},
                 {&kKeno, kSpanish, "¿Guarde creditos para una sesion futura?"}}) {
    Machine t(*c.settings, c.language);
    t.con.SetAttribute(0x4e);
    t.con.PrintClipped(c.settings->messageRow, 1, std::string(80, 'x'));
    t.keys.Press('S');
    StoreCreditsDialogue(t.con, t.session);
    int row = c.settings->messageRow;
    int length = static_cast<int>(Cp437(c.question).size());
    EXPECT_EQ(t.Text(row + 2, 23, length), c.question);
    EXPECT_TRUE(t.AttrRun(row + 2, 23, length, 0x1f));
    // The blanking runs from column 20 to 59, and the x on either side shows that it stops there.
    // It is 40 cells wide, not the 50 of ClearMessageArea, and is left in 0x1f, the question's
    // attribute.
    EXPECT_EQ(t.Text(row, 19, 42), "x" + std::string(40, ' ') + "x");
    EXPECT_TRUE(t.AttrRun(row, 20, 40, 0x1f));
    EXPECT_TRUE(t.files.files.empty());  // "S" is no
    EXPECT_EQ(t.keys.waits, 1);
  }
}

TEST(StoreCreditsDialogue, FailuresAreReportedAndCGoesOn) {
  struct Case { FailAt fail; std::vector<std::string> reports; };
  // A failure at Begin brings two reports, one after the other, each needing its own C; a failure
  // at Commit brings one.
  for (const Case& c : {Case{FailAt::Begin, {"Disk Error", "File Not Open Error"}},
                        Case{FailAt::Commit, {"Disk Full Error"}}}) {
    Machine t(kBlackjack);
    t.files.files["BOB.BJK"] = CreditsRecord(" 500");
    t.files.failAt = c.fail;
    t.session.creditsText = " 20";
    // Other keys are ignored at the report.
    std::vector<Key> answers;
    // For each report two keys that must be ignored come before the one that goes on. The first
    // report gets a small c and the second a capital, so both cases are tried.
    for (std::size_t i = 0; i < c.reports.size(); ++i) answers.insert(answers.end(), {'x', FunctionKey(1), i ? 'C' : 'c'});
    t.Store("bob", answers);
    EXPECT_EQ(t.keys.Remaining(), 0u);
    EXPECT_EQ(t.files.files["BOB.BJK"], CreditsRecord(" 500"));  // the old balance is kept
    // The report starts where the name entry left the cursor.
    int row = 21;
    for (const std::string& report : c.reports) {
      EXPECT_EQ(t.Text(row, 1, 20), report + std::string(20 - report.size(), ' '));
      EXPECT_EQ(t.Text(row + 1, 1, 19), "(C)ont. or (S)top? ");
      // Each report takes two rows, its name and its question. Two of them fill rows 21 to 24,
      // which still fits the 25 of the screen, so no scrolling is expected.
      row += 2;
    }
    EXPECT_EQ(t.con.scrolls(), 0);
  }
}

TEST(StoreCreditsDialogue, SAtTheReportEndsTheProgram) {
  for (FailAt fail : {FailAt::Begin, FailAt::Commit}) {
    Machine t(kPoker);
    t.files.files["BOB.PKR"] = CreditsRecord(" 500");
    t.files.failAt = fail;
    try {
      t.Store("bob", {'s'});
      // Without this a store that simply returned would pass, since the check of the status runs
      // only when ProgramEnd is caught.
      ADD_FAILURE() << "the store returned";
    } catch (const ProgramEnd& end) {
      EXPECT_NE(end.status, 0);
    }
    // Ending the program at the report must leave the earlier balance as it was, just as going on
    // does.
    EXPECT_EQ(t.files.files["BOB.PKR"], CreditsRecord(" 500"));
  }
}

}  // namespace
}  // namespace zelvaro
