#include "blackjack/play_blackjack.h"

#include "blackjack/blackjack_coach.h"
#include "blackjack/blackjack_drill.h"
#include "blackjack/blackjack_machine.h"
#include "blackjack/blackjack_table.h"
#include "blackjack/deal_card.h"
#include "blackjack/settle_hand.h"
#include "blackjack/show_advice.h"
#include "blackjack/split_and_double.h"
#include "record/record_keeper.h"
#include "shell/credits_box.h"
#include "shell/credits_dialogues.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

void ChooseResultTexts(BlackjackGame& g) {
  const Session& s = g.session;
  g.winText = Say<std::string>(s, "YOU WIN", "USTED GANA");
  g.loseText = Say<std::string>(s, "YOU LOSE", "USTED PIERDE");
  g.pushText = Say<std::string>(s, "WE PUSH", "NOSTROS ENIPUJAMOS");
  g.bustText = Say<std::string>(s, "*** BUST ***", "*** REVENTAR ***");
}

// The coins question until 1 to 5 coins or Esc, which leaves.
Visit AskCoins(BlackjackGame& g) {
  ShowCoinsQuestion(g.con, g.session);
  for (;;) {
    Key key = ReadBetKey(g);
    ClearCoachNotice(g);
    if (key == keys::Esc) return Visit::Leaves;
    int coins = key.Digit();
    if (coins >= 1 && coins <= 5) {
      g.round.coinsBet = coins;
      return Visit::GoesOn;
    }
  }
}

void DealRound(BlackjackGame& g) {
  BlackjackRound& r = g.round;
  r.firstPosition = g.nextCard;
  r.firstCard = DealCard(g, Owner::Player, 9, 1);
  DealHoleCard(g);
  r.secondCard = DealCard(g, Owner::Player, 9, 11);
  r.upCard = DealCard(g, Owner::Dealer, 1, 11);
  r.dealerColumn = 11;
  r.handColumn = 11;
}

// True when a natural ends the player's part of the round.
bool Naturals(BlackjackGame& g) {
  BlackjackRound& r = g.round;
  if (r.dealer.total == 21) {
    WriteTableText(g.con, 3, 21, "BLACKJACK");
    return true;
  }
  if (r.player.total == 21) {
    r.playerBlackjack = true;
    WriteTableText(g.con, 11, 21, "BLACKJACK");
    return true;
  }
  return false;
}

void PlayerTurn(BlackjackGame& g) {
  Console& con = g.con;
  BlackjackRound& r = g.round;
  for (;;) {
    ShowPlayPrompt(con, g.session, 12, r.handColumn + 10);
    Key key = ReadPlayKey(con);
    ClearPlayPrompt(con, 12, r.handColumn + 10);
    ClearCoachNotice(g);
    if (key == keys::Enter) {
      if (!CoachPlay(g, Play::Stand)) continue;
      break;
    }
    if (key == '*') {
      if (!CoachPlay(g, Play::Hit)) continue;
      DealCard(g, Owner::Player, 9, r.handColumn + 10);
      r.handColumn += 10;
      r.hitTaken = true;
      if (r.player.total > 21) break;
    } else if (key == ' ') {
      ShowAdvice(g);
    } else if (key == '?') {
      ShowPlayValues(g);
    } else if (key == 'D') {
      if (!g.rules.MayDouble(r.player.total, static_cast<int>(r.hand.size()), false)) continue;
      if (!CoachPlay(g, Play::Double)) continue;
      DoubleDown(g);
      return;
    } else if (key == 'S') {
      if (CanSplit(r) && !CoachPlay(g, Play::Split)) continue;
      if (SplitPair(g)) return;
    }
  }
  ShowPlayerTotal(g);
}

void DealerTurn(BlackjackGame& g) {
  BlackjackRound& r = g.round;
  TurnHoleCard(g);
  bool draws = r.split || (r.player.total <= 21 && !r.playerBlackjack);
  // The classic dealer stands on every 17, soft ones too.
  while (draws && g.rules.DealerDraws(r.dealer.total, r.dealer.softAces > 0)) {
    ClearCoachNoticeUnder(g, 1, r.dealerColumn + 10);
    DealCard(g, Owner::Dealer, 1, r.dealerColumn + 10);
    r.dealerColumn += 10;
  }
  WriteTotal(g.con, 1, r.dealerColumn + 10, r.dealer.total);
  if (r.dealer.total > 21) WriteTableText(g.con, 3, r.dealerColumn + 10, g.bustText);
}

void PlayRound(BlackjackGame& g) {
  Console& con = g.con;
  Session& s = g.session;
  con.SetAttribute(kTextAttribute);
  con.ClearScreen();
  DrawBlackjackTable(con, s);
  // The balance lives in CreditsText from round to round.
  s.credits = ValueOf(s.creditsText);
  ShowCoinsBet(con, g.round.coinsBet);
  ShowCredits(con, s);

  ++s.coach.TallyOf(g.rules.TableId()).rounds;
  if (s.coach.drill) ArrangeDrillShoe(g);
  DealRound(g);
  if (!Naturals(g)) PlayerTurn(g);
  DealerTurn(g);
  const BlackjackRound& r = g.round;
  if (r.split) {
    SettleSplitRound(g);
  } else {
    SettleHand(g, r.player.total, r.doubled ? 2 : 1, 13, r.handColumn + 10);
  }
  ShowCredits(con, s);
  RecordRound(s);
}

}  // namespace

void PlayBlackjack(Console& con, Session& session, const AdviceTables& advice, const BlackjackRules& rules,
                   const BasicChart* chart) {
  EnterMachine(session, kBlackjackSettings);
  con.SetAttribute(kTextAttribute);
  con.SetBorder(1);
  con.ShowCursor(false);
  con.ClearScreen();
  DrawBlackjackTable(con, session);
  LoadCreditsDialogue(con, session);

  BlackjackGame game{con, session, advice, rules, chart, {}, 1, {}, {}, {}, {}, {}, {}, {}, {}};
  game.shoe.card.resize(rules.ShoeCards() + 1);
  ChooseResultTexts(game);
  con.ShowCursor(false);
  NewShoe(game);
  game.nextCard = 1;

  for (;;) {
    game.round = BlackjackRound{};
    if (AskCoins(game) == Visit::Leaves) break;
    PlayRound(game);
  }
  StoreCreditsDialogue(con, session);
}

}  // namespace zelvaro
