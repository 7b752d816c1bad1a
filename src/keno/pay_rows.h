#pragma once
// The pay box rows for the spots and coins of the round.
#include "keno/keno_pay_table.h"
#include "shell/console.h"

namespace zelvaro {

// The highest paying hit count in row 3, each lower one a row further down,
// down to the first hit count that pays nothing.
void ShowPayRows(Console& con, const KenoPayTable& pays, int spots, int coins);

}  // namespace zelvaro
