// The credits dialogues as a player meets them: a mistyped name at the store,
// keys typed ahead of the questions, the balance a machine starts from, and
// the Spanish name prompt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "e2e/pty_session.h"

namespace zelvaro::e2e {
namespace {

constexpr const char* kMenuLine = "[F1]       Video Poker";
constexpr const char* kLoadQuestion = "Do you have credits from a previous session?";
constexpr const char* kPokerCoins = " How many coins ? (1-5)";
constexpr const char* kNameQuestion = " What is your name ?";

std::string FileIn(const PtySession& game, const std::string& name) {
  std::ifstream in(game.WorkDir() + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Record(std::string text) {
  text += "\r\n";
  text.resize(128, '\x1a');
  return text;
}

// Poker entered, no credits taken up, left at once: the store question.
void ToPokerStore(PtySession& game) {
  ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
  game.Send(keys::F(1));
  ASSERT_TRUE(game.WaitForText(kLoadQuestion)) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(14, 30, kPokerCoins)) << game.Dump();
  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("Y");
  ASSERT_TRUE(game.WaitForTextAt(14, 24, kNameQuestion)) << game.Dump();
}

TEST(CreditsEndToEnd, AfterABadNameAndCTheNameIsAskedAgain) {
  PtySession game;
  ToPokerStore(game);
  game.Send("Ann Lee\r");
  ASSERT_TRUE(game.WaitForText("(C)ont. or (S)top?")) << game.Dump();
  EXPECT_TRUE(game.Contains("Bad File Name Error")) << game.Dump();
  game.Send("C");
  ASSERT_TRUE(game.WaitForTextAt(14, 46, std::string(7, ' '))) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  EXPECT_EQ(game.Text(14, 24, 20), kNameQuestion);
  EXPECT_FALSE(game.Contains("File Not Open")) << game.Dump();
  // The report is gone, the coins box it covered whole again.
  EXPECT_FALSE(game.Contains("Error")) << game.Dump();
  EXPECT_FALSE(game.Contains("(C)ont.")) << game.Dump();
  EXPECT_EQ(game.Text(15, 5, 11), "│  COINS  │") << game.Dump();
  game.Send("ann\r");
  ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
  EXPECT_EQ(FileIn(game, "ANN.PKR"), Record(" 0"));
}

TEST(CreditsEndToEnd, AnEmptyNameGivesUpStoring) {
  for (const char* answer : {"\r", "\x03"}) {  // Enter, Ctrl-C
    SCOPED_TRACE(answer[0] == '\r' ? "Enter" : "Ctrl-C");
    PtySession game;
    ToPokerStore(game);
    game.Send(answer);
    ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
    EXPECT_TRUE(game.Running());
    EXPECT_TRUE(std::filesystem::is_empty(game.WorkDir()));
  }
}

TEST(CreditsEndToEnd, KeysTypedAheadAnswerTheQuestions) {
  PtySession game;
  ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
  game.Send(keys::F(1) + "y");  // at once: the y answers the load question
  ASSERT_TRUE(game.WaitForTextAt(14, 24, kNameQuestion)) << game.Dump();
  game.Send("nobody\rx");  // the x answers "Press any key to return"
  ASSERT_TRUE(game.WaitForTextAt(14, 30, kPokerCoins)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();  // the rows below drawn too
  EXPECT_FALSE(game.Contains("Press any key to return")) << game.Dump();
  game.Send(std::string(keys::kEsc));
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
}

TEST(CreditsEndToEnd, AMachineStartsFromZeroNotFromTheBalanceOfTheOneBefore) {
  PtySession game;
  ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
  game.Send(keys::F(1));
  ASSERT_TRUE(game.WaitForText(kLoadQuestion)) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(14, 30, kPokerCoins)) << game.Dump();
  game.Send("5");
  ASSERT_TRUE(game.WaitForTextAt(14, 19, "  Press numbers of cards you wish to discard")) << game.Dump();
  ASSERT_TRUE(game.WaitForTextAt(16, 71, "-5")) << game.Dump();
  game.Send(keys::kEsc);  // leaves during the discard entry, at -5
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();

  // Blackjack, left before it shows a balance, stores 0.
  game.Send(keys::F(3));
  ASSERT_TRUE(game.WaitForText(kLoadQuestion)) << game.Dump();
  game.Send("N");
  ASSERT_TRUE(game.WaitForTextAt(20, 28, " How many coins ? (1-5)")) << game.Dump();
  game.Send(keys::kEsc);
  ASSERT_TRUE(game.WaitForText("Store credits for a future session?")) << game.Dump();
  game.Send("Y");
  ASSERT_TRUE(game.WaitForText(kNameQuestion)) << game.Dump();
  game.Send("bob\r");
  ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
  EXPECT_EQ(FileIn(game, "BOB.BJK"), Record(" 0"));
}

TEST(CreditsEndToEnd, TheSpanishNamePromptCoversTheQuestionsLastCharacter) {
  // Keno's message area starts at column 14; the Spanish load question ends
  // at column 62, past the 48 blanks that start the name prompt.
  PtySession game;
  ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
  game.Send(keys::F(6));
  ASSERT_TRUE(game.WaitForTextAt(20, 18, "¿Tiene usted creditos de una sesion anterior?")) << game.Dump();
  game.Send("y");
  ASSERT_TRUE(game.WaitForTextAt(20, 24, " ¿Cual es su nombre?")) << game.Dump();
  EXPECT_EQ(game.Text(20, 45, 18), std::string(18, ' ')) << game.Dump();
}

}  // namespace
}  // namespace zelvaro::e2e
