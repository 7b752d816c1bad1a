#pragma once
// The odds report of --odds: every machine's return and the odds of its
// pays, computed now from the tables the machines pay from. Beside the
// program's assembly, since it knows every machine.
#include <ostream>

namespace zelvaro {

void WriteOddsReport(std::ostream& out);

}  // namespace zelvaro
