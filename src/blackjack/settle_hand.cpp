#include "blackjack/settle_hand.h"

#include <cstdint>
#include <string>

#include "blackjack/blackjack_table.h"
#include "blackjack/blackjack_machine.h"

namespace zelvaro {

void SettleHand(BlackjackGame& g, int total, int stakes, int row, int column) {
  const int dealer = g.round.dealer.total;
  const std::int64_t stake = std::int64_t{stakes} * g.round.coinsBet;
  const std::string* text = &g.pushText;
  if (total <= 21 && (total > dealer || dealer > 21)) {
    for (int i = 0; i < stakes; ++i) PayTones(g.con, g.round.coinsBet);
    g.session.credits = AddCredits(g.session.credits, stake);
    text = &g.winText;
  } else if (total > 21 || total < dealer) {
    g.session.credits = AddCredits(g.session.credits, -stake);
    text = &g.loseText;
  }
  // What comes back: the stake on a push, twice the stake on a win.
  MachineTally& tally = g.session.coach.TallyOf(kBlackjackId);
  tally.coinsBet += stake;
  tally.coinsWon += text == &g.winText ? 2 * stake : text == &g.pushText ? stake : 0;
  WriteTableText(g.con, row, column, *text);
}

}  // namespace zelvaro
