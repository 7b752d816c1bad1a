#pragma once
// The screen as text in the page: the cells handed to the page's script,
// which turns the rows that changed into styled text.
#include <array>
#include <cstdint>

#include "shell/ports.h"
#include "shell/session.h"

namespace zelvaro {

// The Unicode glyph a cell shows, as the terminal edition maps it: the
// no-break space of code 255 is a plain blank.
char16_t PageGlyph(std::uint8_t ch);

// What the page is told of the game's next wait, besides the screen.
inline constexpr int kWaitsForMenu = 1;  // the main menu's choice
inline constexpr int kWaitsForLine = 2;  // a typed line (a name, a number)
inline constexpr int kWaitsInSpanish = 4;  // the session speaks Spanish

class PageDisplay final : public Display {
 public:
  // The balance shown is the running session's.
  explicit PageDisplay(Session*& session) : session_(session) {}

  void Present(const Screen& screen, const ScreenState& state) override;
  bool IsMonochrome() override { return false; }
  // Whether the screen last shown was the main menu's wait for its key.
  bool AtMenu() const { return atMenu_; }
  void Bell() override;

 private:
  std::array<std::uint16_t, kRows * kColumns> glyphs_{};
  std::array<std::uint8_t, kRows * kColumns> attributes_{};
  Session*& session_;
  bool atMenu_ = false;
};

}  // namespace zelvaro
