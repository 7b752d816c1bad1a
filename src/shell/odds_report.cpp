#include "shell/odds_report.h"

namespace zelvaro {

void WriteOddsReport(std::ostream& out, const Machines& machines) {
  out << "Zelvaro " << kVersionText << ": the odds of every machine, computed from its own pay table\n";
  for (const Machine& machine : machines) {
    if (!machine.odds) continue;
    out << '\n';
    machine.odds(out);
  }
}

}  // namespace zelvaro
