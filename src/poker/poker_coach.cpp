/*
 * Compares a player's hold with the best one and puts the result into words, the session's tally
 * and the record. A hold travels as a mask of discarded positions, where bit p - 1 stands for
 * position p, and a hand as card numbers copied out of the deal. PrepareCoach comes first, on
 * entering the machine; ShowBestPlay answers during the discards, and JudgeHold needs the hand as
 * it was dealt, so it is given a copy taken before the draw. With the coach off, PrepareCoach,
 * JudgeHold and ClearHoldVerdict return at once.
 */
#include "poker/poker_coach.h"

#include <string_view>

#include "poker/chart/chart_coach.h"
#include "poker/poker_machine.h"
#include "poker/poker_screen.h"
#include "record/record_keeper.h"
#include "shell/credits_dialogues.h"
#include "shell/report_format.h"
#include "odds/tie_rule.h"

namespace zelvaro {
namespace {

constexpr int kMessageCentre = 42;  // of columns 17 to 66
constexpr int kVerdictRow = 15;     // between the coins question and its Esc hint
constexpr TextAttribute kVerdictAttribute = 0x1e;
// Holds whose values differ by less are as good as each other.

void PrintCentred(Console& con, int row, const std::string& text) { con.PrintCentred(row, kMessageCentre, text); }

}  // namespace

// The result holds numbers of its own, so it keeps the dealt hand when the draw later changes the
// deal.
PokerHand HandOf(const DealOrder& deal) {
  PokerHand hand{};
  for (int p = 1; p <= kHandSize; ++p) hand[p - 1] = deal.card[p].Number();
  return hand;
}

// Finds the discards by comparing before and after: new cards at positions 2 and 4 give binary
// 01010, or 10. This relies on a drawn card never being the same as the one it replaces.
DiscardMask DiscardedPositions(const PokerHand& dealt, const DealOrder& deal) {
  DiscardMask discard = 0;
  for (int p = 1; p <= kHandSize; ++p) {
    if (deal.card[p].Number() != dealt[p - 1]) discard |= 1u << (p - 1);
  }
  return discard;
}

HoldValue BestHold(const PokerTable& table, const PokerHand& hand, int coinsBet) {
  return HoldAnalysis(table, coinsBet).Best(hand);
}

void PrepareCoach(const Session& session, const PokerTable& table) {
  if (!session.coach.on) return;
  // Only the construction matters here, and the object is dropped at once; the attribute stops the
  // compiler from warning about an unused variable.
  [[maybe_unused]] const HoldAnalysis firstUse(table, 1);
}

std::string PositionsText(DiscardMask discard) {
  std::string text;
  for (int p = 1; p <= kHandSize; ++p) {
    if (!(discard & (1u << (p - 1)))) continue;
    if (!text.empty()) text += ' ';
    // Adding to '0' gives the right digit because positions never go past 5.
    text += static_cast<char>('0' + p);
  }
  return text;
}

std::string KeptCardsText(const Session& session, const PokerHand& hand, DiscardMask discard) {
  std::string text;
  for (int p = 1; p <= kHandSize; ++p) {
    // The mask names discards, so a set bit means the card is skipped: mask 10 keeps positions 1,
    // 3 and 5, and mask 31 leaves the text empty.
    if (discard & (1u << (p - 1))) continue;
    const Card card = Card::FromNumber(hand[p - 1]);
    if (!text.empty()) text += ' ';
    text += std::string(card.RankText()) + std::string(card.SuitSymbol());
  }
  return text.empty() ? Say<std::string>(session, "none", "ninguna") : text;
}

// Takes over rows 14 to 16 of the message area and puts the caller's text attribute back at the
// end.
void ShowBestPlay(Console& con, const Session& session, const HoldValue& best) {
  const TextAttribute saved = con.Attribute();
  ClearMessageArea(con, session);
  con.SetAttribute(kBoxAttribute);
  const std::string positions = PositionsText(best.discard);
  // An empty list of positions means mask 0, a hand to stand on, which gets its own sentence
  // instead of a discard list with nothing in it.
  PrintCentred(con, 14,
               positions.empty() ? Say<std::string>(session, "Best play: keep all five cards",
                                                    "Mejor juego: mantener las cinco cartas")
                                 : Say<std::string>(session, "Best play: discard ", "Mejor juego: descontinuar ") +
                                       positions);
  const std::string value = DecimalText(best.expectedPerCoin, 4);
  PrintCentred(con, 15, Say(session, "Expected pay " + value + " per coin", "Pago esperado " + value + " por moneda"));
  PrintCentred(con, 16, Say<std::string>(session, "Press [*] to complete hand, [Del] to cancel",
                                         "Use [*] para completar, [Del] para cancelar"));
  con.SetAttribute(saved);
}

std::string HoldVerdictText(const Session& session, const PokerHand& dealt, const HoldValue& best, double yours) {
  // Five cards named would not fit: standing pat is said in words. A full
  // discard keeps "none", as the warning and the ranked list say.
  const std::string play = best.discard == 0 ? Say<std::string>(session, "keep all five", "mantener las cinco")
                                             : Say<std::string>(session, "keep ", "mantener ") +
                                                   KeptCardsText(session, dealt, best.discard);
  const std::string figures = ", " + DecimalText(best.expectedPerCoin, 4) + "; ";
  return Say<std::string>(session, "Best: ", "Mejor: ") + play + figures + Say<std::string>(session, "yours ", "suya ") +
         DecimalText(yours, 4);
}

// Values gives the expected pay of each hold, indexed by its discard mask, so the player's hold is
// looked up directly and set against the best. The tally is updated with or without a record; the
// record gets the decision, its chart line and any mistake.
void JudgeHold(Console& con, Session& session, const PokerGame& game, const PokerHand& dealt, DiscardMask discard,
               int coinsBet) {
  if (!session.coach.on) return;
  const HoldAnalysis analysis(game.table, coinsBet);
  const auto values = analysis.Values(dealt);
  const HoldValue best = analysis.Best(dealt);
  const std::string table = PokerTableId(game);
  DecisionTally& tally = session.coach.TallyOf(table).decisions;
  ++tally.judged;
  // WorseThan applies the shared tie rule, so a hold as good as the best counts as right even when
  // its mask differs.
  const bool right = !WorseThan(values[discard], best.expectedPerCoin);
  // In coins for the whole bet: 1.5365 against 1.0000 per coin on 5 coins costs 2.6825.
  const double cost = (best.expectedPerCoin - values[discard]) * coinsBet;
  if (RecordKeeper* record = RecordOf(session)) {
    record->DrillDecision(right);
    // The chart line is noted in its English words whatever the session's language, because the
    // drill finds a line again by comparing the English words.
    record->NoteChartLine(table, ChartPlaceOf(kEnglish, game, dealt, coinsBet).words, right);
    if (!right) {
      record->NoteMistake(
          PokerMistakeOf(dealt, coinsBet, discard, best.discard, cost, table == kPokerId ? std::string() : table));
    }
  }
  // A right hold ends here without a message.
  if (right) {
    ++tally.best;
    return;
  }
  // Err takes the loss per coin with the bet beside it, unlike the mistake above, whose cost is
  // already multiplied by the coins.
  tally.Err(best.expectedPerCoin - values[discard], coinsBet, session.coach.warnAbove);
  const TextAttribute saved = con.Attribute();
  con.SetAttribute(kVerdictAttribute);
  PrintCentred(con, kVerdictRow, HoldVerdictText(session, dealt, best, values[discard]));
  con.SetAttribute(saved);
}

Mistake PokerMistakeOf(const PokerHand& dealt, int coinsBet, DiscardMask taken, DiscardMask best, double cost,
                       const std::string& table) {
  Mistake m;
  m.machine = RecordedMachine::Poker;
  m.table = table;
  // The order matters: the taken and the best mask have the same type, so swapping them would
  // still compile.
  m.poker = {dealt, coinsBet, taken, best};
  m.cost = cost;
  return m;
}

void ClearHoldVerdict(Console& con, const Session& session) {
  if (!session.coach.on) return;
  const TextAttribute saved = con.Attribute();
  con.SetAttribute(kBlankAttribute);
  // The blanks cover the 50 columns of the message area, the most a verdict may fill.
  con.Blank(kVerdictRow, session.creditsSettings.messageColumn, 50);
  con.SetAttribute(saved);
}

}  // namespace zelvaro
