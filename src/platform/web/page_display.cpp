/*
 * Copies the screen's cells row by row into two parallel arrays, one of glyphs and one of
 * attributes, and passes them to the page in one call with the cursor, the border and the balance.
 */
#include "platform/web/page_display.h"

#include "shell/cp437.h"
#include "platform/web/page_bridge.h"

namespace zelvaro {

char16_t PageGlyph(std::uint8_t ch) {
  const char32_t glyph = Cp437Glyph(ch);
  // Every code-page-437 glyph lies in the Basic Multilingual Plane.
  return glyph == 0xA0 ? u' ' : static_cast<char16_t>(glyph);
}

void PageDisplay::Present(const Screen& screen, const ScreenState& state) {
  std::size_t i = 0;
  for (const auto& row : screen.cells) {
    for (const Cell& cell : row) {
      glyphs_[i] = PageGlyph(cell.ch);
      attributes_[i] = cell.attr;
      ++i;
    }
  }
  atMenu_ = state.menuWaits;
  // The bits combine: a menu wait in Spanish sends 1 | 4 = 5. While session_ is null the language
  // bit stays off.
  const int waits = (state.menuWaits ? kWaitsForMenu : 0) | (state.lineWaits ? kWaitsForLine : 0) |
                    (session_ != nullptr && session_->language == kSpanish ? kWaitsInSpanish : 0);
  zv_present(glyphs_.data(), attributes_.data(), state.cursorRow, state.cursorColumn, state.cursorShown ? 1 : 0,
             state.border, waits, session_ != nullptr ? session_->credits : 0);
}

void PageDisplay::Bell() { zv_bell(); }

}  // namespace zelvaro
