// The poker machine: its screen, the coins question and the order of a
// round, from the bet to the pay-out.
#include "poker/play_poker.h"

#include <string>
#include <string_view>

#include "poker/count_payout.h"
#include "poker/discard_entry.h"
#include "poker/pay_table.h"
#include "poker/poker_coach.h"
#include "poker/poker_drill.h"
#include "poker/poker_machine.h"
#include "poker/poker_screen.h"
#include "poker/value_hand.h"
#include "record/record_keeper.h"
#include "shell/cp437.h"
#include "shell/credits_box.h"
#include "shell/credits_dialogues.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

// An 11 by 4 frame with its label on the first inner row.
void DrawBox(Console& con, int left, int labelColumn, std::string_view label) {
  con.SetAttribute(kBoxAttribute);
  con.SetCursor(14, left);
  con.PrintText(Cp437("┌─────────┐"));
  for (int row = 15; row <= 16; ++row) {
    con.SetCursor(row, left);
    con.PrintText(Cp437("│         │"));
  }
  con.SetCursor(17, left);
  con.PrintText(Cp437("└─────────┘"));
  con.SetCursor(15, labelColumn);
  con.PrintText(label);
}

void DrawMachine(Console& con, const Session& session) {
  DrawCardRow(con, session);
  DrawBox(con, 5, 7, Say<std::string_view>(session, " COINS", "MONEDAS"));
  DrawBox(con, 67, 68, Say<std::string_view>(session, " CREDITS", "CREDITOS"));
  con.SetAttribute(kTitleAttribute);
  con.SetCursor(25, 29);  // no line end: row 25 never scrolls
  con.PrintText(Say<std::string_view>(session, "The Video POKER Machine", "El Video POKER Machine"));
}

// The bet, 1..5, into coinsBet; Esc leaves. Keys typed ahead are taken as
// they come.
Visit AskCoins(Console& con, const Session& session, int& coinsBet) {
  con.SetAttribute(kTextAttribute);
  con.SetCursor(14, 30);
  con.PrintText(Cp437(Say<std::string>(session, " How many coins ? (1-5)", "¿Cuantas monedos? (1-5)")));
  con.SetCursor(16, 30);
  con.PrintText(Say<std::string_view>(session, "  Press [Esc] to quit ", "Use [Esc] para terminar"));
  for (;;) {
    const Key key = con.WaitKey();
    if (key == keys::Esc) return Visit::Leaves;
    // Anything but Esc or 1..5 just waits for the next key, so coinsBet is written only with a
    // valid bet.
    if (key.Digit() >= 1 && key.Digit() <= kMaxCoins) {
      coinsBet = key.Digit();
      return Visit::GoesOn;
    }
  }
}

// Takes the bet out of the credits: AddCredits gets it negated, -3 for three coins, and the result
// is stored before ShowCredits redraws the box.
void TakeBet(Console& con, Session& session, int coinsBet) {
  con.SetAttribute(kTextAttribute);
  con.SetCursor(kValueRow, kCoinsColumn);
  con.PrintNumber(coinsBet);
  session.credits = AddCredits(session.credits, -coinsBet);
  ShowCredits(con, session);
}

// Plays one round: bet, deal, discards, pay-out and the coach's judgement. The player can leave at
// two points: at the coins question, where coinsBet is still 0 and nothing has been taken, and at
// the discards, where the bet is already taken and tallied but no hand is valued or judged.
Visit PlayRound(Console& con, Session& session) {
  int coinsBet = 0;
  if (AskCoins(con, session, coinsBet) == Visit::Leaves) {
    ClearHoldVerdict(con, session);  // before the store offer writes there
    return Visit::Leaves;
  }
  TakeBet(con, session, coinsBet);
  session.coach.TallyOf(kPokerId).Bet(coinsBet);
  ClearMessageArea(con, session);
  ShowPayTable(con, session, coinsBet);
  DrawCardRow(con, session);
  DealOrder deal;
  // Either branch has to fill deal before the faces are drawn. The drill needs the bet as well,
  // because which hands are close calls depends on the pays.
  if (session.coach.drill) {
    DealDrill(con, session, deal, coinsBet);
  } else {
    ShuffleDeal(con, deal, kDealSize);
  }
  for (int p = 1; p <= kHandSize; ++p) DrawFaceAt(con, session, deal, p);
  ShowDiscardInstructions(con, session);
  // Copied before the discards, because the draw replaces cards in deal. The coach later compares
  // this copy with deal to find the replaced positions, and judges the hold on the cards as first
  // dealt.
  const PokerHand dealt = HandOf(deal);
  if (DiscardEntry(con, session, deal, coinsBet) == Visit::Leaves) return Visit::Leaves;
  const int payMultiplier = ValueHand(deal, coinsBet);
  // The multiplier is per coin, so the tally takes the product: 9 on a bet of 3 adds 27 coins.
  session.coach.TallyOf(kPokerId).coinsWon += payMultiplier * coinsBet;
  CountPayout(con, session, payMultiplier, coinsBet);
  JudgeHold(con, session, dealt, DiscardedPositions(dealt, deal), coinsBet);
  return Visit::GoesOn;
}

}  // namespace

// Sets up the machine, then plays rounds until one reports that the player leaves. The loop body
// records each round that goes on and the call after the loop records the last one, so every
// PlayRound is followed by exactly one RecordRound, even after Esc at the coins question.
void PlayPoker(Console& con, Session& session) {
  EnterMachine(session, kPokerSettings);
  con.Reseed();
  con.ShowCursor(false);
  con.SetAttribute(kTextAttribute);
  con.ClearScreen();
  DrawMachine(con, session);
  PrepareCoach(session);
  LoadCreditsDialogue(con, session);
  while (PlayRound(con, session) == Visit::GoesOn) RecordRound(session);
  RecordRound(session);  // a hand left at the discards counts its bet
  StoreCreditsDialogue(con, session);
  con.ClearScreen();
}

}  // namespace zelvaro
