#include "poker/discard_entry.h"

#include <array>
#include <string_view>

#include "cards/card_faces.h"
#include "odds/tie_rule.h"
#include "poker/chart/chart_coach.h"
#include "poker/chart/chart_screen.h"
#include "poker/hold_warning.h"
#include "poker/poker_coach.h"
#include "poker/poker_screen.h"
#include "poker/ranked_holds.h"
#include "shell/credits_dialogues.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

constexpr int kInstructionsColumn = 19;
constexpr int kFirstReplacement = kHandSize + 1;
// The stock holds five cards: a press beyond them would read past the deal.
constexpr int kMaxDiscards = kDealSize - kHandSize;

struct Instruction {
  int row;
  std::string_view english;
  std::string_view spanish;
};

constexpr Instruction kInstructions[] = {
    {14, "  Press numbers of cards you wish to discard", "    Use cuantas cartas desea descontinuar"},
    {15, "         Press [Del] to cancel entries ", "        Use [Del] para cancelar entrada"},
    {16, "          Press [*] to complete hand", "        Use [*] para completar la mano"},
};

enum class EntryEnd { Complete, Cancel, Retry, Leave };

// Lesson notes on the two rows between the cards and the message area.
void ShowLessonNote(Console& con, const Session& session, const PokerGame& game, const PokerHand& dealt,
                    const HoldValue& best, int wrong, int coinsBet) {
  if (wrong == 1) {
    ShowChartNote(con, 0, Say<std::string>(session, "There is a better hold: look again",
                                           "Hay un juego mejor: busquelo otra vez"));
    return;
  }
  if (wrong == 2) {
    const std::optional<ChartPlace> place = LineOfHold(session, game, dealt, best.discard, coinsBet);
    ShowChartNote(con, 0,
                  place ? Say<std::string>(session, "Hint: ", "Pista: ") + ChartLineText(session, place->line, place->words)
                        : Say<std::string>(session, "Hint: the best hold is an exception to the chart",
                                           "Pista: el mejor juego es una excepcion de la tabla"));
    return;
  }
  ShowChartNote(con, 0, Say<std::string>(session, "The best hold is marked: [*] draws it",
                                         "El mejor juego esta marcado: [*] lo juega"));
}

// The marks of one pass over a fresh copy of the dealt hand. The deal takes
// each replacement as its key is pressed.
struct Marks {
  DealOrder& deal;
  std::vector<int>& discardList;
  int nextReplacement = kFirstReplacement;

  void Press(Console& con, int p) {
    if (static_cast<int>(discardList.size()) == kMaxDiscards) return;
    deal.card[p] = deal.card[nextReplacement++];
    discardList.push_back(p);
    WriteLabel(con, p, kMarkedAttribute);  // the screen still shows the dealt card
  }
};

// The coach's best hold in place of the player's marks, its discards marked
// as if pressed in the order of the positions, and what it is worth in
// place of the instructions.
void MarkBestHold(Console& con, const Session& session, const PokerTable& table, const DealOrder& dealt, Marks& marks,
                  int coinsBet) {
  for (int p : marks.discardList) WriteLabel(con, p, kLabelAttribute);
  marks.discardList.clear();
  marks.deal = dealt;
  marks.nextReplacement = kFirstReplacement;
  const HoldValue best = BestHold(table, HandOf(dealt), coinsBet);
  for (int p = 1; p <= kHandSize; ++p) {
    if (best.discard & (1u << (p - 1))) marks.Press(con, p);
  }
  ShowBestPlay(con, session, best);
}

DiscardMask MaskOf(const std::vector<int>& discardList) {
  DiscardMask discard = 0;
  for (int p : discardList) discard |= 1u << (p - 1);
  return discard;
}

EntryEnd MarkDiscards(Console& con, const Session& session, const PokerGame& game, DealOrder& deal,
                      std::vector<int>& discardList, int coinsBet, HoldLesson& lesson) {
  const PokerTable& table = game.table;
  const DealOrder dealt = deal;
  Marks marks{deal, discardList};
  bool bestPlayShown = false;
  SavedCells rankedHolds;  // under the list of "?", the pay table
  Key answered;            // the key that answered a warning, acted on here
  con.DiscardWaitingKeys();  // nothing typed during the deal marks a card
  for (;;) {
    const Key key = answered.empty() ? UpperCase(con.WaitKey()) : answered;
    answered = Key();
    if (bestPlayShown) {  // the instructions come back with the next key
      ClearMessageArea(con, session);
      ShowDiscardInstructions(con, session);
      bestPlayShown = false;
    }
    rankedHolds.GiveBack(con);
    // Del with nothing marked stands pat as "*" does, so it is warned of too.
    const bool completes = key == '*' || (discardList.empty() && (key == keys::Del || key == '.'));
    if (completes && session.coach.lesson) {
      // A weaker hold is not drawn: after two wrong tries a hint, then the
      // best hold marked.
      const PokerHand hand = HandOf(dealt);
      const DiscardMask tried = MaskOf(discardList);
      if (!lesson.firstTry) lesson.firstTry = tried;
      const HoldAnalysis analysis(table, coinsBet);
      const HoldValue best = analysis.Best(hand);
      if (WorseThan(analysis.Values(hand)[tried], best.expectedPerCoin)) {
        ShowLessonNote(con, session, game, hand, best, ++lesson.wrongTries, coinsBet);
        if (lesson.wrongTries < 3) return EntryEnd::Retry;
        MarkBestHold(con, session, table, dealt, marks, coinsBet);
        bestPlayShown = true;
        continue;
      }
      ClearChartNotes(con, session);
    }
    if (completes) {
      const auto answer = WarnOfWeakerHold(con, session, table, HandOf(dealt), MaskOf(discardList), coinsBet);
      if (answer && *answer != keys::Enter) {
        ShowDiscardInstructions(con, session);
        answered = *answer;
        continue;
      }
    }
    if (key == '*') {
      ClearMessageArea(con, session);
      return EntryEnd::Complete;
    }
    // The Delete key, or the keypad's Del under NumLock.
    if (key == keys::Del || key == '.') return EntryEnd::Cancel;
    if (key == keys::Esc) {
      ClearMessageArea(con, session);
      return EntryEnd::Leave;
    }
    if (key == ' ' && session.coach.on) {
      MarkBestHold(con, session, table, dealt, marks, coinsBet);
      bestPlayShown = true;
    }
    if (key == 'C' && session.coach.on) ShowPokerChart(con, session, game, coinsBet, HandOf(dealt));
    if (key == '?' && session.coach.on) {
      ShowRankedHolds(con, session, table, HandOf(dealt), MaskOf(discardList), coinsBet, rankedHolds);
    }
    if (key.Digit() >= 1 && key.Digit() <= kHandSize) marks.Press(con, key.Digit());
  }
}

}  // namespace

void ShowDiscardInstructions(Console& con, const Session& session) {
  con.SetAttribute(kBoxAttribute);
  for (const Instruction& line : kInstructions) {
    con.SetCursor(line.row, kInstructionsColumn);
    con.PrintText(Say(session, line.english, line.spanish));
  }
}

Visit DiscardEntry(Console& con, const Session& session, const PokerGame& game, DealOrder& deal, int coinsBet,
                   HoldLesson* lessonKept) {
  const DealOrder savedDeal = deal;
  std::vector<int> discardList;
  HoldLesson lesson;
  HoldLesson& tries = lessonKept != nullptr ? *lessonKept : lesson;
  for (;;) {
    discardList.clear();
    const EntryEnd end = MarkDiscards(con, session, game, deal, discardList, coinsBet, tries);
    if (end == EntryEnd::Leave) return Visit::Leaves;
    if (end == EntryEnd::Retry) {
      for (int p : discardList) WriteLabel(con, p, kLabelAttribute);
      deal = savedDeal;
      continue;
    }
    if (discardList.empty()) {
      // Del with nothing marked stands pat like "*", and like it leaves the
      // message area clear for the next coins question.
      if (end == EntryEnd::Cancel) ClearMessageArea(con, session);
      break;
    }
    for (int p : discardList) WriteLabel(con, p, kLabelAttribute);
    if (end == EntryEnd::Complete) break;
    deal = savedDeal;  // the screen never changed: only the marks go
    ShowDiscardInstructions(con, session);
  }
  DrawReplacements(con, session, game, deal, discardList);
  return Visit::GoesOn;
}

void DrawReplacements(Console& con, const Session& session, const PokerGame& game, const DealOrder& deal,
                      const std::vector<int>& discardList) {
  if (discardList.empty()) return;
  con.SetAttribute(session.monochromeDisplay ? kPlainAttribute : kCardBack);
  for (int p : discardList) DrawCardBack(con, CardSize::Large, kCardTop, CardLeft(p));
  for (int p : discardList) DrawFaceAt(con, session, deal, p, game.table.family);
}

}  // namespace zelvaro
