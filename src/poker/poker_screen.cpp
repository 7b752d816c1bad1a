/*
 * Draws the card places, faces and title of the poker machine. Each function sets the console's
 * attribute for what it prints and does not put the old one back, so a caller that needs its own
 * colour sets it again afterwards.
 */
#include "poker/poker_screen.h"

#include "cards/card_faces.h"
#include "poker/family_hands.h"

namespace zelvaro {
namespace {

// A monochrome display has no red: the card row and every face show in
// black on grey.
constexpr TextAttribute kMonochromeCard = 0x70;

TextAttribute FaceAttribute(const Session& session, const Card& card) {
  if (session.monochromeDisplay) return kMonochromeCard;
  return card.IsRed() ? kRedFace : kBlackFace;
}

}  // namespace

// Position 1 has its label at column 10 over a card that starts at column 5; position 5 has them
// at 70 and 65.
void WriteLabel(Console& con, int position, TextAttribute attribute) {
  con.SetAttribute(attribute);
  con.SetCursor(kLabelRow, LabelColumn(position));
  con.PrintNumber(position);
}

void DrawCardRow(Console& con, const Session& session) {
  for (int p = 1; p <= kHandSize; ++p) WriteLabel(con, p, kLabelAttribute);
  con.SetAttribute(session.monochromeDisplay ? kMonochromeCard : kCardBack);
  for (int p = 1; p <= kHandSize; ++p) DrawCardBack(con, CardSize::Large, kCardTop, CardLeft(p));
}

void DrawFaceAt(Console& con, const Session& session, const DealOrder& deal, int position, PokerFamily family) {
  const Card& card = deal.card[position];
  con.SetAttribute(FaceAttribute(session, card));
  DrawCardFace(con, CardSize::Large, kCardTop, CardLeft(position), card);
  if (IsWild(family, card.rank)) {
    MarkWildFace(con, kCardTop, CardLeft(position), Say<std::string_view>(session, "WILD", "COMODIN"));
  }
}

void ShowGameName(Console& con, const PokerGame& game) {
  // Compares pay tables only: jacks-9-6 differs from the classic preset just in its full-bet
  // royal, 800 against 600, and that is enough to show its name.
  if (game.table == kPokerPresets[0].table) return;
  con.SetAttribute(kTitleAttribute);
  con.Blank(kGameNameRow, 1, kColumns);
  con.PrintCentred(kGameNameRow, 40, game.name);
}

}  // namespace zelvaro
