#pragma once
// The chart at the poker machine with the coach: the line of the longest
// tier a hand uses, named after each draw on the two rows between the cards
// and the message area, with where the chart and the best hold part.
#include <memory>
#include <optional>
#include <string>

#include "poker/odds/hold_analysis.h"
#include "poker/poker_game.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

inline constexpr int kChartNoteRow = 12;  // and the row under it

// Where a hand falls on the chart the coach uses: the line (from 1), its
// words in the session's language, the hold the chart keeps.
struct ChartPlace {
  int line = 0;
  std::string words;
  DiscardMask discard = 0;
  double expectedPerCoin = 0;
};
ChartPlace ChartPlaceOf(Language language, const PokerGame& game, const PokerHand& dealt, int coinsBet);

// The same for many hands of one game and bet, its tables taken once.
class ChartPlacer {
 public:
  ChartPlacer(const PokerGame& game, int coinsBet);
  ~ChartPlacer();
  ChartPlace Place(Language language, const PokerHand& dealt) const;

 private:
  struct Tables;
  std::unique_ptr<Tables> tables_;
};
inline ChartPlace ChartPlaceOf(const Session& session, const PokerGame& game, const PokerHand& dealt, int coinsBet) {
  return ChartPlaceOf(session.language, game, dealt, coinsBet);
}
// The line of the chart a hold is on, from 1; nothing when none of its
// classes is on it (an exception to the chart).
std::optional<ChartPlace> LineOfHold(const Session& session, const PokerGame& game, const PokerHand& dealt,
                                     DiscardMask discard, int coinsBet);

// Builds the chart of the bet before its first deal shows. Nothing without
// the coach.
void PrepareChart(const Session& session, const PokerGame& game, int coinsBet);

// "Chart line 7: 4 to a flush" ("Tabla, linea 7: 4 a color").
std::string ChartLineText(const Session& session, int line, const std::string& words);

// A note on one of the two rows (0 or 1), centred, within 78 columns.
void ShowChartNote(Console& con, int row, const std::string& text);
void ClearChartNotes(Console& con, const Session& session);

// After the draw: the line the dealt hand used and, where the chart's hold
// is worth less than the best one, that they part and what the best keeps.
void NameChartLine(Console& con, const Session& session, const PokerGame& game, const PokerHand& dealt,
                   int coinsBet);

}  // namespace zelvaro
