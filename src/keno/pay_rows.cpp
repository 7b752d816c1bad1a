/*
 * Fills the pay box for the round: hit counts right-aligned in columns 62 to 64, and the pays,
 * multiplied by the coins bet, right-aligned to end at column 73.
 */
#include "keno/pay_rows.h"

#include <cstdint>
#include <string>

#include "keno/keno_screen.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

// The pay column holds five digits: a larger pay reads as its limit.
constexpr std::int64_t kPayShownLimit = 50000;

std::string PayText(std::int64_t pay) { return pay > kPayShownLimit ? "50000" : NumberText(pay); }

}  // namespace

void ShowPayRows(Console& con, const KenoPayTable& pays, int spots, int coins) {
  con.SetAttribute(kKenoBoxAttribute);
  for (int hits = spots; hits >= 1; --hits) {
    int pay = pays.Pay(spots, hits);
    // Ten spots pay from 10 hits down to 5 and just fill rows 3 to 8; a longer paying run would
    // write over the box's bottom edge in row 9.
    if (pay == 0) break;
    int row = spots + 3 - hits;
    std::string hitsText = NumberText(hits);
    con.SetCursor(row, 62);
    con.PrintText(std::string(3 - hitsText.size(), ' ') + hitsText);
    std::string payText = PayText(std::int64_t{coins} * pay);
    con.SetCursor(row, 74 - static_cast<int>(payText.size()));
    con.PrintText(payText);
  }
}

}  // namespace zelvaro
