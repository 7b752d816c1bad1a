/*
 * Compares the player's chosen hold with the best one for the same deal and, when the loss is big
 * enough, shows both in the message area and waits for one key. The checks run first, so a hold
 * that passes them leaves the screen untouched and reads no key.
 */
#include "poker/hold_warning.h"

#include "poker/poker_coach.h"
#include "poker/poker_screen.h"
#include "shell/credits_dialogues.h"
#include "shell/report_format.h"
#include "odds/tie_rule.h"

namespace zelvaro {
namespace {

// The middle of 17 to 66 is 41.5, taken up to 42.
constexpr int kMessageCentre = 42;  // of columns 17 to 66
constexpr TextAttribute kWarningAttribute = 0x1e;
// Holds whose values differ by less are as good as each other, as the
// verdict after the draw judges them.

}  // namespace

HoldWarningTexts HoldWarning(const Session& s, const PokerHand& dealt, const HoldValue& best, DiscardMask discard,
                             double yours) {
  // Both lines name the cards kept, though each hold is passed as its discard mask.
  const std::string keep = Say<std::string>(s, "keep ", "mantener ");
  return {Say<std::string>(s, "Better: ", "Mejor: ") + keep + KeptCardsText(s, dealt, best.discard) + ", " +
              DecimalText(best.expectedPerCoin, 4),
          Say<std::string>(s, "Yours: ", "Suya: ") + keep + KeptCardsText(s, dealt, discard) + ", " +
              DecimalText(yours, 4),
          Say<std::string>(s, "[Enter] draw yours, other keys change it", "[Enter] juega la suya, otra tecla la cambia")};
}

std::optional<Key> WarnOfWeakerHold(Console& con, const Session& session, const PokerTable& table,
                                    const PokerHand& dealt, DiscardMask discard, int coinsBet) {
  if (!session.coach.warn) return std::nullopt;
  const HoldAnalysis analysis(table, coinsBet);
  // Indexed by discard mask, so values[discard] is the player's own hold, on the same per-coin
  // scale as the best.
  const auto values = analysis.Values(dealt);
  const HoldValue best = analysis.Best(dealt);
  // Exact ties are no error; minor ones pass unwarned.
  if (!WorseThan(values[discard], best.expectedPerCoin)) return std::nullopt;
  if (!session.coach.Major(best.expectedPerCoin - values[discard])) return std::nullopt;
  const HoldWarningTexts texts = HoldWarning(session, dealt, best, discard, values[discard]);
  const TextAttribute saved = con.Attribute();
  ClearMessageArea(con, session);
  con.SetAttribute(kWarningAttribute);
  con.PrintCentred(14, kMessageCentre, texts.better);
  con.PrintCentred(15, kMessageCentre, texts.yours);
  con.SetAttribute(kBoxAttribute);
  con.PrintCentred(16, kMessageCentre, texts.keys);
  con.SetAttribute(saved);
  // The key goes back in upper case and is not acted on here; the caller must tell Enter from the
  // rest.
  const Key answer = UpperCase(con.WaitKey());
  ClearMessageArea(con, session);
  con.SetAttribute(saved);
  return answer;
}

}  // namespace zelvaro
