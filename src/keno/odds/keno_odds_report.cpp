#include "keno/odds/keno_odds_report.h"

#include <cstdio>
#include <string>

#include "keno/keno_state.h"
#include "keno/odds/keno_odds.h"
#include "shell/report_format.h"

namespace zelvaro {
void WriteKenoOddsReport(std::ostream& out, const KenoPayTable& pays) {
  out << "Video Keno: 20 of the 80 numbers are drawn; pays are per coin bet\n";
  for (int spots = 1; spots <= kMaxSpots; ++spots) {
    const double back = KenoReturn(pays, spots);
    char line[128];
    std::snprintf(line, sizeof line, "  %-9s returns %12s", CountedText(spots, "spot", "spots").c_str(),
                  PercentText(back).c_str());
    out << line << (back > 1 ? "   pays back more than it takes" : "") << '\n';
    for (int hits = spots; hits >= 0; --hits) {
      if (pays.Pay(spots, hits) == 0) continue;
      std::snprintf(line, sizeof line, "      %-8s pays %6d   %s", CountedText(hits, "hit", "hits").c_str(),
                    pays.Pay(spots, hits), OneInText(HitChance(spots, hits)).c_str());
      out << line << '\n';
    }
  }
}

}  // namespace zelvaro
