#pragma once
// The screen as text in the page: the cells handed to the page's script,
// which turns the rows that changed into styled text.
#include <array>
#include <cstdint>

#include "shell/ports.h"

namespace zelvaro {

// The Unicode glyph a cell shows, as the terminal edition maps it: the
// no-break space of code 255 is a plain blank.
char16_t PageGlyph(std::uint8_t ch);

class PageDisplay final : public Display {
 public:
  void Present(const Screen& screen, const ScreenState& state) override;
  bool IsMonochrome() override { return false; }
  void Bell() override;

 private:
  std::array<std::uint16_t, kRows * kColumns> glyphs_{};
  std::array<std::uint8_t, kRows * kColumns> attributes_{};
};

}  // namespace zelvaro
