// The poker machine: its screen, the coins question and the order of a
// round, from the bet to the pay-out.
#include "poker/play_poker.h"

#include <string>
#include <string_view>

#include "poker/analyze_hand.h"
#include "poker/chart/chart_coach.h"
#include "poker/chart/chart_screen.h"
#include "poker/count_payout.h"
#include "poker/discard_entry.h"
#include "poker/pay_table.h"
#include "poker/poker_coach.h"
#include "poker/poker_drill.h"
#include "poker/poker_machine.h"
#include "poker/poker_screen.h"
#include "poker/family_hands.h"
#include "record/record_keeper.h"
#include "shell/cp437.h"
#include "shell/credits_box.h"
#include "shell/credits_dialogues.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

// An 11 by 4 frame with its label on the first inner row.
void DrawBox(Console& con, int left, int labelColumn, std::string_view label) {
  // The label goes on last because it overwrites blanks of the inner row drawn before it. The
  // frame covers columns left to left + 10, so a box at 5 ends at column 15.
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

// Draws the parts that stay for the whole visit; the messages, bets and cards of each round are
// written over them later.
void DrawMachine(Console& con, const Session& session, const PokerGame& game) {
  DrawCardRow(con, session);
  ShowGameName(con, game);
  DrawBox(con, 5, 7, Say<std::string_view>(session, " COINS", "MONEDAS"));
  DrawBox(con, 67, 68, Say<std::string_view>(session, " CREDITS", "CREDITOS"));
  con.SetAttribute(kTitleAttribute);
  con.SetCursor(25, 29);  // no line end: row 25 never scrolls
  con.PrintText(Say<std::string_view>(session, "The Video POKER Machine", "El Video POKER Machine"));
}

void ShowCoinsQuestion(Console& con, const Session& session) {
  con.SetAttribute(kTextAttribute);
  con.SetCursor(14, 30);
  // The Spanish text goes through Cp437 because its opening question mark is not plain ASCII. Both
  // versions fill 23 columns, so one covers the other completely.
  con.PrintText(Cp437(Say<std::string>(session, " How many coins ? (1-5)", "¿Cuantas monedos? (1-5)")));
  con.SetCursor(16, 30);
  con.PrintText(Say<std::string_view>(session, "  Press [Esc] to quit ", "Use [Esc] para terminar"));
}

// The bet, 1..5, into coinsBet; Esc leaves. Keys typed ahead are taken as
// they come. With the coach, "A" analyses a hand the player types, at the
// last bet (5 coins before the first).
Visit AskCoins(Console& con, const Session& session, const PokerGame& game, int& coinsBet) {
  // The question is put up once and the loop then waits until a key settles it; coinsBet is
  // written only when a bet is accepted, and Esc leaves it as it was.
  ShowCoinsQuestion(con, session);
  for (;;) {
    const Key key = con.WaitKey();
    if (key == keys::Esc) return Visit::Leaves;
    if (UpperCase(key) == 'C' && session.coach.on) {
      ShowPokerChart(con, session, game, coinsBet == 0 ? kMaxCoins : coinsBet, std::nullopt);
    }
    if (UpperCase(key) == 'A' && session.coach.on) {
      TypeHandToAnalyse(con, session, game, coinsBet == 0 ? kMaxCoins : coinsBet);
      // The typed hand used the message area, so it is cleared and the question printed again
      // before the next key is awaited.
      ClearMessageArea(con, session);
      ShowCoinsQuestion(con, session);
    }
    // 0 and 6 to 9 are ignored, and the loop waits for another key.
    if (key.Digit() >= 1 && key.Digit() <= kMaxCoins) {
      coinsBet = key.Digit();
      return Visit::GoesOn;
    }
  }
}

// The stake comes off before the cards are dealt: a bet of 3 is added as -3. Winnings come back
// separately through CountPayout.
void TakeBet(Console& con, Session& session, int coinsBet) {
  con.SetAttribute(kTextAttribute);
  con.SetCursor(kValueRow, kCoinsColumn);
  con.PrintNumber(coinsBet);
  session.credits = AddCredits(session.credits, -coinsBet);
  ShowCredits(con, session);
}

// The hand's pay per coin bet, by the game's rules and table.
int PayOf(const PokerGame& game, const DealOrder& deal, int coinsBet) {
  // Positions in a deal count from 1 and the hand array from 0. Called after the discards, this
  // reads the final hand, since replacement cards stand in the same positions.
  std::array<Card, kHandSize> hand{};
  for (int p = 1; p <= kHandSize; ++p) hand[p - 1] = deal.card[p];
  return game.table.PayPerCoin(LineOfCards(game.table.family, hand), coinsBet);
}

// One round from the bet to the verdict. It answers Leaves at two points, the coins question and
// the discards, and the second comes after the stake has been taken.
Visit PlayRound(Console& con, Session& session, const PokerGame& game) {
  int coinsBet = 0;
  if (AskCoins(con, session, game, coinsBet) == Visit::Leaves) {
    ClearHoldVerdict(con, session);  // before the store offer writes there
    ClearChartNotes(con, session);
    return Visit::Leaves;
  }
  TakeBet(con, session, coinsBet);
  ClearChartNotes(con, session);
  // The chart depends on the stake, so it can be prepared only once the bet is known.
  PrepareChart(session, game, coinsBet);
  // Counted before the deal, so a hand abandoned at the discards is still in the tally as a bet.
  session.coach.TallyOf(PokerTableId(game)).Bet(coinsBet);
  ClearMessageArea(con, session);
  ShowPayTable(con, session, game, coinsBet);
  DrawCardRow(con, session);
  DealOrder deal;
  // Both branches fill the same DealOrder, so the rest of the round does not care whether the hand
  // was chosen for practice or shuffled.
  if (session.coach.drill) {
    DealDrill(con, session, game, deal, coinsBet);
  } else {
    ShuffleDeal(con, deal, kDealSize, RulesOf(game.table.family).deckSize);
  }
  for (int p = 1; p <= kHandSize; ++p) DrawFaceAt(con, session, deal, p, game.table.family);
  ShowDiscardInstructions(con, session);
  // This copy must be taken before DiscardEntry puts new cards into the deal; afterwards the
  // original hand could no longer be compared or judged.
  const PokerHand dealt = HandOf(deal);
  HoldLesson lesson;
  // Leaving here skips the pay-out and the judgement: the stake stays lost and no decision is
  // counted.
  if (DiscardEntry(con, session, game, deal, coinsBet, &lesson) == Visit::Leaves) return Visit::Leaves;
  const int payMultiplier = PayOf(game, deal, coinsBet);
  // Winnings are tallied in coins, not per coin: a full house at 9 on 5 coins adds 45.
  session.coach.TallyOf(PokerTableId(game)).coinsWon += payMultiplier * coinsBet;
  CountPayout(con, session, payMultiplier, coinsBet);
  // A first try noted during the lesson is judged in place of the final hold, so a hold corrected
  // afterwards does not hide the original choice. Without one, the mask is worked out from the
  // cards that changed.
  JudgeHold(con, session, game, dealt, lesson.firstTry.value_or(DiscardedPositions(dealt, deal)), coinsBet);
  NameChartLine(con, session, game, dealt, coinsBet);
  return Visit::GoesOn;
}

}  // namespace

void PlayPoker(Console& con, Session& session) { PlayPoker(con, session, ClassicGame()); }

// Runs the visit: the screen and the coach are made ready, credits are loaded, and rounds follow
// until one answers Leaves. Completed rounds are recorded inside the loop and the last, unfinished
// one after it, before the credits are stored.
void PlayPoker(Console& con, Session& session, const PokerGame& game) {
  EnterMachine(session, kPokerSettings);
  con.Reseed();
  con.ShowCursor(false);
  con.SetAttribute(kTextAttribute);
  con.ClearScreen();
  DrawMachine(con, session, game);
  // Done before the first question, so the slow part is over when the player asks the coach for
  // something.
  PrepareCoach(session, game.table);
  LoadCreditsDialogue(con, session);
  while (PlayRound(con, session, game) == Visit::GoesOn) RecordRound(session);
  RecordRound(session);  // a hand left at the discards counts its bet
  StoreCreditsDialogue(con, session);
  con.ClearScreen();
}

}  // namespace zelvaro
