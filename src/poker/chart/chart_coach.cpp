/*
 * Finds the chart line for a dealt hand, or for a hold the player chose, and writes it on the two
 * note rows. Both lookups sort the hand first, because the chart's masks count sorted positions
 * while a DiscardMask counts dealt ones. Line indexes run from 0 here and from 1 in a ChartPlace.
 * NameChartLine joins the parts: it places the hand, writes the line, then adds a second note only
 * if the chart's hold is worth less than the best.
 */
#include "poker/chart/chart_coach.h"

#include "odds/tie_rule.h"
#include "poker/odds/poker_chart_game.h"
#include "poker/poker_coach.h"
#include "poker/poker_screen.h"
#include "shell/report_format.h"

namespace zelvaro {
namespace {

constexpr int kCoachTier = kChartTiers - 1;  // the longest
constexpr TextAttribute kNoteAttribute = 0x1e;
constexpr int kNoteColumns = 78;

}  // namespace

// The chart is only referred to, so it must outlive the placer; the view is the placer's own.
struct ChartPlacer::Tables {
  const PokerChart& chart;
  PokerChartGame view;
};

// Any bet other than kMaxCoins gets the one-coin view: a bet of 3 is passed on as 1.
ChartPlacer::ChartPlacer(const PokerGame& game, int coinsBet)
    : tables_(new Tables{ChartOfGame(game, coinsBet), PokerChartGame(game, coinsBet == kMaxCoins ? kMaxCoins : 1)}) {}

// Defined here because unique_ptr needs the complete Tables to delete it, and the header only
// declares it.
ChartPlacer::~ChartPlacer() = default;

ChartPlace ChartPlaceOf(Language language, const PokerGame& game, const PokerHand& dealt, int coinsBet) {
  return ChartPlacer(game, coinsBet).Place(language, dealt);
}

ChartPlace ChartPlacer::Place(Language language, const PokerHand& dealt) const {
  const PokerChart& chart = tables_->chart;
  const PokerChartGame& view = tables_->view;
  const AscendingHand hand = Ascending(dealt);
  const ChartPick pick =
      PickByChart(chart, kCoachTier, hand.cards, view.HeldValues(hand.cards), view.LineOf(hand.cards));
  // at() throws if the pick's line is outside the tier instead of reading past its lines.
  const ChartLine& line = chart.tiers[kCoachTier].lines.at(pick.line);
  return {pick.line + 1, LineText(chart, line, language), DiscardOf(hand, pick.held), pick.value};
}

std::optional<ChartPlace> LineOfHold(const Session& session, const PokerGame& game, const PokerHand& dealt,
                                     DiscardMask discard, int coinsBet) {
  const PokerChart& chart = ChartOfGame(game, coinsBet);
  const PokerChartGame view(game, coinsBet == kMaxCoins ? kMaxCoins : 1);
  const AscendingHand hand = Ascending(dealt);
  // Turns the discards by dealt position into held bits by sorted position. With position {2, 0,
  // 1, 3, 4} and discard 1, sorted card 1 goes and held becomes 29 (binary 11101).
  unsigned held = 0;
  for (int j = 0; j < 5; ++j) {
    if (!(discard & (1u << hand.position[j]))) held |= 1u << j;
  }
  const HoldClasses classes = ClassesOfHold(hand.cards, held, chart.traits, view.LineOf(hand.cards));
  const ChartTier& tier = chart.tiers[kCoachTier];
  int best = -1;
  // A hold can fall in several classes. The lowest line wins, as the chart is read from the top;
  // classes missing from the index or with a negative line in this tier are passed over.
  for (int k = 0; k < classes.count; ++k) {
    const auto found = chart.classIndex.find(classes.classes[k].Key());
    if (found == chart.classIndex.end()) continue;
    const int line = tier.lineOf[found->second];
    if (line >= 0 && (best < 0 || line < best)) best = line;
  }
  if (best < 0) return std::nullopt;
  // The value is looked up by the sorted held mask, while the discard goes back as the caller gave
  // it.
  return ChartPlace{best + 1, LineText(chart, tier.lines[best], session.language), discard,
                    view.HeldValues(hand.cards)[held]};
}

void PrepareChart(const Session& session, const PokerGame& game, int coinsBet) {
  if (session.coach.on) ChartOfGame(game, coinsBet);
}

std::string ChartLineText(const Session& session, int line, const std::string& words) {
  const std::string n = std::to_string(line);
  return Say(session, "Chart line " + n + ": ", "Tabla, linea " + n + ": ") + words;
}

void ShowChartNote(Console& con, int row, const std::string& text) {
  const TextAttribute saved = con.Attribute();
  con.SetAttribute(kTextAttribute);  // as the machine's screen was cleared
  // Blanked first, so that a short note leaves no tail of a longer one.
  con.Blank(kChartNoteRow + row, 2, kNoteColumns);
  con.SetAttribute(kNoteAttribute);
  con.PrintCentred(kChartNoteRow + row, 40, text.substr(0, kNoteColumns));
  con.SetAttribute(saved);
}

void ClearChartNotes(Console& con, const Session& session) {
  if (!session.coach.on) return;
  const TextAttribute saved = con.Attribute();
  con.SetAttribute(kTextAttribute);
  for (int row = 0; row < 2; ++row) con.Blank(kChartNoteRow + row, 2, kNoteColumns);
  con.SetAttribute(saved);
}

void NameChartLine(Console& con, const Session& session, const PokerGame& game, const PokerHand& dealt,
                   int coinsBet) {
  if (!session.coach.on) return;
  const ChartPlace place = ChartPlaceOf(session, game, dealt, coinsBet);
  ShowChartNote(con, 0, ChartLineText(session, place.line, place.words));
  const HoldValue best = BestHold(game.table, dealt, coinsBet);
  // When the two are worth the same, the second row is not touched, so a note already there stays
  // until ClearChartNotes.
  if (!WorseThan(place.expectedPerCoin, best.expectedPerCoin)) return;
  // The highest mask, 31 of 0 to 31, discards all five cards and leaves none to name.
  const std::string keep = best.discard == kDiscardMaskCount - 1 ? Say<std::string>(session, "none", "ninguna")
                                                                  : KeptCardsText(session, dealt, best.discard);
  ShowChartNote(con, 1,
                Say<std::string>(session, "The chart and the best hold part: keep ",
                                 "Tabla y mejor juego difieren: mantener ") +
                    keep + ", " + DecimalText(best.expectedPerCoin, 4) + Say<std::string>(session, " (chart ", " (tabla ") +
                    DecimalText(place.expectedPerCoin, 4) + ")");
}

}  // namespace zelvaro
