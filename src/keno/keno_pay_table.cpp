/*
 * Reads ten groups of a spot count and its pays; a count above 10 stores nothing, but its pays are
 * still read so that the next group stays in step.
 */
#include "keno/keno_pay_table.h"

namespace zelvaro {

KenoPayTable LoadKenoPayTable(DataList& data) {
  KenoPayTable table;
  for (int group = 0; group < 10; ++group) {
    int n = data.ReadNumber();
    for (int hits = 0; hits <= n; ++hits) {
      int pay = data.ReadNumber();
      if (n >= 1 && n <= 10) table.pay[n][hits] = pay;
    }
  }
  return table;
}

}  // namespace zelvaro
