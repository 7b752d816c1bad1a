// The coach's session summary: what the machines count, and how it reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "blackjack/blackjack_machine.h"
#include "keno/keno_machine.h"
#include "keno/keno_rig.h"
#include "poker/play_poker.h"
#include "poker/poker_machine.h"
#include "shell/session_summary.h"
#include "support/test_rig.h"
#include "zelvaro.h"

namespace zelvaro {
namespace {

using testing::KenoRig;
using testing::ScriptExhausted;
using testing::TestRig;

// Default game tables serve for every call, so only the session changes the text.
std::string Summary(const Session& session) {
  std::ostringstream out;
  WriteSessionSummary(out, RegisteredMachines(GameTables{}), session);
  return out.str();
}

// Plays scripted visits and reads the tallies they leave in the session's coach. Keys and random
// numbers are queued before PlayPoker runs, so they must stand in the order the program asks for
// them.
TEST(SessionSummary, TheMachinesCountRoundsBetsAndPays) {
  TestRig rig;
  rig.keys.Press('N');  // no stored credits
  // A pair of jacks on 2 coins pays 2; then nothing on 1 coin; then a hand
  // left at the discard entry: its coin is bet and lost.
  rig.random.StackDeal({11, 24, 3, 17, 31, 40, 41, 42, 43, 44});
  rig.keys.Press('2');
  rig.keys.Press('*');
  // Queued right behind the first deal's ten numbers, so the second hand gets these cards only if
  // the first used exactly ten.
  rig.random.StackDeal({2, 20, 35, 43, 13, 25, 27, 28, 29, 30});
  rig.keys.Press('1');
  rig.keys.Press('*');
  // Nothing is stacked for this hand; its cards come from the fallback generator.
  rig.keys.Press('3');
  rig.keys.Press(keys::Esc);
  rig.keys.Press('N');  // no store
  PlayPoker(rig.con, rig.session);
  const MachineTally& poker = rig.session.coach.TallyOf(kPokerId);
  // The abandoned hand still counts as a round: 2 + 1 + 3 coins bet make 6, and the 2 won are the
  // jacks' alone.
  EXPECT_EQ(poker.rounds, 3);
  EXPECT_EQ(poker.coinsBet, 6);
  EXPECT_EQ(poker.coinsWon, 2);

  KenoRig keno;
  keno.Keys("N");       // no stored credits
  keno.Keys("2");       // coins
  keno.Keys("7\r*");    // one spot
  // One stacked number is enough: with a single spot marked, the other numbers drawn cannot change
  // the result. The catch turns 2 coins into 6.
  keno.random.StackDraw({7});
  keno.Keys("\x1b");    // at "Play again ?", then no store
  keno.Keys("N");
  EXPECT_TRUE(keno.Visit());
  const MachineTally& kenoTally = keno.session.coach.TallyOf(kKenoId);
  EXPECT_EQ(kenoTally.rounds, 1);
  EXPECT_EQ(kenoTally.coinsBet, 2);
  EXPECT_EQ(kenoTally.coinsWon, 6);
}

TEST(SessionSummary, OneLinePerMachinePlayedWithTheHoldsOfVideoPoker) {
  Session session;
  EXPECT_EQ(Summary(session), "Zelvaro session summary\nNo machine was played.\n");

  // Rounds, coins bet, coins won, then the hold decisions; while those are empty, no hold line
  // follows.
  session.coach.TallyOf(kKenoId) = {1, 5, 0, {}};
  EXPECT_EQ(Summary(session),
            "Zelvaro session summary\n"
            "Video Keno: 1 round, 5 coins bet, 0 coins won, return 0.0000 %\n");

  // Keno was tallied first yet poker prints first, so lines do not follow the order of recording.
  // The return is 12 / 9, and 1.23456 is rounded to 1.2346.
  session.coach.TallyOf(kPokerId) = {3, 9, 12, {3, 1, 1.23456}};
  EXPECT_EQ(Summary(session),
            "Zelvaro session summary\n"
            "Video Poker: 3 rounds, 9 coins bet, 12 coins won, return 133.3333 %\n"
            "  best hold in 1 of 3 hands; the other 2 cost 1.2346 coins expected\n"
            "Video Keno: 1 round, 5 coins bet, 0 coins won, return 0.0000 %\n");

  // With no hold missed, the line ends after the count and names no cost.
  session.coach.TallyOf(kPokerId).decisions = {1, 1, 0};
  EXPECT_NE(Summary(session).find("  best hold in 1 of 1 hand\n"), std::string::npos) << Summary(session);
}

TEST(SessionSummary, InTheLanguageOfTheLastMachinePlayed) {
  Session session;
  session.lastPlayedLanguage = kSpanish;
  EXPECT_EQ(Summary(session), "Resumen de la sesion de Zelvaro\nNo se jugo en ninguna maquina.\n");
  session.coach.TallyOf(kPokerId) = {1, 1, 0, {2, 1, 0.5}};
  session.coach.TallyOf(kKenoId) = {2, 3, 1, {}};
  EXPECT_EQ(Summary(session),
            "Resumen de la sesion de Zelvaro\n"
            "Video Poker: 1 ronda, 1 moneda apostada, 0 monedas ganadas, retorno 0.0000 %\n"
            "  mejor descarte en 1 de 2 manos; la otra costo 0.5000 monedas esperadas\n"
            "Video Keno: 2 rondas, 3 monedas apostadas, 1 moneda ganada, retorno 33.3333 %\n");
}

// Errors below the warning's threshold are counted apart from the dearer
// ones, each with what it cost.
TEST(SessionSummary, MinorErrorsApartFromMajorOnes) {
  Session session;
  // Of 5 decisions 1 was best and 3 were minor errors, which leaves 5 - 1 - 3 = 1 major, costing
  // 1.25 - 0.0061 = 1.2439.
  session.coach.TallyOf(kPokerId) = {5, 5, 0, {5, 1, 1.25, 3, 0.0061}};
  EXPECT_NE(Summary(session).find("the other 4 cost 1.2500 coins expected\n"
                                   "  errors: 1 major, 1.2439 coins; 3 minor, 0.0061 coins\n"),
            std::string::npos)
      << Summary(session);
  session.lastPlayedLanguage = kSpanish;
  EXPECT_NE(Summary(session).find("  errores: 1 grave, 1.2439 monedas; 3 leves, 0.0061 monedas\n"), std::string::npos)
      << Summary(session);
  // One hold was missed but none was minor, so the split is left out. The session is still in
  // Spanish, hence the Spanish word.
  session.coach.TallyOf(kPokerId).decisions = {2, 1, 0.5, 0, 0};
  EXPECT_EQ(Summary(session).find("errores"), std::string::npos) << Summary(session);
}

TEST(SessionSummary, EveryLineFitsAtAnyCount) {
  for (Language language : {kEnglish, kSpanish}) {
    Session session;
    session.lastPlayedLanguage = language;
    // Half the maximum still has 19 digits, enough to force the longer lines to break.
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max() / 2;
    const int many = std::numeric_limits<int>::max();
    session.coach.TallyOf(kPokerId) = {many, huge, huge, {many, 1, 1e15}};
    session.coach.TallyOf(kBlackjackId) = {many, huge, huge, {many, 1, 1e15}};
    std::istringstream lines(Summary(session));
    std::string all;
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(line.size(), 78u) << line;
      EXPECT_NE(line.back(), ' ') << line;
      // Joined again with newlines, so that the searches below catch a number cut by a break and
      // can see where a line starts.
      all += line + "\n";
    }
    // Broken at blanks only, each piece after the first indented further.
    EXPECT_NE(all.find(std::to_string(huge)), std::string::npos) << all;
    EXPECT_NE(all.find("\n    "), std::string::npos) << all;
  }
}

}  // namespace
}  // namespace zelvaro
