#include "keno/keno_draw.h"

#include <cstdint>
#include <numeric>
#include <string>

#include "keno/keno_screen.h"
#include "shell/cp437.h"
#include "shell/text_fields.h"

namespace zelvaro {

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
      MarkNumber(con, ball, 0x6e, MarkUse::Drawn);
    } else {
      MarkNumber(con, ball, 0x5e, MarkUse::Drawn);
    }
  }
  auto piece = [&](std::uint8_t attribute, const std::string& text) {
    con.SetAttribute(attribute);
    con.PrintText(text);
  };
  con.SetCursor(22, 20);
  piece(0x1c, Say<std::string>(session, "*** You Hit ", "*** Usted Pega "));
  con.SetAttribute(0x9e);
  con.PrintNumber(visit.hitCount);
  piece(0x1c, " of ");
  con.SetAttribute(0x9e);
  con.PrintNumber(visit.spots.count);
  piece(0x1c, Say<std::string>(session, " Spots ***", " Lugar ***"));
  con.SetAttribute(0x1f);
  con.SetCursor(20, 30);
  con.PrintText(Cp437(Say<std::string>(session, "Play again ?", "¿Jugar otra vez?")));
}

void SettleKeno(Console& con, Session& session, const KenoPayTable& pays, KenoVisit& visit) {
  // In full and in 32 bits: ten of ten on 5 coins wins 50000.
  std::int64_t win = std::int64_t{visit.coinsBet} * pays.Pay(visit.spots.count, visit.hitCount);
  session.credits = AddCredits(session.credits, win - visit.coinsBet);
  con.SetAttribute(0x11);
  con.Blank(13, 63, 10);
  session.creditsText = NumberText(session.credits);
  con.SetAttribute(0x1f);
  con.PrintCentred(13, 68, session.creditsText);
  con.PrintText(" ");
  visit.hitCount = 0;
}

}  // namespace zelvaro
