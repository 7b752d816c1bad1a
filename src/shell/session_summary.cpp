#include "shell/session_summary.h"

#include "shell/report_format.h"

namespace zelvaro {
namespace {

void WriteMachineLine(std::ostream& out, std::string_view machine, const MachineTally& t) {
  out << machine << ": " << CountedText(t.rounds, "round", "rounds") << ", " << CountedText(t.coinsBet, "coin", "coins")
      << " bet, " << CountedText(t.coinsWon, "coin", "coins") << " won";
  if (t.coinsBet > 0) out << ", return " << PercentText(static_cast<double>(t.coinsWon) / t.coinsBet);
  out << '\n';
}

}  // namespace

void WriteDecisionLine(std::ostream& out, const DecisionTally& tally, const DecisionWords& words) {
  if (tally.judged == 0) return;
  out << "  " << words.bestIn << " " << tally.best << " of " << CountedText(tally.judged, words.one, words.many);
  if (tally.best < tally.judged) {
    out << "; the other " << CountedText(tally.judged - tally.best, words.otherOne, words.otherMany) << " cost "
        << DecimalText(tally.coinsCost, 4) << " coins expected";
  }
  out << '\n';
}

void WriteSessionSummary(std::ostream& out, const Machines& machines, const Session& session) {
  out << "Zelvaro session summary\n";
  bool played = false;
  for (const Machine& machine : machines) {
    const MachineTally* tally = session.coach.FindTally(machine.id);
    if (tally == nullptr || tally->rounds == 0) continue;
    WriteMachineLine(out, machine.name, *tally);
    if (machine.summary) machine.summary(out, *tally, session.language);
    played = true;
  }
  if (!played) out << "No machine was played.\n";
}

}  // namespace zelvaro
