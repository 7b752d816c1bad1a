// Video Keno: the machine's visit from the menu, round after round, until
// the player leaves.
#include "keno/keno_coach.h"
#include "keno/keno_coins.h"
#include "keno/keno_draw.h"
#include "keno/keno_screen.h"
#include "keno/keno_state.h"
#include "keno/pay_rows.h"
#include "keno/pick_spots.h"
#include "keno/settle_keno.h"
#include "shell/credits_dialogues.h"
#include "shell/machines.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

void PlayKenoRound(Console& con, Session& session, const KenoPayTable& pays, KenoVisit& visit) {
  ShowKenoHelp(con, session);
  visit.coinsBet = AskKenoCoins(con, session);
  if (visit.firstRound) {
    PickSpots(con, session, visit.spots);
  } else {
    AskKeepSpots(con, session, visit.spots);
  }
  ShowKenoReturn(con, session, pays, visit.spots);
  ShowPayRows(con, pays, visit.spots.count, visit.coinsBet);
  visit.draw = DrawBalls(con);
  RevealDraw(con, session, visit);
  SettleKeno(con, session, pays, visit);
  // The reveal wiped it with its first mark: shown again beside "Play again ?".
  ShowKenoReturn(con, session, pays, visit.spots);
}

// "Play again ?": keys typed during the reveal answer it, so none are
// discarded here.
void AnswerPlayAgain(Console& con, Session& session) {
  Key key = UpperCase(con.WaitKey());
  BlankPromptRow(con);
  if (key == keys::Esc || key == 'N') LeaveKeno(con, session);
  ClearKenoMessages(con);
  ShowBoardNumbers(con);
}

}  // namespace

void LeaveKeno(Console& con, Session& session) {
  ClearKenoMessages(con);
  StoreCreditsDialogue(con, session);
  throw KenoLeft{};
}

void PlayKeno(Console& con, Session& session, const KenoPayTable& pays) {
  EnterMachine(session, {20, 14, 13, 68, ".KNO"});
  KenoVisit visit;
  con.SetAttribute(kTextAttribute);
  con.SetBorder(1);
  con.ShowCursor(false);
  con.ClearScreen();
  DrawKenoScreen(con, session);
  ShowBoardNumbers(con);
  ShowKenoTitle(con, session);
  try {
    LoadCreditsDialogue(con, session);
    for (;;) {
      PlayKenoRound(con, session, pays, visit);
      AnswerPlayAgain(con, session);
      visit.firstRound = false;
    }
  } catch (const KenoLeft&) {
  }
}

}  // namespace zelvaro
