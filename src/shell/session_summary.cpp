#include "shell/session_summary.h"

#include <string>

#include "shell/report_format.h"

namespace zelvaro {
namespace {

std::string Counted(std::int64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

void WriteMachineLine(std::ostream& out, const char* machine, const MachineTally& t) {
  out << machine << ": " << Counted(t.rounds, "round", "rounds") << ", " << Counted(t.coinsBet, "coin", "coins")
      << " bet, " << Counted(t.coinsWon, "coin", "coins") << " won";
  if (t.coinsBet > 0) out << ", return " << PercentText(static_cast<double>(t.coinsWon) / t.coinsBet);
  out << '\n';
}

// Each machine's part writes nothing when the machine was not played, and
// tells whether it wrote.
bool WritePokerSummary(std::ostream& out, const CoachTally& tally) {
  if (tally.poker.rounds == 0) return false;
  WriteMachineLine(out, "Video Poker", tally.poker);
  const PokerHoldTally& holds = tally.pokerHolds;
  if (holds.judged == 0) return true;
  out << "  best hold in " << holds.best << " of " << Counted(holds.judged, "hand", "hands");
  if (holds.best < holds.judged) {
    out << "; the other " << Counted(holds.judged - holds.best, "hold", "holds") << " cost "
        << DecimalText(holds.coinsCost, 4) << " coins expected";
  }
  out << '\n';
  return true;
}

bool WriteKenoSummary(std::ostream& out, const CoachTally& tally) {
  if (tally.keno.rounds == 0) return false;
  WriteMachineLine(out, "Video Keno", tally.keno);
  return true;
}

bool WriteBlackjackSummary(std::ostream& out, const CoachTally& tally) {
  if (tally.blackjack.rounds == 0) return false;
  WriteMachineLine(out, "Video Blackjack", tally.blackjack);
  const BlackjackPlayTally& plays = tally.blackjackPlays;
  if (plays.judged == 0) return true;
  out << "  best play in " << plays.best << " of " << Counted(plays.judged, "decision", "decisions");
  if (plays.best < plays.judged) {
    out << "; the other " << Counted(plays.judged - plays.best, "decision", "decisions") << " cost "
        << DecimalText(plays.coinsCost, 4) << " coins expected";
  }
  out << '\n';
  return true;
}

}  // namespace

void WriteSessionSummary(std::ostream& out, const CoachTally& tally) {
  out << "Zelvaro session summary\n";
  bool played = WritePokerSummary(out, tally);
  played = WriteKenoSummary(out, tally) || played;
  played = WriteBlackjackSummary(out, tally) || played;
  if (!played) out << "No machine was played.\n";
}

}  // namespace zelvaro
