#include "blackjack/split_and_double.h"

#include <algorithm>
#include <string>

#include "blackjack/blackjack_table.h"
#include "blackjack/deal_card.h"
#include "blackjack/show_advice.h"
#include "cards/card_faces.h"

namespace zelvaro {
namespace {

constexpr int kSplitStep = 11;

struct SplitHand {
  int cardRow;
  int markerRow;
  int& column;  // of the hand's latest card
  int& total;
};

void RefusePair(BlackjackGame& g) {
  WriteTableText(g.con, 5, 50, Say<std::string_view>(g.session, "THAT'S NO PAIR", "ESO NO ES UN PAR"));
  ReadPlayKey(g.con);
  g.con.SetAttribute(0x11);
  g.con.Blank(5, 50, 16);
}

// The second hand's texts stand right of both hands' cards.
int SecondTextColumn(const BlackjackRound& r) { return std::max(r.c1 + 1, r.c2) + 10; }

void PlaySplitHand(BlackjackGame& g, SplitHand hand) {
  Console& con = g.con;
  BlackjackRound& r = g.round;
  for (;;) {
    if (hand.total > 21) break;
    ShowPlayPrompt(con, g.session, hand.markerRow, hand.column + kSplitStep);
    Key key = ReadPlayKey(con);
    ClearPlayPrompt(con, hand.markerRow, hand.column + kSplitStep);
    if (key == " ") {
      ShowAdvice(g);
    } else if (key == "*") {
      DealCard(g, Owner::Player, hand.cardRow, hand.column + kSplitStep);
      hand.column += kSplitStep;
      hand.total = r.player.total;
    } else if (key == "\r") {
      break;
    }
  }
  bool first = r.handInPlay == 1;
  int row = first ? 9 : 12;
  int column = first ? r.c1 + 10 : SecondTextColumn(r);
  if (hand.total > 21) {
    WriteTableText(con, row, column, g.bustText);
    WriteTableText(con, row + 1, column, g.loseText);
  } else {
    WriteTotal(con, row, column, hand.total);
  }
}

void SettleSplitHand(BlackjackGame& g, int total, int row, int column) {
  BlackjackRound& r = g.round;
  const int dealer = r.dealer.total;
  const std::string* text = &g.pushText;
  if (total <= 21 && (total > dealer || dealer > 21)) {
    PayTones(g.con, r.coinsBet);
    g.session.credits = AddCredits(g.session.credits, r.coinsBet);
    text = &g.winText;
  } else if (total > 21 || total < dealer) {
    g.session.credits = AddCredits(g.session.credits, -r.coinsBet);
    text = &g.loseText;
  }
  WriteTableText(g.con, row, column, *text);
}

}  // namespace

void DoubleDown(BlackjackGame& g) {
  BlackjackRound& r = g.round;
  DealCard(g, Owner::Player, 9, r.handColumn + 10);
  r.handColumn += 10;
  r.doubled = true;
  ShowPlayerTotal(g);
}

bool SplitPair(BlackjackGame& g) {
  BlackjackRound& r = g.round;
  // Only the two cards as dealt can be split.
  if (r.hitTaken || r.firstCard.rankText != r.secondCard.rankText) {
    RefusePair(g);
    return false;
  }
  r.split = true;
  r.splitAces = r.firstCard.rank == 1;
  g.con.SetAttribute(0x11);
  EraseCardPlace(g.con, 9, 11);
  DrawCard(g.con, r.secondCard, 12, 2);

  r.handInPlay = 1;
  r.player = OneCardHand(r.firstCard.rank);
  DealCard(g, Owner::Player, 9, 12);
  r.hand1Total = r.player.total;
  r.c1 = 12;
  PlaySplitHand(g, {9, 12, r.c1, r.hand1Total});

  r.handInPlay = 2;
  r.player = OneCardHand(r.secondCard.rank);
  DealCard(g, Owner::Player, 12, 13);
  r.hand2Total = r.player.total;
  r.c2 = 13;
  PlaySplitHand(g, {12, 17, r.c2, r.hand2Total});
  return true;
}

void SettleSplitRound(BlackjackGame& g) {
  const BlackjackRound& r = g.round;
  SettleSplitHand(g, r.hand1Total, 10, r.c1 + 10);
  SettleSplitHand(g, r.hand2Total, 13, SecondTextColumn(r));
}

}  // namespace zelvaro
