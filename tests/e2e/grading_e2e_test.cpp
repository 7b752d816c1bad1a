// Errors graded by their cost and the lesson, through the built game in a
// terminal, in both languages: --warn-above lets cheaper holds pass and the
// summary counts them as minor; --lesson draws no weaker hold, hints with
// the chart's line, then marks the best hold; after each draw the chart's
// line is named.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_session.h"

namespace zelvaro::e2e {
namespace {

struct Words {
  bool spanish;
  const char* credits;
  const char* coins;
  const char* discard;
  const char* store;
  const char* chartLine;
  const char* lookAgain;
  const char* hint;
  const char* marked;
  const char* errors;
};

const Words kEnglish{false,
                     "Do you have credits from a previous session?",
                     " How many coins ? (1-5)",
                     "  Press numbers of cards you wish to discard",
                     "Store credits for a future session?",
                     "Chart line ",
                     "There is a better hold: look again",
                     "Hint: ",
                     "The best hold is marked: [*] draws it",
                     "  errors: 0 major, 0.0000 coins; "};
const Words kSpanish{true,
                     "¿Tiene usted creditos de una sesion anterior?",
                     "¿Cuantas monedos? (1-5)",
                     "    Use cuantas cartas desea descontinuar",
                     "¿Guarde creditos para una sesion futura?",
                     "Tabla, linea ",
                     "Hay un juego mejor: busquelo otra vez",
                     "Pista: ",
                     "El mejor juego esta marcado: [*] lo juega",
                     "  errores: 0 graves, 0.0000 monedas; "};

std::string Trimmed(std::string text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Note(const PtySession& game, int row) { return Trimmed(game.Text(12 + row, 1, 80)); }

void ToPoker(PtySession& game, const Words& w) {
  ASSERT_TRUE(game.WaitForText(w.spanish ? "[F5]" : "[F1]")) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send(keys::F(w.spanish ? 5 : 1));
  ASSERT_TRUE(game.WaitForText(w.credits)) << game.Dump();
  game.Send("N");
}

void BetOne(PtySession& game, const Words& w) {
  ASSERT_TRUE(game.WaitForTextAt(14, 30, w.coins, 40000ms)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send("1");
  ASSERT_TRUE(game.WaitForTextAt(14, 19, w.discard, 40000ms)) << game.Dump();
  ASSERT_TRUE(game.WaitIdle()) << game.Dump();
}

std::string LeaveAndSummary(PtySession& game, const Words& w) {
  game.Send(keys::kEsc);
  EXPECT_TRUE(game.WaitForText(w.store)) << game.Dump();
  game.Send("N");
  EXPECT_TRUE(game.WaitForText(w.spanish ? "[F5]" : "[F1]")) << game.Dump();
  EXPECT_TRUE(game.WaitIdle()) << game.Dump();
  game.Send(keys::F(9));
  EXPECT_EQ(game.WaitExit(), 0);
  return game.Output();
}

// Standing pat costs less than 10 coins a coin on any hand: with that
// threshold no round is warned, each draws at once, its chart line named,
// and every error is minor.
TEST(GradingEndToEnd, AHighThresholdLetsEveryHoldPassAsAMinorError) {
  for (const Words* w : {&kEnglish, &kSpanish}) {
    PtyOptions options;
    options.argv = {ZELVARO_BINARY, "--warn-above", "10"};
    PtySession game(options);
    ToPoker(game, *w);
    for (int round = 0; round < 3; ++round) {
      BetOne(game, *w);
      game.Send("*");
      ASSERT_TRUE(game.WaitForTextAt(14, 30, w->coins, 40000ms)) << game.Dump();
      ASSERT_TRUE(game.WaitFor([&] { return Note(game, 0).rfind(w->chartLine, 0) == 0; })) << game.Dump();
    }
    const std::string out = LeaveAndSummary(game, *w);
    const auto summary = out.rfind(w->spanish ? "Resumen de la sesion" : "Zelvaro session summary");
    ASSERT_NE(summary, std::string::npos) << game.Dump();
    const std::string tail = out.substr(summary);
    const bool allBest = tail.find(w->spanish ? "en 3 de 3" : "in 3 of 3") != std::string::npos;
    EXPECT_EQ(tail.find(w->errors) != std::string::npos, !allBest) << tail;
  }
}

// Stood pat on until a hand where that is weaker: not drawn; told to look
// again, then the chart's line as a hint, then the best hold marked, which
// "*" draws.
TEST(GradingEndToEnd, TheLessonLeadsToTheBestHold) {
  for (const Words* w : {&kEnglish, &kSpanish}) {
    PtyOptions options;
    options.argv = {ZELVARO_BINARY, "--lesson"};
    PtySession game(options);
    ToPoker(game, *w);
    bool taught = false;
    for (int round = 0; round < 10 && !taught; ++round) {
      BetOne(game, *w);
      game.Send("*");
      ASSERT_TRUE(game.WaitFor([&] {
        return Note(game, 0) == w->lookAgain || game.Text(14, 30, 23).find(w->coins) != std::string::npos;
      }, 40000ms)) << game.Dump();
      ASSERT_TRUE(game.WaitIdle()) << game.Dump();
      if (Note(game, 0) != w->lookAgain) continue;
      taught = true;
      EXPECT_EQ(Trimmed(game.Text(14, 17, 50)), Trimmed(std::string(w->discard))) << game.Dump();
      game.Send("*");
      ASSERT_TRUE(game.WaitFor([&] { return Note(game, 0).rfind(w->hint, 0) == 0; })) << game.Dump();
      game.Send("*");
      ASSERT_TRUE(game.WaitFor([&] { return Note(game, 0) == w->marked; })) << game.Dump();
      game.Send("*");
      ASSERT_TRUE(game.WaitForTextAt(14, 30, w->coins, 40000ms)) << game.Dump();
    }
    EXPECT_TRUE(taught) << "ten pat hands in a row";
    LeaveAndSummary(game, *w);
  }
}

}  // namespace
}  // namespace zelvaro::e2e
