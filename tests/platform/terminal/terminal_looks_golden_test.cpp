// Whole screens as terminals with fewer means show them, pinned in
// tests/golden/NAME.looks: the first menu where the terminal cannot blink
// (in colour and without), and the menu and a keno draw with eight colours.
// Each file holds the glyphs, then a hex digit per cell for the curses
// foreground and background ('-': the terminal's own), then one for the
// attributes (1 bold, 2 reverse, 4 underline, 8 blink).
// ZELVARO_UPDATE_GOLDEN=1 writes them, after a look at the screens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/terminal/cell_renderer.h"
#include "shell/cp437.h"
#include "support/test_rig.h"
#include "zelvaro.h"

namespace zelvaro {
namespace {

std::string LooksText(const Screen& screen, ColourMode mode, BlinkAs blinkAs) {
  const char* hex = "0123456789abcdef";
  std::ostringstream blocks[4];
  const char* names[4] = {"text", "foreground", "background", "attributes"};
  for (int r = 1; r <= kRows; ++r) {
    std::string line[4];
    for (int c = 1; c <= kColumns; ++c) {
      const CellLook look = LookOf(screen.at(r, c).ch, screen.at(r, c).attr, mode, true, blinkAs);
      AppendUtf8(line[0], look.glyph);
      line[1] += look.fg < 0 ? '-' : hex[look.fg];
      line[2] += look.bg < 0 ? '-' : hex[look.bg];
      line[3] += hex[look.bold | look.reverse << 1 | look.underline << 2 | look.blink << 3];
    }
    for (int b = 0; b < 4; ++b) blocks[b] << (r < 10 ? " " : "") << r << "|" << line[b] << "|\n";
  }
  std::string text;
  for (int b = 0; b < 4; ++b) text += std::string(names[b]) + "\n" + blocks[b].str();
  return text;
}

// The rows that differ, wanted over actual.
std::string RowsThatDiffer(const std::string& actual, const std::string& expected) {
  std::istringstream a(actual), e(expected);
  std::string la, le, out;
  while (std::getline(e, le)) {
    if (!std::getline(a, la)) la.clear();
    if (la != le) out += "wanted " + le + "\nactual " + la + "\n";
  }
  return out;
}

::testing::AssertionResult MatchesLooks(const std::string& name, const std::string& actual) {
  const std::string path = std::string(ZELVARO_GOLDEN_DIR) + "/" + name + ".looks";
  const char* update = std::getenv("ZELVARO_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return ::testing::AssertionSuccess();
  }
  std::ifstream in(path, std::ios::binary);
  const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (expected.empty()) return ::testing::AssertionFailure() << path << " is missing";
  if (expected == actual) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name << ":\n" << RowsThatDiffer(actual, expected);
}

// The game on the scripted console, from start-up, until it waits for a key
// the script does not have.
Screen ScreenAfter(int menuKey, const std::string& typed, const std::vector<int>& draw = {}) {
  testing::TestRig rig;
  if (menuKey != 0) rig.keys.Press(FunctionKey(menuKey));
  rig.keys.Type(typed);
  if (!draw.empty()) rig.random.StackDraw(draw);
  EXPECT_THROW(RunZelvaro(rig.con, rig.session), testing::ScriptExhausted);
  return rig.display.shown;
}

TEST(TerminalLooks, TheFirstMenuWithoutBlinkAndScreensWithEightColours) {
  const Screen firstMenu = ScreenAfter(0, "");
  const Screen kenoDrawn =
      ScreenAfter(2, "N33\r17\r5\r60\r*", {3, 17, 22, 41, 45, 50, 58, 60, 61, 66, 70, 71, 72, 74, 75, 77, 78, 79, 80, 12});
  EXPECT_TRUE(MatchesLooks("menu_no_blink_colour", LooksText(firstMenu, ColourMode::Sixteen, BlinkAs::Reverse)));
  EXPECT_TRUE(MatchesLooks("menu_no_blink_monochrome", LooksText(firstMenu, ColourMode::Monochrome, BlinkAs::Reverse)));
  EXPECT_TRUE(MatchesLooks("menu_eight_colours", LooksText(firstMenu, ColourMode::Eight, BlinkAs::Blink)));
  EXPECT_TRUE(MatchesLooks("keno_drawn_eight_colours", LooksText(kenoDrawn, ColourMode::Eight, BlinkAs::Blink)));
  EXPECT_TRUE(MatchesLooks("keno_drawn_monochrome", LooksText(kenoDrawn, ColourMode::Monochrome, BlinkAs::Reverse)));
}

}  // namespace
}  // namespace zelvaro
