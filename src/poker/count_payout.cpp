#include "poker/count_payout.h"

#include <string>

#include "poker/poker_screen.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

// Each coin is one pair of tones, about a tenth of a second by the clock.
constexpr int kHighTone = 880, kLowTone = 660, kToneUnits = 50;

// Blanks the place of the value shown before: a value that loses a
// character at its left end ("-100" to "-99") would otherwise keep the old
// sign in front of it.
void BlankShownValue(Console& con, const std::string& shown) {
  const int length = static_cast<int>(shown.size());
  con.SetAttribute(kBlankAttribute);
  con.Blank(kValueRow, kCreditsCentre - length / 2, length);
}

}  // namespace

void CountPayout(Console& con, Session& session, int payMultiplier, int coinsBet) {
  const int coins = payMultiplier * coinsBet;
  for (int i = 0; i < coins; ++i) {
    BlankShownValue(con, session.creditsText);
    session.credits = AddCredits(session.credits, 1);
    session.creditsText = NumberText(session.credits);
    con.SetAttribute(kTextAttribute);
    con.SetCursor(kValueRow, kCreditsCentre - static_cast<int>(session.creditsText.size() / 2));
    con.PrintText(session.creditsText + " ");
    con.Tone(kHighTone, kToneUnits);
    con.Tone(kLowTone, kToneUnits);
  }
}

}  // namespace zelvaro
