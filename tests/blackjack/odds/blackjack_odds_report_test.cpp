// The Video Blackjack section of the odds report: the figures of the
// analysis, each line within the 80 columns of a terminal.
#include "blackjack/odds/blackjack_odds_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "blackjack/odds/table_return.h"
#include "shell/report_format.h"

namespace zelvaro {
namespace {

TEST(BlackjackOddsReport, BothReturnsAndTheAdvisorsHandFrequencies) {
  std::ostringstream out;
  const std::string takeaway = WriteBlackjackOddsReport(out);
  const std::string report = out.str();
  const TableReturn r = ComputeTableReturn(LoadAdviceTables());
  EXPECT_NE(report.find("the advisor's play (the space bar) returns  " + PercentText(1 + r.advisor) + "\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("the best play at every decision    returns  " + PercentText(1 + r.best) + "\n"),
            std::string::npos)
      << report;
  // Only the blackjacks that are paid: a matched one is a push.
  EXPECT_NE(report.find(DecimalText(1000 * r.playerBlackjacks, 2) + " blackjacks the dealer does not match"),
            std::string::npos)
      << report;
  EXPECT_NE(takeaway.find("following the advisor costs " + DecimalText(100 * (r.best - r.advisor), 4) +
                          " coins in every 100 bet"),
            std::string::npos)
      << takeaway;
  EXPECT_NE(report.find(DecimalText(1000 * r.doubles, 2) + " doubles, " + DecimalText(1000 * r.splits, 2) + " splits"),
            std::string::npos)
      << report;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

}  // namespace
}  // namespace zelvaro
