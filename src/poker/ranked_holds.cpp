/*
 * Turns the analysis of a dealt hand into the coach's list and lays it over the pay table.
 * RankedHoldLines values the holds at the current bet, ranks them and writes them as text;
 * ShowRankedHolds then saves the cells underneath and prints those lines. The player's hold is
 * recognised by comparing discard masks, and its flag travels with the line to choose the colour.
 */
#include "poker/ranked_holds.h"

#include <algorithm>
#include <string>

#include "poker/odds/hold_ranking.h"
#include "poker/poker_coach.h"
#include "poker/poker_screen.h"
#include "shell/report_format.h"

namespace zelvaro {
namespace {

// Seven rows are just enough for the fullest list: a heading, five holds and the player's own.
constexpr int kFirstRow = 18, kLastRow = 24;
constexpr int kColumn = 5;
constexpr int kHoldWidth = 36;   // "  1= mantener 10♥ 10♦ 10♣ 10♠ 9♠" and room
constexpr int kValueWidth = 9;   // "800.0000"
constexpr TextAttribute kHeadingAttribute = 0x1f;
constexpr TextAttribute kYoursAttribute = 0x1e;

// Counts bytes, which are columns here because the text is in code page 437. Text already as wide
// as the field is returned whole, never cut.
std::string Padded(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.append(width - text.size(), ' ');
  return text;
}

std::string RightAligned(const std::string& text, int width) {
  return std::string(std::max(0, width - static_cast<int>(text.size())), ' ') + text;
}

// Rank 1 tied gives "  1=" and untied "  1 ", so the words after it start in the same column
// either way.
RankedHoldLine HoldLine(const Session& s, const PokerHand& dealt, const RankedHold& hold, bool yours) {
  std::string rank = RightAligned(std::to_string(hold.rank), 3) + (hold.tied ? "=" : " ");
  std::string line = Padded(rank + Say<std::string>(s, " keep ", " mantener ") + KeptCardsText(s, dealt, hold.discard),
                            kHoldWidth) +
                     RightAligned(DecimalText(hold.expectedPerCoin, 4), kValueWidth);
  if (yours) line += Say<std::string>(s, "  yours", "  suya");
  return {line, yours};
}

std::string Heading(const Session& s, int coinsBet) {
  const std::string coins = std::to_string(coinsBet);
  return coinsBet == 1 ? Say<std::string>(s, "Best holds at 1 coin, expected pay per coin",
                                          "Mejores juegos con 1 moneda, pago esperado por moneda")
                       : Say(s, "Best holds at " + coins + " coins, expected pay per coin",
                             "Mejores juegos con " + coins + " monedas, pago esperado por moneda");
}

}  // namespace

std::vector<RankedHoldLine> RankedHoldLines(const Session& s, const PokerTable& table, const PokerHand& dealt,
                                            DiscardMask marked, int coinsBet) {
  const auto ranked = RankHolds(HoldAnalysis(table, coinsBet).Values(dealt));
  std::vector<RankedHoldLine> lines{{Heading(s, coinsBet)}};
  // Reads the first five without a size check, so the ranking must hold at least that many.
  for (int i = 0; i < kRankedHoldsShown; ++i) {
    lines.push_back(HoldLine(s, dealt, ranked[i], ranked[i].discard == marked));
  }
  const auto mine = std::find_if(ranked.begin(), ranked.end(), [&](const RankedHold& h) { return h.discard == marked; });
  // Indexes 0 to 4 were listed and flagged above; a hold at index 7, say, gets the sixth line with
  // its true rank.
  if (mine - ranked.begin() >= kRankedHoldsShown) lines.push_back(HoldLine(s, dealt, *mine, true));
  return lines;
}

void ShowRankedHolds(Console& con, const Session& session, const PokerTable& table, const PokerHand& dealt,
                     DiscardMask marked, int coinsBet, SavedCells& saved) {
  const std::vector<RankedHoldLine> lines = RankedHoldLines(session, table, dealt, marked, coinsBet);
  // Taken before the loops change it and put back at the end, so the caller's colour survives the
  // list.
  const TextAttribute attribute = con.Attribute();
  for (int row = kFirstRow; row <= kLastRow; ++row) {
    // The cells must be kept before the row is blanked, or the blanks would be saved in place of
    // the pay table.
    saved.Keep(con, row, 1, kColumns);
    con.SetAttribute(kBlankAttribute);
    con.Blank(row, 1, kColumns);
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    con.SetAttribute(i == 0 ? kHeadingAttribute : lines[i].yours ? kYoursAttribute : kBoxAttribute);
    con.PrintClipped(kFirstRow + static_cast<int>(i), kColumn, lines[i].text);
  }
  con.SetAttribute(attribute);
}

}  // namespace zelvaro
