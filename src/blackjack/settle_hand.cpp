#include "blackjack/settle_hand.h"

#include <cstdint>

#include "blackjack/blackjack_machine.h"
#include "blackjack/blackjack_table.h"

namespace zelvaro {

void SettleHand(BlackjackGame& g, int total, int stakes, int row, int column) {
  const BlackjackRound& r = g.round;
  const int dealer = r.dealer.total;
  const std::int64_t stake = std::int64_t{stakes} * r.coinsBet;
  enum class Result { Win, Lose, Push };
  Result result = Result::Push;
  // A dealer blackjack no one checked for beats every hand but a blackjack.
  const bool beaten = r.dealerBlackjack && !r.playerBlackjack;
  // A blackjack by other rules than classic pays as they say, odd halves
  // and fifths of a coin kept by the house.
  const std::int64_t won = r.playerBlackjack && !r.dealerBlackjack && !g.rules.IsClassic()
                               ? stake * g.rules.blackjackPays / g.rules.blackjackPer
                               : stake;
  if (!beaten && total <= 21 && (total > dealer || dealer > 21)) {
    if (won == stake) {
      for (int i = 0; i < stakes; ++i) PayTones(g.con, r.coinsBet);
    } else {
      PayTones(g.con, static_cast<int>(won));
    }
    g.session.credits = AddCredits(g.session.credits, won);
    result = Result::Win;
  } else if (beaten || total > 21 || total < dealer) {
    g.session.credits = AddCredits(g.session.credits, -stake);
    result = Result::Lose;
  }
  // What comes back: the stake on a push, twice the stake on a win.
  MachineTally& tally = g.session.coach.TallyOf(g.rules.TableId());
  tally.coinsBet += stake;
  tally.coinsWon += result == Result::Win ? stake + won : result == Result::Push ? stake : 0;
  WriteTableText(g.con, row, column,
                 result == Result::Win ? g.winText : result == Result::Lose ? g.loseText : g.pushText);
}

void SettleSurrender(BlackjackGame& g) {
  const int coins = g.round.coinsBet;
  // Unchecked, a dealer blackjack takes the surrendered bet whole.
  const int lost = g.round.dealerBlackjack ? coins : (coins + 1) / 2;
  g.session.credits = AddCredits(g.session.credits, -lost);
  MachineTally& tally = g.session.coach.TallyOf(g.rules.TableId());
  tally.coinsBet += coins;
  tally.coinsWon += coins - lost;
  WriteTableText(g.con, 13, g.round.handColumn + 10, g.loseText);
}

}  // namespace zelvaro
