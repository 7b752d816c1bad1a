#pragma once
// The warning of --warn at the poker machine: "*" on a hold worse than the
// best one shows both in the message area before anything is drawn.
#include <optional>
#include <string>

#include "poker/odds/hold_analysis.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

// The three lines, by the session's language: "Better: keep K♥ Q♥ J♥,
// 1.5365", "Yours: keep K♥ Q♥, 1.4201" and the keys, in code-page-437 text.
struct HoldWarningTexts {
  std::string better;
  std::string yours;
  std::string keys;
};
HoldWarningTexts HoldWarning(const Session& session, const PokerHand& dealt, const HoldValue& best,
                             DiscardMask discard, double yours);

// With --warn and a hold worse than the best: shows the warning, waits for
// a key and gives it back, the message area cleared. Enter draws the hold;
// any other key is the discard entry's. Nothing when the warning is off or
// the hold is as good as the best.
std::optional<Key> WarnOfWeakerHold(Console& con, const Session& session, const PokerTable& table,
                                    const PokerHand& dealt, DiscardMask discard, int coinsBet);

}  // namespace zelvaro
