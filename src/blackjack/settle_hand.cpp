#include "blackjack/settle_hand.h"

#include <cstdint>

#include "blackjack/blackjack_machine.h"
#include "blackjack/blackjack_table.h"

namespace zelvaro {

void SettleHand(BlackjackGame& g, int total, int stakes, int row, int column) {
  const int dealer = g.round.dealer.total;
  const std::int64_t stake = std::int64_t{stakes} * g.round.coinsBet;
  enum class Result { Win, Lose, Push };
  Result result = Result::Push;
  if (total <= 21 && (total > dealer || dealer > 21)) {
    for (int i = 0; i < stakes; ++i) PayTones(g.con, g.round.coinsBet);
    g.session.credits = AddCredits(g.session.credits, stake);
    result = Result::Win;
  } else if (total > 21 || total < dealer) {
    g.session.credits = AddCredits(g.session.credits, -stake);
    result = Result::Lose;
  }
  // What comes back: the stake on a push, twice the stake on a win.
  MachineTally& tally = g.session.coach.TallyOf(g.rules.TableId());
  tally.coinsBet += stake;
  tally.coinsWon += result == Result::Win ? 2 * stake : result == Result::Push ? stake : 0;
  WriteTableText(g.con, row, column,
                 result == Result::Win ? g.winText : result == Result::Lose ? g.loseText : g.pushText);
}

}  // namespace zelvaro
