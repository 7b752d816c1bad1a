#include "blackjack/deal_card.h"

#include <array>

#include "cards/card_faces.h"

namespace zelvaro {
namespace {

// The table's cards move to the front of a fresh shuffle and the rest follow
// in its order; dealing goes on after the table's cards.
void RefillShoe(BlackjackGame& g) {
  std::array<bool, kDeckSize + 1> onTable{};
  DealOrder fresh;
  int k = 0;
  for (int p = g.round.firstPosition; p <= kDeckSize; ++p) {
    onTable[g.shoe.card[p].Number()] = true;
    fresh.card[++k] = g.shoe.card[p];
  }
  DealOrder shuffled;
  ShuffleDeal(g.con, shuffled, kDeckSize);
  g.round.firstPosition = 1;
  if (k >= kDeckSize) {  // no round holds the whole deck; never deal past it
    g.shoe = shuffled;
    g.nextCard = 1;
    return;
  }
  g.nextCard = k + 1;
  for (int p = 1; p <= kDeckSize; ++p) {
    if (!onTable[shuffled.card[p].Number()]) fresh.card[++k] = shuffled.card[p];
  }
  g.shoe = fresh;
}

}  // namespace

Card TakeCard(BlackjackGame& g) {
  if (g.nextCard > kDeckSize) RefillShoe(g);
  return g.shoe.card[g.nextCard++];
}

void DrawCard(Console& con, const Card& card, int row, int column) {
  con.SetAttribute(card.IsRed() ? kRedFace : kBlackFace);
  DrawCardFace(con, CardSize::Small, row, column, card);
}

Card DealCard(BlackjackGame& g, Owner owner, int row, int column) {
  Card card = TakeCard(g);
  AddCard(owner == Owner::Dealer ? g.round.dealer : g.round.player, card.rank);
  if (owner == Owner::Player) g.round.hand.push_back(card);
  DrawCard(g.con, card, row, column);
  return card;
}

void DealHoleCard(BlackjackGame& g) {
  g.round.holeCard = TakeCard(g);
  AddCard(g.round.dealer, g.round.holeCard.rank);
  g.con.SetAttribute(kCardBack);
  DrawCardBack(g.con, CardSize::Small, 1, 1);
}

void TurnHoleCard(BlackjackGame& g) { DrawCard(g.con, g.round.holeCard, 1, 1); }

}  // namespace zelvaro
