#pragma once
// Keno pays per coin by spots (1..10) and hits (0..spots), built once at
// start-up from the built-in data list.
#include <array>

#include "shell/data_list.h"

namespace zelvaro {

struct KenoPayTable {
  std::array<std::array<int, 11>, 11> pay{};  // [spots][hits]; row 0 pays nothing
  int Pay(int spots, int hits) const {
    if (spots < 0 || spots > 10 || hits < 0 || hits > 10) return 0;
    return pay[spots][hits];
  }
};

// Ten groups: the spot count n, then the pays for 0..n hits.
KenoPayTable LoadKenoPayTable(DataList& data);

}  // namespace zelvaro
