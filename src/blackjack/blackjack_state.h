#pragma once
// What Video Blackjack keeps: the shoe and the result texts for a visit, the
// hands and stakes for one round.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "blackjack/advice_tables.h"
#include "blackjack/blackjack_rules.h"
#include "blackjack/odds/basic_chart.h"
#include "blackjack/odds/best_play.h"
#include "blackjack/hand_total.h"
#include "cards/card.h"
#include "shell/console.h"
#include "shell/saved_cells.h"
#include "shell/session.h"

namespace zelvaro {

// One hand of a split: its total, and the column of its latest card.
struct SplitHand {
  int total = 0;
  int column = 0;
};

// A hand of a split by a table's rules.
struct RulesHand {
  std::vector<Card> cards;
  HandTotal total;
  bool doubled = false;
  int slot = 0;  // 0..3, left to right
};

struct BlackjackRound {
  int coinsBet = 0;
  HandTotal dealer;
  HandTotal player;  // the hand in play; in a split round, the split hand in play
  Card holeCard;
  Card upCard;
  Card firstCard;   // the player's first two cards, for the pair
  Card secondCard;  // test and the two-card advice
  int handColumn = 0;          // left column of the player's latest card
  int dealerColumn = 0;        // left column of the dealer's latest card
  bool playerBlackjack = false;
  bool doubled = false;
  bool hitTaken = false;
  // Split round.
  bool split = false;
  int handInPlay = 0;  // 1 or 2 while a split hand is played
  std::array<SplitHand, 2> splitHands{};
  std::vector<RulesHand> rulesHands;  // the split hands, by rules but classic
  // By rules but classic.
  bool dealerBlackjack = false;  // two cards of 21, checked or not
  bool surrendered = false;
  int insurance = 0;  // coins staked on the dealer's blackjack
  // Shoe position of the round's first card: the cards from there on are on
  // the table.
  int firstPosition = 1;
  std::vector<Card> hand;  // the cards of the hand in play, as dealt (the record's)
};

// The shoe's cards in dealing order from position 1: one deck or several.
struct BlackjackShoe {
  std::vector<Card> card = std::vector<Card>(kDeckSize + 1);
  int Size() const { return static_cast<int>(card.size()) - 1; }
};

struct BlackjackGame {
  Console& con;
  Session& session;
  const AdviceTables& advice;  // the classic machine's advisor
  const BlackjackRules& rules;
  // The rules' basic strategy; none for the classic machine, whose
  // advisor is its own tables.
  const BasicChart* chart = nullptr;
  BlackjackShoe shoe;
  int nextCard = 1;
  std::string winText, loseText, pushText, bustText;
  BlackjackRound round;
  // What the coach's notice or list covers while it shows.
  SavedCells coachCells;
  // A play the warning held back; the same key again, next, makes it.
  std::optional<Play> warnedPlay;
  std::optional<Play> confirmablePlay;
};

}  // namespace zelvaro
