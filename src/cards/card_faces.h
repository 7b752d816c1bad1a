#pragma once
// Card faces and backs on the text screen: large cards (13x9) for poker,
// small cards (9x7) for blackjack. Everything is clipped to the screen, so a
// card may stand partly off it.
#include <string_view>

#include "shell/console.h"
#include "shell/types.h"

namespace zelvaro {

enum class CardSize { Large, Small };

// The face attribute must be selected before: the whole face is drawn in it.
// The joker's face is a framed panel with its name, as a court card's.
void DrawCardFace(Console& con, CardSize size, int top, int left, const Card& card);
// A wild card's word on the bottom row of a large face drawn before, in the
// attribute selected.
void MarkWildFace(Console& con, int top, int left, std::string_view word);
// The back attribute must be selected before.
void DrawCardBack(Console& con, CardSize size, int top, int left);
void BlankCard(Console& con, CardSize size, int top, int left);
// Small cards only: 10 columns by 8 rows from one column left of the card.
void EraseCardPlace(Console& con, int top, int left);

// Red or black on light grey faces; red on brown backs.
inline constexpr TextAttribute kRedFace = 0x74, kBlackFace = 0x70, kCardBack = 0x64;

}  // namespace zelvaro
