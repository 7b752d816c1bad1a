#include "blackjack/deal_card.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cards/card_faces.h"

namespace zelvaro {
namespace {

// The table's cards move to the front of a fresh shuffle and the rest follow
// in its order; dealing goes on after the table's cards.
void RefillShoe(BlackjackGame& g) {
  const int size = g.shoe.Size();
  std::array<int, kDeckSize + 1> onTable{};  // by card number, of the shoe's decks
  BlackjackShoe fresh;
  fresh.card.resize(size + 1);
  int k = 0;
  for (int p = g.round.firstPosition; p <= size; ++p) {
    ++onTable[g.shoe.card[p].Number()];
    fresh.card[++k] = g.shoe.card[p];
  }
  BlackjackShoe shuffled = g.shoe;
  ShuffleShoe(g.con, shuffled);
  g.round.firstPosition = 1;
  if (k >= size) {  // no round holds the whole shoe; never deal past it
    g.shoe = shuffled;
    g.nextCard = 1;
    return;
  }
  g.nextCard = k + 1;
  for (int p = 1; p <= size; ++p) {
    int& left = onTable[shuffled.card[p].Number()];
    if (left > 0) {
      --left;
    } else {
      fresh.card[++k] = shuffled.card[p];
    }
  }
  g.shoe = fresh;
}

}  // namespace

void ShuffleShoe(Console& con, BlackjackShoe& shoe) {
  const int size = shoe.Size();
  if (size == kDeckSize) {  // one deck, shuffled as the classic machine does
    DealOrder deck;
    ShuffleDeal(con, deck, kDeckSize);
    std::copy(deck.card.begin(), deck.card.end(), shoe.card.begin());
    return;
  }
  con.Reseed();
  std::vector<int> cards(size + 1);
  for (int i = 1; i <= size; ++i) cards[i] = (i - 1) % kDeckSize + 1;
  int n = size;
  for (int k = 1; k <= size; ++k) {
    const int p = con.Random(n);
    shoe.card[k] = Card::FromNumber(cards[p]);
    cards[p] = cards[n];
    --n;
  }
}

Card TakeCard(BlackjackGame& g) {
  if (g.nextCard > g.shoe.Size()) RefillShoe(g);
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
