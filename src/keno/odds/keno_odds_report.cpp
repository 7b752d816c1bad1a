/*
 * Writes the return of each spot count and, below it, the paying hit counts from the highest down,
 * then gives back a sentence on the two best. The loop that prints also ranks, keeping only the
 * two spot counts and working out their returns again when needed.
 */
#include "keno/odds/keno_odds_report.h"

#include <cstdio>
#include <string>

#include "keno/keno_state.h"
#include "keno/odds/keno_odds.h"
#include "shell/report_format.h"

namespace zelvaro {
std::string WriteKenoOddsReport(std::ostream& out, const KenoPayTable& pays) {
  // A second of 0 means none yet. Two spots, at about 0.90, overtake one spot at 0.75, which then
  // becomes second; on a tie the lower count stays ahead.
  int best = 1, second = 0;
  out << "Video Keno: 20 of the 80 numbers are drawn; pays are per coin bet\n";
  for (int spots = 1; spots <= kMaxSpots; ++spots) {
    const double back = KenoReturn(pays, spots);
    if (back > KenoReturn(pays, best)) {
      second = best;
      best = spots;
    } else if (spots != best && (second == 0 || back > KenoReturn(pays, second))) {
      second = spots;
    }
    char line[128];
    std::snprintf(line, sizeof line, "  %-9s returns %12s", CountedText(spots, "spot", "spots").c_str(),
                  PercentText(back).c_str());
    out << line << (back > 1 ? "   pays back more than it takes" : "") << '\n';
    for (int hits = spots; hits >= 0; --hits) {
      // Skips a zero instead of stopping, so a pay below a gap is still listed.
      if (pays.Pay(spots, hits) == 0) continue;
      std::snprintf(line, sizeof line, "      %-8s pays %6d   %s", CountedText(hits, "hit", "hits").c_str(),
                    pays.Pay(spots, hits), OneInText(HitChance(spots, hits)).c_str());
      out << line << '\n';
    }
  }
  const double most = KenoReturn(pays, best);
  return "Video Keno: " + CountedText(best, "spot", "spots") + " return the most, " + PercentText(most) +
         (most > 1 ? ", more than they take" : "") + "; the next best, " + CountedText(second, "spot", "spots") +
         ", returns " + PercentText(KenoReturn(pays, second)) + ".";
}

}  // namespace zelvaro
