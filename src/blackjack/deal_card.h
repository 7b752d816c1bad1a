#pragma once
// Dealing from the shoe: a card at NextCard into the dealer's hand or the
// player's hand in play, its total kept up, its face drawn.
#include "blackjack/blackjack_state.h"

namespace zelvaro {

enum class Owner { Dealer, Player };

// Every card of the shoe's decks in a new order.
void ShuffleShoe(Console& con, BlackjackShoe& shoe);

// The card at NextCard. A round that has used up the shoe gets a new one:
// the cards not on the table, shuffled, so no card is dealt twice.
Card TakeCard(BlackjackGame& game);

// A face in its suit colour, small size.
void DrawCard(Console& con, const Card& card, int row, int column);

Card DealCard(BlackjackGame& game, Owner owner, int row, int column);
// The dealer's face-down card: its value counts at once, its back is shown.
void DealHoleCard(BlackjackGame& game);
void TurnHoleCard(BlackjackGame& game);

}  // namespace zelvaro
