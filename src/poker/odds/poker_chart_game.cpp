/*
 * Presents a video-poker game at one bet to the chart builder: it walks the distinct deals, values
 * each hold from the family's shared draw counts and names the paying lines. ChartOfGame wraps a
 * game this way and fetches its chart. Ascending and DiscardOf translate between the chart's
 * sorted rank-major cards and a hand's own positions.
 */
#include "poker/odds/poker_chart_game.h"

#include <algorithm>

#include "poker/odds/distinct_deals.h"

namespace zelvaro {

HandTraits TraitsOf(PokerFamily family) {
  switch (family) {
    case PokerFamily::kDeuces: return {true, false, 15};
    case PokerFamily::kJoker: return {false, true, 13};
    default: return {false, false, 11};
  }
}

// The class declares draws_ ahead of paid_, and that order must stay, since paid_ is computed from
// draws_.
PokerChartGame::PokerChartGame(const PokerGame& game, int coinsBet)
    : id_(game.id + (coinsBet == kMaxCoins ? "@5" : "@1")),
      family_(game.table.family),
      traits_(TraitsOf(game.table.family)),
      draws_(SharedDrawCounts(game.table.family)),
      paid_(draws_.PaidBySubset(PaysForBet(game.table, coinsBet))) {}

void PokerChartGame::ForEachDeal(const ChartDealVisit& visit) const {
  ForEachDistinctDeal(visit);
  if (draws_.DeckSize() > kDeckSize) ForEachDistinctDealWithJoker(visit);
}

std::array<double, 32> PokerChartGame::HeldValues(const std::array<int, 5>& ascendingCards) const {
  const std::array<std::int64_t, 32> paid = paid_.DrawnTo(ascendingCards);
  std::array<double, 32> values{};
  // The total paid over a hold's draws, divided by their number, gives its average return; bit j
  // of held keeps the j-th ascending card.
  for (unsigned held = 0; held < 32; ++held) values[held] = double(paid[held]) / draws_.Draws(HeldCount(held));
  return values;
}

int PokerChartGame::LineOf(const std::array<int, 5>& ascendingCards) const {
  const int line = draws_.LineOfHand(ascendingCards);
  return line == kNoPayLine ? -1 : line;
}

std::string PokerChartGame::LineName(int line, Language language) const {
  const FamilyRules& rules = RulesOf(family_);
  if (line < 0 || line >= rules.lineCount) return "";
  return std::string(language == kSpanish ? rules.lines[line].spanish : rules.lines[line].english);
}

const PokerChart& ChartOfGame(const PokerGame& game, int coinsBet) {
  // Bets below the maximum become 1 coin, so they share one id and one kept chart.
  return ChartOf(PokerChartGame(game, coinsBet == kMaxCoins ? kMaxCoins : 1));
}

AscendingHand Ascending(const PokerHand& hand) {
  AscendingHand sorted;
  const auto rankMajor = [&](int p) { return RankMajorCard(Card::FromNumber(hand[p])); };
  for (int p = 0; p < 5; ++p) sorted.position[p] = p;
  std::sort(sorted.position.begin(), sorted.position.end(), [&](int a, int b) { return rankMajor(a) < rankMajor(b); });
  for (int j = 0; j < 5; ++j) sorted.cards[j] = rankMajor(sorted.position[j]);
  return sorted;
}

DiscardMask DiscardOf(const AscendingHand& hand, unsigned held) {
  DiscardMask discard = 0;
  for (int j = 0; j < 5; ++j) {
    // With positions {4, 2, 0, 1, 3} and held 0b00011, positions 0, 1 and 3 go, giving mask 11.
    if (!(held & (1u << j))) discard |= 1u << hand.position[j];
  }
  return discard;
}

}  // namespace zelvaro
