/*
 * Writes a heading, then each machine's odds section in list order. The sentences the sections
 * return are held back, to be wrapped together at the end.
 */
#include "shell/odds_report.h"

#include <string>
#include <vector>

#include "shell/report_format.h"

namespace zelvaro {

void WriteOddsReport(std::ostream& out, const Machines& machines) {
  out << "Zelvaro " << kVersionText << ": the odds of every machine, computed from its own pay table\n";
  std::vector<std::string> takeaways;
  for (const Machine& machine : machines) {
    // Calling an empty std::function would throw.
    if (!machine.odds) continue;
    out << '\n';
    takeaways.push_back(machine.odds(out));
  }
  out << "\nIn short:\n";
  for (const std::string& takeaway : takeaways) {
    if (!takeaway.empty()) WriteWrapped(out, "  " + takeaway, kReportWidth);
  }
}

}  // namespace zelvaro
