/*
 * Works out a basic strategy chart from the odds of each play, and reads it back as a strategy.
 * For each up card, MakeBasicChart goes through the two-card hands, adds their weighted values
 * into rows by total or pair, and CellOf turns each row into a cell. A cell names the best play
 * and, for doubles and surrenders, what to do where that play is refused. ChartStrategy picks the
 * cell for a hand and lets Resolve settle it by what is allowed at that moment.
 */
#include "blackjack/odds/basic_chart.h"

#include <algorithm>

#include "odds/tie_rule.h"

namespace zelvaro {
namespace {

// The values of each play summed over a row's hands, each weighted by its
// chance; joint values, so rows compare as the conditional ones do.
struct RowSums {
  double hit = 0, stand = 0, dbl = 0, split = 0, surrender = 0;
  // Stays false for a row that no hand reached, so CellOf does not compare sums that are all
  // nought.
  bool any = false;
};

// The best play first, then what stands in for a double or a surrender
// where the rules refuse it.
ChartCell CellOf(const RowSums& s, bool mayDouble, bool maySurrender, bool isPair) {
  if (!s.any) return ChartCell::S;
  // Kept apart from best, because the second letter of a double or surrender cell depends on it
  // even after a better play has replaced hit or stand. Sums of -0.30 for hit, -0.40 for stand and
  // -0.20 for double give Dh.
  const bool hitOverStand = BetterThan(s.hit, s.stand);
  double best = std::max(s.hit, s.stand);
  ChartCell cell = hitOverStand ? ChartCell::H : ChartCell::S;
  if (isPair && BetterThan(s.split, best)) {
    best = s.split;
    cell = ChartCell::P;
  }
  if (mayDouble && BetterThan(s.dbl, best)) {
    best = s.dbl;
    cell = hitOverStand ? ChartCell::Dh : ChartCell::Ds;
  }
  if (maySurrender && BetterThan(s.surrender, best)) {
    // Split is measured against hit and stand again, since best may by now be the double's value.
    const bool split = isPair && BetterThan(s.split, std::max(s.hit, s.stand));
    cell = split ? ChartCell::Rp : hitOverStand ? ChartCell::Rh : ChartCell::Rs;
  }
  return cell;
}

}  // namespace

std::string_view CellText(ChartCell cell) {
  // The texts stand in the order of ChartCell's values, which index them.
  constexpr std::string_view kTexts[] = {"H", "S", "Dh", "Ds", "P", "Rh", "Rs", "Rp"};
  return kTexts[static_cast<int>(cell)];
}

ChartCell BasicChart::TotalCell(PlayerHand hand, int upValue) const {
  // The clamp keeps the index within the rows the chart fills: a hard total above 21 reads the row
  // for 21.
  const int total = std::clamp(hand.Total(), 4, 21);
  return hand.Soft() ? soft[std::max(total, 12)][upValue] : hard[total][upValue];
}

BasicChart MakeBasicChart(const BlackjackRules& rules) {
  PlayOdds odds(rules);
  return MakeBasicChart(odds);
}

BasicChart MakeBasicChart(PlayOdds& odds) {
  // The rules come from the odds object, so the chart's permissions match the values it is built
  // from.
  const BlackjackRules& rules = odds.Rules();
  BasicChart chart;
  const CardCounts shoe = CardCounts::FullShoe(rules.decks);
  const bool maySurrender = rules.lateSurrender;
  for (int up = kAceValue; up <= kTenValue; ++up) {
    std::array<RowSums, 22> hard{}, soft{};
    std::array<RowSums, 11> pairs{};
    for (int a = kAceValue; a <= kTenValue; ++a) {
      // Starting b at a visits each pair of values once; the doubled count below makes up for the
      // other order of two unlike cards. For 6 and ten against a ten in one deck, the chance is
      // 4/52 times 32/51 times 15/50, about 0.0145.
      for (int b = a; b <= kTenValue; ++b) {
        CardCounts unseen = shoe;
        double chance = static_cast<double>(unseen.count[a]) / unseen.total;
        unseen.Remove(a);
        chance *= static_cast<double>(unseen.count[b] * (a == b ? 1 : 2)) / unseen.total;
        unseen.Remove(b);
        chance *= static_cast<double>(unseen.count[up]) / unseen.total;
        if (chance == 0) continue;
        unseen.Remove(up);
        const PlayerHand hand = PlayerHand::Of(a).With(b);
        if (hand.Total() == 21) continue;  // a blackjack has no play
        RowSums one;
        one.any = true;
        one.stand = chance * odds.Stand(unseen, up, hand);
        one.hit = chance * odds.Hit(unseen, up, hand, HandKind::Unsplit, Continuation::Best());
        // A play the rules refuse keeps a sum of 0, which would beat any losing play. CellOf
        // therefore needs the permissions as well as the sums.
        if (rules.MayDouble(hand.Total(), 2, false)) one.dbl = chance * odds.Double(unseen, up, hand);
        if (maySurrender) one.surrender = chance * odds.Surrender(unseen, up);
        auto add = [](RowSums& to, const RowSums& from) {
          to.any = true;
          to.hit += from.hit, to.stand += from.stand, to.dbl += from.dbl, to.surrender += from.surrender;
        };
        if (a == b) {
          RowSums pair = one;
          pair.split = chance * odds.Split(unseen, up, a, Continuation::Best());
          // Assigned and not added: for one up card, a pair row has just this one hand.
          pairs[a] = pair;
          // The pair's total row only where no other two cards make it:
          // 2,2 the hard 4, a,a the soft 12, ten,ten the hard 20.
          if (a == 2 || a == kTenValue) add(hard[hand.Total()], one);
          if (a == kAceValue) add(soft[12], one);
        } else if (hand.Soft()) {
          add(soft[hand.Total()], one);
        } else {
          add(hard[hand.Total()], one);
        }
      }
    }
    // Rows no two cards make (hard 21, soft 21 past the blackjack) stand.
    for (int t = 4; t <= 21; ++t) {
      chart.hard[t][up] = CellOf(hard[t], rules.MayDouble(t, 2, false), maySurrender, false);
    }
    for (int t = 12; t <= 21; ++t) {
      chart.soft[t][up] = CellOf(soft[t], rules.MayDouble(t, 2, false), maySurrender, false);
    }
    for (int v = kAceValue; v <= kTenValue; ++v) {
      // Two aces total 12, not twice their value of 1, and the doubling rule goes by the total.
      chart.pair[v][up] = CellOf(pairs[v], rules.MayDouble(2 * v == 2 ? 12 : 2 * v, 2, false), maySurrender, true);
    }
  }
  return chart;
}

char ChartStrategy::Resolve(ChartCell cell, bool mayDouble, bool maySurrender, bool maySplit) {
  switch (cell) {
    case ChartCell::H: return 'H';
    case ChartCell::S: return 'S';
    case ChartCell::Dh: return mayDouble ? 'D' : 'H';
    case ChartCell::Ds: return mayDouble ? 'D' : 'S';
    case ChartCell::P: return maySplit ? 'P' : 'H';
    case ChartCell::Rh: return maySurrender ? 'R' : 'H';
    case ChartCell::Rs: return maySurrender ? 'R' : 'S';
    case ChartCell::Rp: return maySurrender ? 'R' : maySplit ? 'P' : 'H';
  }
  return 'S';
}

char ChartStrategy::FirstPlay(int firstRank, int secondRank, int upRank) const {
  const int up = ValueOfRank(upRank);
  const PlayerHand hand = PlayerHand::Of(ValueOfRank(firstRank)).With(ValueOfRank(secondRank));
  const bool mayDouble = rules_.MayDouble(hand.Total(), 2, false);
  // Ranks are compared, not values: a king and a ten are no pair here and read the hard 20 row.
  if (firstRank == secondRank) {
    return Resolve(chart_.pair[ValueOfRank(firstRank)][up], mayDouble, rules_.lateSurrender, true);
  }
  return Resolve(chart_.TotalCell(hand, up), mayDouble, rules_.lateSurrender, false);
}

char ChartStrategy::PlayOf(PlayerHand hand, int, HandKind, bool mayDouble, int upRank) const {
  // Surrender and split are passed as refused, so Rh gives H and Rs gives S; splitting again is
  // left to Resplits.
  return Resolve(chart_.TotalCell(hand, ValueOfRank(upRank)), mayDouble, false, false);
}

bool ChartStrategy::Resplits(int pairValue, int upRank) const {
  const ChartCell cell = chart_.pair[pairValue][ValueOfRank(upRank)];
  // Rp counts as a split too, as splitting is what that cell falls back on without surrender.
  return cell == ChartCell::P || cell == ChartCell::Rp;
}

}  // namespace zelvaro
