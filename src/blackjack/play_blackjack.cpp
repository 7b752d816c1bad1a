/*
 * Runs a visit to the blackjack machine: it sets up the screen and shoe, then alternates between
 * asking for a bet and playing a round until the player leaves. A round runs in fixed order: deal,
 * naturals, player's turn, dealer's turn, insurance, settlement, record. The steps share the
 * game's round state, which starts fresh before each bet, while the shoe and the session's credits
 * carry over. Classic and other rules part ways at the naturals, the split and the settling of
 * split hands. The bet is not taken up front; credits move when a result is settled.
 */
#include "blackjack/play_blackjack.h"

#include "blackjack/blackjack_coach.h"
#include "blackjack/blackjack_drill.h"
#include "blackjack/blackjack_machine.h"
#include "blackjack/blackjack_table.h"
#include "blackjack/card_count.h"
#include "blackjack/count_drill.h"
#include "blackjack/deal_card.h"
#include "blackjack/settle_hand.h"
#include "blackjack/show_advice.h"
#include "blackjack/split_and_double.h"
#include "blackjack/split_hands.h"
#include "record/record_keeper.h"
#include "shell/credits_box.h"
#include "shell/credits_dialogues.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

// Chosen once per visit, before the first round; the dealer's turn and the settling functions read
// these texts from the game.
void ChooseResultTexts(BlackjackGame& g) {
  const Session& s = g.session;
  g.winText = Say<std::string>(s, "YOU WIN", "USTED GANA");
  g.loseText = Say<std::string>(s, "YOU LOSE", "USTED PIERDE");
  g.pushText = Say<std::string>(s, "WE PUSH", "NOSTROS ENIPUJAMOS");
  g.bustText = Say<std::string>(s, "*** BUST ***", "*** REVENTAR ***");
}

// The coins question until 1 to 5 coins or Esc, which leaves.
Visit AskCoins(BlackjackGame& g) {
  AskRunningCount(g);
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
  // Taken before the first DealCard, so it holds the shoe position at which this round began.
  r.firstPosition = g.nextCard;
  r.firstCard = DealCard(g, Owner::Player, 9, 1);
  DealHoleCard(g);
  r.secondCard = DealCard(g, Owner::Player, 9, 11);
  r.upCard = DealCard(g, Owner::Dealer, 1, 11);
  // Both columns name the place of the last card dealt in their row; the next card goes 10 to the
  // right, so a first hit lands at column 21.
  r.dealerColumn = 11;
  r.handColumn = 11;
}

constexpr int kInsuranceRow = 19;

// The insurance's result under the hands, in the balance at once.
void SettleInsurance(BlackjackGame& g) {
  BlackjackRound& r = g.round;
  if (r.insurance == 0) return;
  // Insurance pays two to one: with 5 coins bet the insurance is 2, which gives +4 on a dealer
  // blackjack and -2 otherwise.
  const int change = r.dealerBlackjack ? 2 * r.insurance : -r.insurance;
  g.session.credits = AddCredits(g.session.credits, change);
  WriteTableText(g.con, kInsuranceRow, 1,
                 Say<std::string>(g.session, "INSURANCE ", "SEGURO ") + (change > 0 ? "+" : "") + std::to_string(change));
  // Zeroing the stake makes a second call harmless: PlayRound calls this again after the dealer's
  // turn, even where a checking dealer has already settled it.
  r.insurance = 0;
}

// Half the bet (an odd coin's half stays out) on the dealer's blackjack,
// when the up-card is an ace and the player says yes.
void OfferInsurance(BlackjackGame& g) {
  BlackjackRound& r = g.round;
  // A bet of one coin is not offered insurance, since its half rounds down to 0.
  if (r.upCard.rank != 1 || r.coinsBet < 2) return;
  WriteTableText(g.con, 5, 50, Say<std::string_view>(g.session, "INSURANCE ? (Y/N)", "SEGURO ? (S/N)"));
  // Y is yes in both languages; S (si) only where the question says S/N,
  // since in English S is the split key and no answer.
  const bool spanish = g.session.language == kSpanish;
  for (;;) {
    const Key key = ReadPlayKey(g.con);
    const bool yes = key == 'Y' || (spanish && key == 'S');
    if (yes) r.insurance = r.coinsBet / 2;
    if (yes || key == 'N') break;
  }
  g.con.SetAttribute(kBlankAttribute);
  g.con.Blank(5, 50, 17);
}

// The player's natural, shown on the player's row.
bool PlayerNatural(BlackjackGame& g) {
  // Called before any hit, so a total of 21 here means two cards. The flag keeps the dealer from
  // drawing and earns the blackjack payout in SettleHand.
  if (g.round.player.total != 21) return false;
  g.round.playerBlackjack = true;
  WriteTableText(g.con, 11, 21, "BLACKJACK");
  return true;
}

// By rules but classic: insurance first; a dealer blackjack ends the round
// only where the dealer checks for it.
bool RulesNaturals(BlackjackGame& g) {
  BlackjackRound& r = g.round;
  // Must be set before SettleInsurance, which reads it to decide between win and loss.
  r.dealerBlackjack = r.dealer.total == 21;
  OfferInsurance(g);
  // Without a check the insurance stays open until after the dealer's turn, as settling it now
  // would give away the hole card.
  if (g.rules.dealerPeeks) SettleInsurance(g);
  if (r.dealerBlackjack && g.rules.dealerPeeks) {
    WriteTableText(g.con, 3, 21, "BLACKJACK");
    // PlayerNatural is skipped on this path, so the flag is set here; without it SettleHand would
    // count the player's own blackjack as beaten instead of pushing.
    r.playerBlackjack = r.player.total == 21;
    return true;
  }
  return PlayerNatural(g);
}

// True when a natural ends the player's part of the round.
bool Naturals(BlackjackGame& g) {
  BlackjackRound& r = g.round;
  if (!g.rules.IsClassic()) return RulesNaturals(g);
  if (r.dealer.total == 21) {
    WriteTableText(g.con, 3, 21, "BLACKJACK");
    return true;
  }
  return PlayerNatural(g);
}

void PlayerTurn(BlackjackGame& g) {
  Console& con = g.con;
  BlackjackRound& r = g.round;
  for (;;) {
    ShowPlayPrompt(con, g.session, 12, r.handColumn + 10);
    // Open only on the first two cards; after a hit the hand holds three and both the key and its
    // prompt line go.
    const bool maySurrender = g.rules.lateSurrender && !g.rules.IsClassic() && r.hand.size() == 2;
    if (maySurrender) WriteTableText(con, 21, 20, Say<std::string_view>(g.session, " R  = SURRENDER", " R  = RENDIRSE"));
    Key key = ReadPlayKey(con);
    ClearPlayPrompt(con, 12, r.handColumn + 10);
    if (maySurrender) con.Blank(21, 18, 42);
    ClearCoachNotice(g);
    if (key == keys::Enter) {
      // When CoachPlay returns false the play is not made, and the loop prompts again with the
      // hand unchanged.
      if (!CoachPlay(g, Play::Stand)) continue;
      break;
    }
    if (key == '*') {
      if (!CoachPlay(g, Play::Hit)) continue;
      DealCard(g, Owner::Player, 9, r.handColumn + 10);
      r.handColumn += 10;
      r.hitTaken = true;
      // Only a bust ends the turn by itself; at 21 the player still has to stand.
      if (r.player.total > 21) break;
    } else if (key == ' ') {
      ShowAdvice(g);
    } else if (key == '?') {
      ShowPlayValues(g);
    } else if (key == 'D') {
      if (!g.rules.MayDouble(r.player.total, static_cast<int>(r.hand.size()), false)) continue;
      if (!CoachPlay(g, Play::Double)) continue;
      DoubleDown(g);
      // DoubleDown has already shown the total, so this leaves past the ShowPlayerTotal at the
      // end.
      return;
    } else if (key == 'S') {
      // The coach is asked only about a real pair. Otherwise the split function itself shows the
      // refusal and returns false, and the turn goes on; true means all split hands have been
      // played.
      if (CanSplit(r) && !CoachPlay(g, Play::Split)) continue;
      if (g.rules.IsClassic() ? SplitPair(g) : SplitHands(g)) return;
    } else if (key == 'R' && maySurrender) {
      if (!CoachPlay(g, Play::Surrender)) continue;
      r.surrendered = true;
      WriteTableText(con, 11, r.handColumn + 10, Say<std::string_view>(g.session, "SURRENDER", "RENDICION"));
      return;
    }
  }
  ShowPlayerTotal(g);
}

void DealerTurn(BlackjackGame& g) {
  BlackjackRound& r = g.round;
  TurnHoleCard(g);
  if (r.dealerBlackjack && !g.rules.dealerPeeks) WriteTableText(g.con, 3, 21, "BLACKJACK");
  // The dealer draws only if a hand still needs comparing: not after a surrender, a bust or a
  // player's blackjack. A split always lets the dealer draw, even if every split hand went bust.
  bool draws = !r.surrendered && (r.split || (r.player.total <= 21 && !r.playerBlackjack));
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
  ShowRulesLine(g);
  // The balance lives in CreditsText from round to round.
  s.credits = ValueOf(s.creditsText);
  ShowCoinsBet(con, g.round.coinsBet);
  ShowCredits(con, s);

  ++s.coach.TallyOf(g.rules.TableId()).rounds;
  // Has to come before DealRound, which takes its cards from the shoe.
  if (s.coach.drill) ArrangeDrillShoe(g);
  DealRound(g);
  if (!Naturals(g)) PlayerTurn(g);
  DealerTurn(g);
  // Settles insurance left open where the dealer does not check; otherwise the stake is already 0.
  SettleInsurance(g);
  const BlackjackRound& r = g.round;
  // Surrender comes first because it replaces the comparison with the dealer. The two split
  // branches read different state: rulesHands for other rules, splitHands for the classic pair.
  if (r.surrendered) {
    SettleSurrender(g);
  } else if (r.split && !g.rules.IsClassic()) {
    SettleSplitHands(g);
  } else if (r.split) {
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
  BlackjackGame game{con, session, advice, rules, chart, {}, 1, {}, {}, {}, {}, {}, {}, {}, {}};
  // Dealing starts at index 1, so one extra place is needed for the last card to sit at index
  // ShoeCards().
  game.shoe.card.resize(rules.ShoeCards() + 1);
  if (session.coach.countDrill) {  // no credits are played for
    PlayCountDrills(game);
    return;
  }
  LoadCreditsDialogue(con, session);

  ShowRulesLine(game);
  ChooseResultTexts(game);
  con.ShowCursor(false);
  NewShoe(game);
  game.nextCard = 1;

  for (;;) {
    // Reset before AskCoins, which stores the bet in the new round; this also clears the flags for
    // split, double, surrender and blackjack.
    game.round = BlackjackRound{};
    if (AskCoins(game) == Visit::Leaves) break;
    PlayRound(game);
  }
  StoreCreditsDialogue(con, session);
}

}  // namespace zelvaro
