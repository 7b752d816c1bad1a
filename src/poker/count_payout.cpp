#include "poker/count_payout.h"

#include "shell/credits_box.h"

namespace zelvaro {
namespace {

// Each coin is one pair of tones, about a tenth of a second by the clock.
constexpr int kHighTone = 880, kLowTone = 660, kToneUnits = 50;

}  // namespace

void CountPayout(Console& con, Session& session, int payMultiplier, int coinsBet) {
  const int coins = payMultiplier * coinsBet;
  for (int i = 0; i < coins; ++i) {
    session.credits = AddCredits(session.credits, 1);
    ShowCredits(con, session);
    con.Tone(kHighTone, kToneUnits);
    con.Tone(kLowTone, kToneUnits);
  }
}

}  // namespace zelvaro
