#pragma once
// A strategy chart for a video-poker game: hand classes ranked so that
// keeping the highest class a hand has decides every deal, in three tiers
// of at most 12, 25 and 45 lines, each with its exact return played so over
// every deal. Generated from the game's exact hold values: a first order
// from what each deal's best class gains over the others, improved one
// class's move at a time (on, off or along the chart) while a move gains;
// then cut to each tier's length by what costs least per line saved (a
// class dropped, or moved beside others of its kind to share their line),
// and improved again. Two starts, the better kept for each tier.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "poker/odds/chart_game.h"

namespace zelvaro {

inline constexpr int kChartTiers = 3;
inline constexpr std::array<int, kChartTiers> kTierLines{12, 25, 45};

// Classes that read as one line ("Pair of J-A"), in the chart's order.
struct ChartLine {
  std::vector<int> classes;  // indices into PokerChart::classes
};

struct ChartTier {
  std::vector<ChartLine> lines;
  double returnPerCoin = 0;  // played by this tier over every deal
  std::vector<int> lineOf;   // by class: its line, -1 when not on it
};

struct PokerChart {
  std::string gameId;
  HandTraits traits;
  std::vector<HandClass> classes;  // every class the game's holds are
  std::unordered_map<std::uint64_t, int> classIndex;  // by HandClass::Key
  std::vector<int> group;          // by class: classes of one group may share a line
  std::vector<int> groupSize;      // by group: how many classes the game has in it
  std::vector<int> groupCap;       // by group: how many of them fit on one line
  std::array<std::vector<std::string>, 2> lineNames;  // the game's paying lines, by language
  std::array<ChartTier, kChartTiers> tiers;
  double bestReturnPerCoin = 0;
  double deals = 0;  // the number of deals, the weights summed
};

PokerChart BuildPokerChart(const ChartGame& game);

// The game's chart, built on the first call for its id and kept for the
// rest of the process.
const PokerChart& ChartOf(const ChartGame& game);

// What a tier keeps of a hand: the first line it has, and of the holds on
// that line the best ("A pair" with two pairs dealt: the better pair; the
// two ways of a pair's cards to make "Unsuited K Q J").
struct ChartPick {
  int line = -1;
  unsigned held = 0;  // bit j: the j-th of the ascending cards
  double value = 0;
};
ChartPick PickByChart(const PokerChart& chart, int tier, const std::array<int, 5>& ascendingCards,
                      const std::array<double, 32>& heldValues, int madeLine);

// A line in words, within 60 columns.
std::string LineText(const PokerChart& chart, const ChartLine& line, Language language);

}  // namespace zelvaro
