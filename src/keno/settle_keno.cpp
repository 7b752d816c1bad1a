#include "keno/settle_keno.h"

#include <cstdint>

#include "keno/keno_machine.h"
#include "shell/credits_box.h"

namespace zelvaro {

void SettleKeno(Console& con, Session& session, const KenoPayTable& pays, KenoVisit& visit) {
  // In full and in 32 bits: ten of ten on 5 coins wins 50000.
  std::int64_t win = std::int64_t{visit.coinsBet} * pays.Pay(visit.spots.count, visit.hitCount);
  session.credits = AddCredits(session.credits, win - visit.coinsBet);
  MachineTally& tally = session.coach.TallyOf(kKenoId);
  tally.Bet(visit.coinsBet);
  tally.coinsWon += win;
  ShowCredits(con, session);
  visit.hitCount = 0;
}

}  // namespace zelvaro
