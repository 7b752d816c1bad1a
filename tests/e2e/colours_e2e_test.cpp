// The screens on terminals with fewer colours than the game's: eight
// colours, none, no blink.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/pty_session.h"

namespace zelvaro::e2e {
namespace {

constexpr const char* kMenuLine = "[F1]       Video Poker";

// xterm's default colours (its 8-colour terminfo entry, bold as bright).
constexpr std::uint32_t kXterm[16] = {
    0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000ee, 0xcd00cd, 0x00cdcd, 0xe5e5e5,
    0x7f7f7f, 0xff0000, 0x00ff00, 0xffff00, 0x5c5cff, 0xff00ff, 0x00ffff, 0xffffff,
};

double Luminance(std::uint32_t rgb) {
  auto channel = [](std::uint32_t c) {
    const double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16 & 0xff) + 0.7152 * channel(rgb >> 8 & 0xff) + 0.0722 * channel(rgb & 0xff);
}

double XtermContrast(const CellInfo& cell) {
  const double fg = Luminance(kXterm[(cell.fg & 7) + (cell.bold ? 8 : 0)]);
  const double bg = Luminance(kXterm[cell.bg & 7]);
  return (std::max(fg, bg) + 0.05) / (std::min(fg, bg) + 0.05);
}

bool ShowsAGlyph(const CellInfo& cell) { return cell.ch != 0 && cell.ch != U' '; }

// Every cell that shows a glyph, but the invisible ones (blue on blue).
void ExpectLegible(const PtySession& game, const char* screen) {
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      const CellInfo cell = game.Cell(r, c);
      if (!ShowsAGlyph(cell) || (cell.fg & 7) == cell.bg) continue;
      ASSERT_GE(XtermContrast(cell), 3.0) << screen << " " << r << "," << c << " fg " << cell.fg << " bg "
                                          << cell.bg << (cell.bold ? " bold" : "") << "\n" << game.Dump();
    }
  }
}

int NumberRow(int n) {
  int band = (n - 1) / 10;
  return band < 4 ? 2 + 2 * band : 11 + 2 * (band - 4);
}
int DigitColumn(int n) { return 5 * ((n - 1) % 10 + 1) + 1; }

// Keno with the spots 1 to 10 picked; rounds are played until `done` holds
// for the drawn board (at most a few: ten spots hit in 19 rounds of 20).
template <typename Done>
void PlayKenoUntil(PtySession& game, Done done) {
  ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
  game.Send(keys::F(2));
  ASSERT_TRUE(game.WaitForText("Do you have credits from a previous session?")) << game.Dump();
  game.Send("N");
  for (int round = 0; round < 6; ++round) {
    ASSERT_TRUE(game.WaitForTextAt(20, 23, "  How many coins (1-5) ?")) << game.Dump();
    game.Send("1");
    if (round == 0) {
      ASSERT_TRUE(game.WaitForTextAt(20, 18, "PICK YOUR SPOTS (1-10)")) << game.Dump();
      for (int n = 1; n <= 10; ++n) game.Send(std::to_string(n) + keys::kEnter);
    } else {
      ASSERT_TRUE(game.WaitForText("Keep same spots ?")) << game.Dump();
      game.Send("Y");
    }
    ASSERT_TRUE(game.WaitForTextAt(20, 30, "Play again ?", 15000ms)) << game.Dump();
    ASSERT_TRUE(game.WaitFor([&] { return game.Text(22, 39, 20).find("Spots ***") != std::string::npos; }))
        << game.Dump();
    if (done()) return;
    game.Send("Y");
  }
  FAIL() << "no round gave what the test needs\n" << game.Dump();
}

TEST(ColoursEndToEnd, WithEightColoursEveryGlyphIsLegibleKenoHitsIncluded) {
  PtyOptions options;
  options.term = "xterm";
  PtySession game(options);
  ASSERT_TRUE(game.WaitForText("Version 4.10s")) << game.Dump();
  ASSERT_NO_FATAL_FAILURE(ExpectLegible(game, "menu"));
  // A hit is yellow on red there: the brown of the 16 colours is xterm's
  // dark yellow, under a bright yellow digit.
  auto hit = [&](int n) {
    const CellInfo cell = game.Cell(NumberRow(n), DigitColumn(n));
    return cell.fg == 3 && cell.bold && cell.bg == 1;
  };
  PlayKenoUntil(game, [&] {
    for (int n = 1; n <= 10; ++n) {
      if (hit(n)) return true;
    }
    return false;
  });
  ExpectLegible(game, "keno drawn");
}

TEST(ColoursEndToEnd, WithoutColourDrawnKenoNumbersShowReversed) {
  PtyOptions options;
  options.term = "xterm-mono";
  PtySession game(options);
  PlayKenoUntil(game, [] { return true; });
  int reversed = 0;
  for (int n = 1; n <= 80; ++n) {
    const CellInfo cell = game.Cell(NumberRow(n), DigitColumn(n));
    reversed += cell.reverse;
    if (n > 10 && !cell.reverse) {
      EXPECT_TRUE(cell.bold) << n;  // undrawn: white, bold
    }
  }
  EXPECT_EQ(reversed, 20) << game.Dump();
}

// A terminal type without blink in a directory of the test's own: kitty's
// entry, whose terminfo is not everywhere, lacks blink as this one does.
class NoBlinkTerminfo {
 public:
  NoBlinkTerminfo() {
    dir_ = std::filesystem::temp_directory_path() / ("zelvaro-terminfo-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "source") << "xterm-noblink|xterm-256color without blink,\n\tblink@, use=xterm-256color,\n";
    const std::string command = "tic -o " + dir_.string() + " " + (dir_ / "source").string() + " >/dev/null 2>&1";
    made_ = std::system(command.c_str()) == 0;
  }
  ~NoBlinkTerminfo() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  bool Made() const { return made_; }
  std::string Env() const { return "TERMINFO=" + dir_.string(); }

 private:
  std::filesystem::path dir_;
  bool made_ = false;
};

TEST(ColoursEndToEnd, WithoutBlinkTheFirstMenuShowsItsBlanksAsBlanks) {
  // The loading screen's blinking clear leaves every blank cell blinking.
  NoBlinkTerminfo noBlink;
  ASSERT_TRUE(noBlink.Made());
  PtyOptions mono, colour;
  mono.term = "xterm-mono";
  colour.term = "xterm-noblink";
  colour.env = {noBlink.Env()};
  for (const PtyOptions& options : {mono, colour}) {
    SCOPED_TRACE(options.term);
    PtySession game(options);
    ASSERT_TRUE(game.WaitForText("Version 4.10s")) << game.Dump();
    ASSERT_TRUE(game.WaitForText(kMenuLine)) << game.Dump();
    int marked = 0;
    for (int r = 1; r <= 25; ++r) {
      for (int c = 1; c <= 80; ++c) {
        const CellInfo cell = game.Cell(r, c);
        if (!ShowsAGlyph(cell)) marked += cell.reverse || cell.underline;
      }
    }
    EXPECT_EQ(marked, 0) << game.Dump();
  }
}

}  // namespace
}  // namespace zelvaro::e2e
