#pragma once
// The keno section of the odds report: for each spot count, the return and
// the chance of every pay, from the machine's own pay table.
#include <ostream>
#include <string>

#include "keno/keno_pay_table.h"

namespace zelvaro {

// Gives back the take-away: which number of spots returns most.
std::string WriteKenoOddsReport(std::ostream& out, const KenoPayTable& pays);

}  // namespace zelvaro
