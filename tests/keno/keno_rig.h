#pragma once
// The scripted console with the built-in keno pays, for whole keno visits.
#include <string>
#include <vector>

#include "keno/keno_pay_table.h"
#include "keno/play_keno.h"
#include "support/test_rig.h"

namespace zelvaro::testing {

struct KenoRig : TestRig {
  KenoPayTable pays = LoadKenoPayTable();
  // True when the visit ended by leaving the game; false when the script ran
  // out first, which leaves the screen as it was at that wait.
  bool Visit() {
    try {
      PlayKeno(con, session, pays);
      return true;
    } catch (const ScriptExhausted&) {
      return false;
    }
  }
  // Keys as one text, each character a plain key.
  void Keys(const std::string& text) { keys.Type(text); }
};

}  // namespace zelvaro::testing
