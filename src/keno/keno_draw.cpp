/*
 * Draws the twenty balls of a round, then plays them out on the board. DrawBalls settles the whole
 * result at once; RevealDraw walks it in draw order and counts the hits into the visit, from which
 * the round is then paid. The spots must therefore be picked before the reveal.
 */
#include "keno/keno_draw.h"

#include <numeric>
#include <string>

#include "keno/keno_screen.h"
#include "shell/cp437.h"

namespace zelvaro {
namespace {

// The counts blink yellow between the light red words.
constexpr TextAttribute kHitWordsAttribute = 0x1c;
constexpr TextAttribute kHitCountAttribute = 0x9e;

void ShowHitMessage(Console& con, const Session& session, int hits, int spots) {
  auto words = [&](const std::string& text) {
    con.SetAttribute(kHitWordsAttribute);
    con.PrintText(text);
  };
  auto count = [&](int n) {
    con.SetAttribute(kHitCountAttribute);
    con.PrintNumber(n);
  };
  con.SetCursor(22, 20);
  words(Say<std::string>(session, "*** You Hit ", "*** Usted Pega "));
  count(hits);
  words(" of ");
  count(spots);
  words(Say<std::string>(session, " Spots ***", " Lugar ***"));
}

}  // namespace

// A partial shuffle: the m numbers still undrawn fill the first m places of the pool. With m = 80
// and r = 4, ball 5 is drawn, 80 moves into place 4 and the next pick is among 79.
KenoDraw DrawBalls(Console& con) {
  con.Reseed();
  std::array<int, kBoardSize> pool;
  std::iota(pool.begin(), pool.end(), 1);
  KenoDraw draw{};
  int m = kBoardSize;
  for (int& ball : draw) {
    int r = con.Random(m) - 1;
    ball = pool[r];
    pool[r] = pool[m - 1];  // the drawn number's place takes the last undrawn one
    --m;
  }
  return draw;
}

void RevealDraw(Console& con, const Session& session, KenoVisit& visit) {
  visit.hitCount = 0;
  for (int ball : visit.draw) {
    // A number picked twice is one hit.
    if (visit.spots.Holds(ball)) {
      ++visit.hitCount;
      con.Tone(660, 100);
      MarkNumber(con, ball, kHitAttribute, MarkUse::Drawn);
    } else {
      MarkNumber(con, ball, kMissAttribute, MarkUse::Drawn);
    }
  }
  // Has to follow the loop, since each drawn mark clears the rows where the message and the prompt
  // stand.
  ShowHitMessage(con, session, visit.hitCount, visit.spots.count);
  ShowPrompt(con, 30, Cp437(Say<std::string>(session, "Play again ?", "¿Jugar otra vez?")));
}

}  // namespace zelvaro
