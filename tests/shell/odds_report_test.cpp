// The odds report's frame: the machines' sections in the menu's order, then
// their take-aways, broken to fit a terminal.
#include "shell/odds_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "shell/report_format.h"

namespace zelvaro {
namespace {

TEST(OddsReport, SectionsInOrderThenTheTakeAwaysWithinTheWidth) {
  auto section = [](std::string name, std::string takeaway) {
    return [name, takeaway](std::ostream& out) {
      out << name << " section\n";
      return takeaway;
    };
  };
  // Chart has no section callback and must leave no trace, not even a blank line. B writes a
  // section but returns an empty take-away, so it gets no line under "In short:".
  const Machines machines = {
      {"a", "A", {}, {}, section("A", "A: " + std::string(60, 'x') + " returns 99.0906 % and so on.")},
      {"chart", "Chart", {}, {}, {}},
      {"b", "B", {}, {}, section("B", "")},
      {"c", "C", {}, {}, section("C", "C: short.")},
  };
  std::ostringstream out;
  WriteOddsReport(out, machines);
  const std::string x60(60, 'x');
  // The indent, "A: ", sixty x and " returns" make 73 columns. The figure with its unit would
  // bring that to 83, so both move down together.
  EXPECT_EQ(out.str(), std::string("Zelvaro ") + kVersionText +
                           ": the odds of every machine, computed from its own pay table\n"
                           "\nA section\n\nB section\n\nC section\n"
                           "\nIn short:\n"
                           "  A: " + x60 + " returns\n"
                           "    99.0906 % and so on.\n"
                           "  C: short.\n");
}

TEST(OddsReport, LinesBreakAtBlanksAndNeverBeforeAUnit) {
  struct Case {
    std::string line;
    std::size_t width;
    std::string written;
  };
  // A line may fill its width exactly: "  one two" is 9 long and stays whole at 9. A continuation
  // takes the line's own indent plus two, and a word longer than the width is written uncut.
  const Case cases[] = {
      {"  one two three", 9, "  one two\n    three\n"},
      {"one two", 80, "one two\n"},
      {"ab 98.3735 %, cd", 9, "ab\n  98.3735 %,\n  cd\n"},    // a figure is longer than the width: alone
      {"abcdefghij k", 5, "abcdefghij\n  k\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    WriteWrapped(out, c.line, c.width);
    EXPECT_EQ(out.str(), c.written) << c.line;
  }
}

}  // namespace
}  // namespace zelvaro
