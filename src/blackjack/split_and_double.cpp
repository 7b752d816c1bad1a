#include "blackjack/split_and_double.h"

#include <algorithm>
#include <string>

#include "blackjack/blackjack_coach.h"
#include "blackjack/blackjack_table.h"
#include "blackjack/deal_card.h"
#include "blackjack/settle_hand.h"
#include "blackjack/show_advice.h"
#include "cards/card_faces.h"

namespace zelvaro {
namespace {

constexpr int kSplitStep = 11;

// Where a split hand is played.
struct SplitPlace {
  int number;  // 1 or 2
  const Card& pairCard;
  int cardRow;  // its total or bust stands on this row, its loss below it
  int markerRow;
  int firstColumn;
};

void RefusePair(BlackjackGame& g) {
  WriteTableText(g.con, 5, 50, Say<std::string_view>(g.session, "THAT'S NO PAIR", "ESO NO ES UN PAR"));
  ReadPlayKey(g.con);
  g.con.SetAttribute(kBlankAttribute);
  g.con.Blank(5, 50, 16);
}

// The second hand's texts stand right of both hands' cards.
int SecondTextColumn(const BlackjackRound& r) {
  return std::max(r.splitHands[0].column + 1, r.splitHands[1].column) + 10;
}

// Hits until a stand or a bust; double down and split are no plays here.
void TakeSplitTurn(BlackjackGame& g, const SplitPlace& place, SplitHand& hand) {
  Console& con = g.con;
  while (hand.total <= 21) {
    ShowPlayPrompt(con, g.session, place.markerRow, hand.column + kSplitStep);
    Key key = ReadPlayKey(con);
    ClearPlayPrompt(con, place.markerRow, hand.column + kSplitStep);
    ClearCoachNotice(g);
    if (key == ' ') {
      ShowAdvice(g);
    } else if (key == '?') {
      ShowPlayValues(g);
    } else if (key == '*') {
      if (!CoachPlay(g, Play::Hit)) continue;
      DealCard(g, Owner::Player, place.cardRow, hand.column + kSplitStep);
      hand.column += kSplitStep;
      hand.total = g.round.player.total;
    } else if (key == keys::Enter) {
      if (!CoachPlay(g, Play::Stand)) continue;
      return;
    }
  }
}

// One card of the pair and the next card of the shoe, played to a stand or
// a bust.
void PlaySplitHand(BlackjackGame& g, const SplitPlace& place) {
  BlackjackRound& r = g.round;
  SplitHand& hand = r.splitHands[place.number - 1];
  r.handInPlay = place.number;
  r.player = OneCardHand(place.pairCard.rank);
  r.hand = {place.pairCard};
  DealCard(g, Owner::Player, place.cardRow, place.firstColumn);
  hand.total = r.player.total;
  hand.column = place.firstColumn;
  TakeSplitTurn(g, place, hand);
  int column = place.number == 1 ? hand.column + 10 : SecondTextColumn(r);
  if (hand.total > 21) {
    WriteTableText(g.con, place.cardRow, column, g.bustText);
    WriteTableText(g.con, place.cardRow + 1, column, g.loseText);
  } else {
    WriteTotal(g.con, place.cardRow, column, hand.total);
  }
}

}  // namespace

void DoubleDown(BlackjackGame& g) {
  BlackjackRound& r = g.round;
  DealCard(g, Owner::Player, 9, r.handColumn + 10);
  r.handColumn += 10;
  r.doubled = true;
  ShowPlayerTotal(g);
}

bool CanSplit(const BlackjackRound& r) { return !r.hitTaken && r.firstCard.rank == r.secondCard.rank; }

bool SplitPair(BlackjackGame& g) {
  BlackjackRound& r = g.round;
  if (!CanSplit(r)) {
    RefusePair(g);
    return false;
  }
  r.split = true;
  g.con.SetAttribute(kBlankAttribute);
  EraseCardPlace(g.con, 9, 11);
  DrawCard(g.con, r.secondCard, 12, 2);
  PlaySplitHand(g, {1, r.firstCard, 9, 12, 12});
  PlaySplitHand(g, {2, r.secondCard, 12, 17, 13});
  return true;
}

void SettleSplitRound(BlackjackGame& g) {
  const BlackjackRound& r = g.round;
  SettleHand(g, r.splitHands[0].total, 1, 10, r.splitHands[0].column + 10);
  SettleHand(g, r.splitHands[1].total, 1, 13, SecondTextColumn(r));
}

}  // namespace zelvaro
