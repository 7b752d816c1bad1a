/*
 * Opens a round by asking for the bet: it waits until a digit from 1 to 5 or Esc comes, ignoring
 * other keys. A digit is shown in the coins box and handed back; Esc leaves coinsBet as it was.
 */
#include "keno/keno_coins.h"

#include <string>

#include "keno/keno_screen.h"
#include "keno/keno_state.h"
#include "shell/cp437.h"
#include "shell/text_fields.h"

namespace zelvaro {

Visit AskKenoCoins(Console& con, const Session& session, int& coinsBet) {
  ShowPrompt(con, 23, Cp437(Say<std::string>(session, "  How many coins (1-5) ?", "¿Cuantas monedos? (1-5)")));
  int coins = 0;
  while (coins == 0) {
    // Keys typed ahead, such as those of the last reveal, do not bet.
    con.DiscardWaitingKeys();
    Key key = UpperCase(con.WaitKey());
    if (key == keys::Esc) return Visit::Leaves;
    int value = key.Digit();
    if (value >= 1 && value <= 5) coins = value;
  }
  con.SetAttribute(kBlankAttribute);
  con.Blank(20, 25, 25);
  con.SetAttribute(kTextAttribute);
  con.SetCursor(17, 67);
  con.PrintNumber(coins);
  coinsBet = coins;
  return Visit::GoesOn;
}

}  // namespace zelvaro
