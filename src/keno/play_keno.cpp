// Video Keno: the machine's visit from the menu, round after round, until
// the player leaves.
#include "keno/play_keno.h"

#include "record/record_keeper.h"

#include "keno/keno_coach.h"
#include "keno/keno_coins.h"
#include "keno/keno_draw.h"
#include "keno/keno_screen.h"
#include "keno/keno_state.h"
#include "keno/pay_rows.h"
#include "keno/pick_spots.h"
#include "keno/settle_keno.h"
#include "shell/credits_dialogues.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

Visit PlayKenoRound(Console& con, Session& session, const KenoPayTable& pays, KenoVisit& visit) {
  ShowKenoHelp(con, session);
  if (AskKenoCoins(con, session, visit.coinsBet) == Visit::Leaves) return Visit::Leaves;
  const Visit picked = visit.firstRound ? PickSpots(con, session, visit.spots)
                                        : AskKeepSpots(con, session, visit.spots);
  if (picked == Visit::Leaves) return Visit::Leaves;
  ShowKenoReturn(con, session, pays, visit.spots);
  ShowPayRows(con, pays, visit.spots.count, visit.coinsBet);
  visit.draw = DrawBalls(con);
  RevealDraw(con, session, visit);
  SettleKeno(con, session, pays, visit);
  // The reveal wiped it with its first mark: shown again beside "Play again ?".
  ShowKenoReturn(con, session, pays, visit.spots);
  RecordRound(session);
  return Visit::GoesOn;
}

// "Play again ?": keys typed during the reveal answer it, so none are
// discarded here.
Visit AnswerPlayAgain(Console& con) {
  Key key = UpperCase(con.WaitKey());
  BlankPromptRow(con);
  if (key == keys::Esc || key == 'N') return Visit::Leaves;
  ClearKenoMessages(con);
  ShowBoardNumbers(con);
  return Visit::GoesOn;
}

}  // namespace

void PlayKeno(Console& con, Session& session, const KenoPayTable& pays) {
  EnterMachine(session, kKenoSettings);
  KenoVisit visit;
  con.SetAttribute(kTextAttribute);
  con.SetBorder(1);
  con.ShowCursor(false);
  con.ClearScreen();
  DrawKenoScreen(con, session);
  ShowBoardNumbers(con);
  ShowKenoTitle(con, session);
  LoadCreditsDialogue(con, session);
  while (PlayKenoRound(con, session, pays, visit) == Visit::GoesOn && AnswerPlayAgain(con) == Visit::GoesOn) {
    visit.firstRound = false;
  }
  // Every way out ends here: the messages cleared, the store offered.
  ClearKenoMessages(con);
  StoreCreditsDialogue(con, session);
}

}  // namespace zelvaro
