#include "poker/odds/poker_chart.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <memory>

#include "odds/tie_rule.h"

namespace zelvaro {
namespace {

constexpr int kUnlimited = std::numeric_limits<int>::max();
// The width of a line's words: the coach names a line after "Tabla, linea
// 12: " within 78 columns.
constexpr int kLineWidth = 60;

// One class a deal has, at the best of its holds of that class.
struct Option {
  int cls;
  double value;
};

// Every kind of deal, its weight and its classes.
struct DealTable {
  std::vector<double> weight;
  std::vector<int> begin{0};  // deal i's options: [begin[i], begin[i + 1])
  std::vector<Option> options;
  // By class: the deals that have it, with its value there.
  std::vector<std::vector<std::pair<int, double>>> byClass;
};

class ClassBook {
 public:
  explicit ClassBook(PokerChart& chart) : chart_(chart) {}
  int IdOf(const HandClass& c) {
    const auto [found, added] = chart_.classIndex.try_emplace(c.Key(), int(chart_.classes.size()));
    if (added) chart_.classes.push_back(c);
    return found->second;
  }

 private:
  PokerChart& chart_;
};

// Which classes may share a line: the same words but for what tells them
// apart. Words without such a part are a group of their own.
void Group(PokerChart& chart) {
  std::map<std::string, int> groups;
  chart.group.assign(chart.classes.size(), 0);
  for (std::size_t c = 0; c < chart.classes.size(); ++c) {
    const HandClass& hand = chart.classes[c];
    const std::string name = hand.kind == ClassKind::Made ? chart.lineNames[kEnglish][hand.rank] : "";
    const ClassWords w = WordsOf(hand, chart.traits, kEnglish, name);
    const std::string key = w.item == ClassWords::Item::None ? "#" + std::to_string(c)
                                                              : w.open + "|" + w.close + "|" + char('0' + int(w.item));
    const auto [found, added] = groups.try_emplace(key, int(groups.size()));
    chart.group[c] = found->second;
  }
  chart.groupSize.assign(groups.size(), 0);
  for (int g : chart.group) ++chart.groupSize[g];
  // As many hands of cards or names of paying hands as fit the width in
  // both languages, each taken at the widest of its group; a run of paying
  // hands shows its ends joined by " to " or " hasta ".
  std::vector<std::size_t> widest(groups.size(), 0), around(groups.size(), 0);
  for (std::size_t c = 0; c < chart.classes.size(); ++c) {
    const HandClass& hand = chart.classes[c];
    for (Language language : {kEnglish, kSpanish}) {
      const std::string name = hand.kind == ClassKind::Made ? chart.lineNames[language][hand.rank] : "";
      const ClassWords w = WordsOf(hand, chart.traits, language, name);
      const int g = chart.group[c];
      widest[g] = std::max(widest[g], w.text.size() + (hand.kind == ClassKind::Made ? 7 : 2));
      around[g] = std::max(around[g], w.open.size() + w.close.size());
    }
  }
  chart.groupCap.assign(groups.size(), kLineWidth);
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (widest[g] > 2) chart.groupCap[g] = std::max(1, int((kLineWidth - around[g] + 2) / widest[g]));
  }
}

// The names a line of paying hands shows, by the lines it holds: a run of
// three or more by its first and its last.
int LineNamesShown(std::uint32_t paying) {
  int names = 0;
  while (paying != 0) {
    const int run = std::countr_one(paying >> std::countr_zero(paying));
    names += run == 1 ? 1 : 2;
    paying &= ~(((1u << run) - 1) << std::countr_zero(paying));
  }
  return names;
}

// A line being filled: how many classes, and the paying lines of those
// that are paying hands.
struct LineFill {
  int classes = 0;
  std::uint32_t paying = 0;
};

// Whether one more class of the line's group fits on it.
bool Fits(const PokerChart& chart, const LineFill& line, int cls) {
  const HandClass& c = chart.classes[cls];
  const int cap = chart.groupCap[chart.group[cls]];
  if (c.kind == ClassKind::Made) return LineNamesShown(line.paying | (1u << c.rank)) <= cap;
  if (c.kind == ClassKind::RoyalDraw || c.kind == ClassKind::UnsuitedHigh) return line.classes < cap;
  return true;
}

void Add(const PokerChart& chart, LineFill& line, int cls) {
  ++line.classes;
  if (chart.classes[cls].kind == ClassKind::Made) line.paying |= 1u << chart.classes[cls].rank;
}

// Calls start(i) where a line begins at order[i]: neighbours of one group
// share a line, all of them where they are the whole group (its words say
// it short), else as many as a line holds.
template <typename Start>
void SplitIntoLines(const PokerChart& chart, const std::vector<int>& order, Start&& start) {
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    while (j < order.size() && chart.group[order[j]] == chart.group[order[i]]) ++j;
    if (int(j - i) == chart.groupSize[chart.group[order[i]]]) {
      start(i);
    } else {
      LineFill line;
      for (std::size_t k = i; k < j; ++k) {
        if (k == i || !Fits(chart, line, order[k])) {
          start(k);
          line = {};
        }
        Add(chart, line, order[k]);
      }
    }
    i = j;
  }
}

std::vector<ChartLine> LinesOf(const PokerChart& chart, const std::vector<int>& order) {
  std::vector<ChartLine> lines;
  std::vector<std::size_t> starts;
  SplitIntoLines(chart, order, [&starts](std::size_t i) { starts.push_back(i); });
  starts.push_back(order.size());
  for (std::size_t l = 0; l + 1 < starts.size(); ++l) {
    lines.push_back({{order.begin() + std::ptrdiff_t(starts[l]), order.begin() + std::ptrdiff_t(starts[l + 1])}});
  }
  return lines;
}

int LineCount(const PokerChart& chart, const std::vector<int>& order) {
  int lines = 0;
  SplitIntoLines(chart, order, [&lines](std::size_t) { ++lines; });
  return lines;
}

// An order of the classes, the class "draw five new cards" always last (every
// deal has it), and what it picks on each deal: the first class of the order
// the deal has, and the next one.
class Ordering {
 public:
  // allowed: by class, whether it may be on the chart.
  Ordering(const PokerChart& chart, const DealTable& deals, std::vector<int> order, std::vector<bool> allowed)
      : chart_(chart), deals_(deals), order_(std::move(order)), allowed_(std::move(allowed)) {
    Place();
    top_.resize(deals.weight.size());
    second_.resize(deals.weight.size());
    for (std::size_t i = 0; i < deals.weight.size(); ++i) Rescan(int(i));
  }

  const std::vector<int>& Order() const { return order_; }

  // Moves classes while a move gains and keeps the lines within maxLines.
  void Improve(int maxLines, double deals) {
    for (int sweep = 0; sweep < 40; ++sweep) {
      // A class no deal picks still shadows those below it where it is a
      // deal's next pick: off the chart, it may come back where it gains.
      DropUnpicked();
      bool moved = false;
      const int drawFive = order_.back();
      for (int cls = 0; cls < int(chart_.classes.size()); ++cls) {
        if (cls != drawFive && allowed_[cls]) moved = MoveBest(cls, maxLines, deals) || moved;
      }
      // The shortest tier only, where every line counts; elsewhere swaps
      // gain little for their time.
      if (!moved && maxLines == kTierLines[0]) moved = SwapIn(maxLines, deals);
      if (!moved) return;
    }
  }

  // At a full chart, a class off it that would gain more than the cheapest
  // class whose drop makes room for it costs: the two change places.
  bool SwapIn(int maxLines, double deals) {
    // Of the classes off the chart, the gain at their best place, and place
    // * 1024 + class.
    std::vector<std::pair<double, int>> gains;
    for (int cls = 0; cls < int(chart_.classes.size()); ++cls) {
      if (pos_[cls] >= 0 || !allowed_[cls] || deals_.byClass[cls].empty()) continue;
      const std::vector<double> gain = Gains(cls);
      const auto best = std::max_element(gain.begin(), gain.end() - 1);
      if (BetterThan(*best / deals, 0)) gains.push_back({*best, int(best - gain.begin()) * 1024 + cls});
    }
    std::sort(gains.begin(), gains.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t tried = 0; tried < gains.size() && tried < 5; ++tried) {
      const int cls = gains[tried].second % 1024, place = gains[tried].second / 1024;
      Apply(cls, MovedTo(cls, place));
      const int lines = LineCount(chart_, order_);
      std::vector<double> cost(chart_.classes.size(), 0);
      for (std::size_t i = 0; i < top_.size(); ++i) {
        if (second_[i].cls >= 0) cost[top_[i].cls] += deals_.weight[i] * (top_[i].value - second_[i].value);
      }
      int cheapest = -1;
      for (std::size_t p = 0; p + 1 < order_.size(); ++p) {
        const int other = order_[p];
        if (other == cls || (cheapest >= 0 && cost[other] >= cost[cheapest])) continue;
        std::vector<int> without = order_;
        without.erase(without.begin() + std::ptrdiff_t(p));
        if (LineCount(chart_, without) <= maxLines) cheapest = other;
      }
      if (lines <= maxLines || (cheapest >= 0 && BetterThan((gains[tried].first - cost[cheapest]) / deals, 0))) {
        if (lines > maxLines) Drop(cheapest);
        return true;
      }
      Drop(cls);
    }
    return false;
  }

  // Drops classes, the cheapest per line saved first, until the chart has
  // at most maxLines lines; classes never picked go first, at no cost.
  void CutTo(int maxLines) {
    for (;;) {
      std::vector<double> cost(chart_.classes.size(), 0);
      std::vector<bool> picked(chart_.classes.size(), false);
      for (std::size_t i = 0; i < top_.size(); ++i) {
        picked[top_[i].cls] = true;
        if (second_[i].cls >= 0) cost[top_[i].cls] += deals_.weight[i] * (top_[i].value - second_[i].value);
      }
      if (DropUnpicked()) continue;
      const std::vector<ChartLine> lines = LinesOf(chart_, order_);
      if (int(lines.size()) <= maxLines) return;
      // One class, or where no single one shortens the chart (every line
      // holds several), one whole line, its cost taken as its classes'.
      std::vector<int> cheapest;
      double best = 0;
      const auto consider = [&](const std::vector<int>& classes) {
        std::vector<int> without;
        double lost = 0;
        for (int cls : order_) {
          if (std::find(classes.begin(), classes.end(), cls) == classes.end()) without.push_back(cls);
        }
        for (int cls : classes) lost += cost[cls];
        const int saved = int(lines.size()) - LineCount(chart_, without);
        if (saved <= 0) return;
        if (cheapest.empty() || lost / saved < best) {
          cheapest = classes;
          best = lost / saved;
        }
      };
      for (std::size_t p = 0; p + 1 < order_.size(); ++p) consider({order_[p]});
      for (std::size_t l = 0; l + 1 < lines.size(); ++l) {
        if (lines[l].classes.size() > 1) consider(lines[l].classes);
      }
      // Or a class moved beside others of its group, to share their line.
      int mover = -1, moverPlace = 0;
      for (std::size_t p = 0; p + 1 < order_.size(); ++p) {
        const int cls = order_[p];
        if (chart_.groupSize[chart_.group[cls]] < 2) continue;
        const std::vector<double> gain = Gains(cls);
        for (int q = 0; q + 1 < int(gain.size()); ++q) {
          const std::vector<int> moved = MovedTo(cls, q);
          const bool beside = (q > 0 && chart_.group[moved[q - 1]] == chart_.group[cls]) ||
                              (q + 1 < int(moved.size()) && chart_.group[moved[q + 1]] == chart_.group[cls]);
          if (!beside) continue;
          const int saved = int(lines.size()) - LineCount(chart_, moved);
          if (saved <= 0 || (!cheapest.empty() && -gain[q] / saved >= best) || (mover >= 0 && -gain[q] / saved >= best)) {
            continue;
          }
          best = -gain[q] / saved;
          mover = cls;
          moverPlace = q;
        }
      }
      if (mover >= 0) {
        Apply(mover, MovedTo(mover, moverPlace));
        continue;
      }
      for (int cls : cheapest) Drop(cls);
    }
  }

 private:
  struct Pick {
    int cls = -1;
    double value = 0;
  };

  bool DropUnpicked() {
    std::vector<bool> picked(chart_.classes.size(), false);
    for (const Pick& top : top_) picked[top.cls] = true;
    std::vector<int> unused;
    for (std::size_t p = 0; p + 1 < order_.size(); ++p) {
      if (!picked[order_[p]]) unused.push_back(order_[p]);
    }
    for (int cls : unused) Drop(cls);
    return !unused.empty();
  }

  void Place() {
    pos_.assign(chart_.classes.size(), -1);
    for (std::size_t p = 0; p < order_.size(); ++p) pos_[order_[p]] = int(p);
  }

  void Rescan(int deal) {
    Pick first, next;
    for (int o = deals_.begin[deal]; o < deals_.begin[deal + 1]; ++o) {
      const Option& option = deals_.options[o];
      const int p = pos_[option.cls];
      if (p < 0) continue;
      if (first.cls < 0 || p < pos_[first.cls]) {
        next = first;
        first = {option.cls, option.value};
      } else if (next.cls < 0 || p < pos_[next.cls]) {
        next = {option.cls, option.value};
      }
    }
    top_[deal] = first;
    second_[deal] = next;
  }

  void Drop(int cls) {
    order_.erase(std::find(order_.begin(), order_.end(), cls));
    Place();
    for (const auto& [deal, value] : deals_.byClass[cls]) {
      if (top_[deal].cls == cls || second_[deal].cls == cls) Rescan(deal);
    }
  }

  // The gain of every place for cls: before the class now at index q of
  // the order without it; at the last index, after "draw five", off the
  // chart. From what each of its deals picks without it.
  std::vector<double> Gains(int cls) const {
    const bool off = pos_[cls] < 0;
    const int places = int(order_.size()) + (off ? 1 : 0);
    std::vector<double> gain(places + 1, 0);
    const int at = off ? places - 1 : pos_[cls];
    for (const auto& [deal, value] : deals_.byClass[cls]) {
      const bool isTop = top_[deal].cls == cls;
      const Pick other = isTop ? second_[deal] : top_[deal];
      const int rank = pos_[other.cls] - (at < pos_[other.cls] ? 1 : 0);
      const double w = deals_.weight[deal];
      if (isTop) {
        gain[rank + 1] += w * (other.value - value);
        gain[places] -= w * (other.value - value);
      } else {
        gain[0] += w * (value - other.value);
        gain[rank + 1] -= w * (value - other.value);
      }
    }
    for (int q = 1; q < places; ++q) gain[q] += gain[q - 1];
    gain.pop_back();
    return gain;
  }

  // The order with cls moved to place q of Gains.
  std::vector<int> MovedTo(int cls, int q) const {
    std::vector<int> moved = order_;
    if (pos_[cls] >= 0) moved.erase(moved.begin() + pos_[cls]);
    moved.insert(moved.begin() + q, cls);
    return moved;
  }

  // The best move of cls that gains, within maxLines lines. A class off the
  // chart may come back.
  bool MoveBest(int cls, int maxLines, double deals) {
    const bool off = pos_[cls] < 0;
    const std::vector<double> gain = Gains(cls);
    const int places = int(gain.size());
    const int at = off ? places - 1 : pos_[cls];
    // Moves that gain, the most first; else one that gains nothing but
    // lets neighbours of a group share a line.
    std::vector<std::pair<double, int>> better, even;
    for (int q = 0; q < places; ++q) {
      if (q == at) continue;
      if (BetterThan(gain[q] / deals, 0)) {
        better.push_back({gain[q], q});
      } else if (!WorseThan(gain[q] / deals, 0) && q < places - 1) {
        even.push_back({gain[q], q});
      }
    }
    std::sort(better.begin(), better.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t tried = 0; tried < better.size() && tried < 4; ++tried) {
      if (better[tried].second == places - 1) {
        Drop(cls);
        return true;
      }
      std::vector<int> moved = MovedTo(cls, better[tried].second);
      if (maxLines != kUnlimited && LineCount(chart_, moved) > maxLines) continue;
      Apply(cls, std::move(moved));
      return true;
    }
    const int lines = LineCount(chart_, order_);
    for (const auto& [unused, q] : even) {
      std::vector<int> moved = MovedTo(cls, q);
      if (LineCount(chart_, moved) >= lines) continue;
      Apply(cls, std::move(moved));
      return true;
    }
    return false;
  }

  void Apply(int cls, std::vector<int> moved) {
    order_ = std::move(moved);
    Place();
    const int p = pos_[cls];
    for (const auto& [deal, value] : deals_.byClass[cls]) {
      Pick& first = top_[deal];
      Pick& next = second_[deal];
      if (first.cls == cls || next.cls == cls) {
        Rescan(deal);
      } else if (p < pos_[first.cls]) {
        next = first;
        first = {cls, value};
      } else if (next.cls < 0 || p < pos_[next.cls]) {
        next = {cls, value};
      }
    }
  }

  const PokerChart& chart_;
  const DealTable& deals_;
  std::vector<int> order_;
  std::vector<bool> allowed_;
  std::vector<int> pos_;
  std::vector<Pick> top_, second_;
};

// Every deal's classes, each at its best hold, and the best play's return.
DealTable TabulateDeals(const ChartGame& game, PokerChart& chart) {
  DealTable deals;
  ClassBook book(chart);
  double best = 0;
  // By class: 1 + its option's index, where it may be this deal's.
  std::vector<std::size_t> slot;
  game.ForEachDeal([&](const std::array<int, 5>& cards, int weight) {
    const std::array<double, 32> values = game.HeldValues(cards);
    const int line = game.LineOf(cards);
    const std::size_t first = deals.options.size();
    double top = values[0];
    for (unsigned held = 0; held < 32; ++held) {
      top = std::max(top, values[held]);
      const HoldClasses classes = ClassesOfHold(cards, held, chart.traits, line);
      for (int k = 0; k < classes.count; ++k) {
        const int cls = book.IdOf(classes.classes[k]);
        if (std::size_t(cls) >= slot.size()) slot.resize(cls + 1, 0);
        if (slot[cls] > first && slot[cls] <= deals.options.size()) {
          Option& seen = deals.options[slot[cls] - 1];
          seen.value = std::max(seen.value, values[held]);
        } else {
          deals.options.push_back({cls, values[held]});
          slot[cls] = deals.options.size();
        }
      }
    }
    deals.weight.push_back(weight);
    deals.begin.push_back(int(deals.options.size()));
    best += weight * top;
    chart.deals += weight;
  });
  chart.bestReturnPerCoin = best / chart.deals;
  deals.byClass.resize(chart.classes.size());
  for (std::size_t i = 0; i + 1 < deals.begin.size(); ++i) {
    for (int o = deals.begin[i]; o < deals.begin[i + 1]; ++o) {
      deals.byClass[deals.options[o].cls].push_back({int(i), deals.options[o].value});
    }
  }
  return deals;
}

// A first order from what each deal's best class gains over each other
// class it has: classes taken best first, each time the one whose gains
// over the classes left outweigh theirs over it the most.
std::vector<int> FirstOrder(const PokerChart& chart, const DealTable& deals, int drawFive,
                            const std::vector<bool>& allowed) {
  const std::size_t n = chart.classes.size();
  std::vector<double> prefer(n * n, 0);  // [a * n + b]: a above b gains this
  for (std::size_t i = 0; i < deals.weight.size(); ++i) {
    int best = deals.begin[i];
    for (int o = deals.begin[i]; o < deals.begin[i + 1]; ++o) {
      if (allowed[deals.options[o].cls] && deals.options[o].value > deals.options[best].value) best = o;
    }
    const Option& top = deals.options[best];
    for (int o = deals.begin[i]; o < deals.begin[i + 1]; ++o) {
      const Option& other = deals.options[o];
      prefer[std::size_t(top.cls) * n + other.cls] += deals.weight[i] * (top.value - other.value);
    }
  }
  std::vector<double> balance(n, 0);
  std::vector<bool> left(allowed);
  for (std::size_t a = 0; a < n; ++a) {
    for (std::size_t b = 0; b < n; ++b) balance[a] += prefer[a * n + b] - prefer[b * n + a];
  }
  left[drawFive] = false;
  std::vector<int> order;
  for (;;) {
    int pick = -1;
    for (std::size_t c = 0; c < n; ++c) {
      if (left[c] && (pick < 0 || balance[c] > balance[pick])) pick = int(c);
    }
    if (pick < 0) break;
    left[pick] = false;
    order.push_back(pick);
    for (std::size_t c = 0; c < n; ++c) {
      balance[c] -= prefer[c * n + pick] - prefer[std::size_t(pick) * n + c];
    }
  }
  order.push_back(drawFive);
  return order;
}

// A tier from an order, its return played line by line: the first line a
// deal has, and of its classes there the best (at least what the order's
// first class of the line gives).
void Record(PokerChart& chart, ChartTier& tier, const std::vector<int>& order, const DealTable& deals) {
  tier.lines = LinesOf(chart, order);
  tier.lineOf.assign(chart.classes.size(), -1);
  for (std::size_t l = 0; l < tier.lines.size(); ++l) {
    for (int cls : tier.lines[l].classes) tier.lineOf[cls] = int(l);
  }
  double returned = 0;
  for (std::size_t i = 0; i < deals.weight.size(); ++i) {
    int line = std::numeric_limits<int>::max();
    double value = 0;
    for (int o = deals.begin[i]; o < deals.begin[i + 1]; ++o) {
      const int l = tier.lineOf[deals.options[o].cls];
      if (l < 0 || l > line) continue;
      if (l < line || deals.options[o].value > value) value = deals.options[o].value;
      line = l;
    }
    returned += deals.weight[i] * value;
  }
  tier.returnPerCoin = returned / chart.deals;
}

}  // namespace

PokerChart BuildPokerChart(const ChartGame& game) {
  PokerChart chart;
  chart.gameId = game.Id();
  chart.traits = game.Traits();
  for (int line = 0;; ++line) {
    const std::string english = game.LineName(line, kEnglish);
    if (english.empty()) break;
    chart.lineNames[kEnglish].push_back(english);
    chart.lineNames[kSpanish].push_back(game.LineName(line, kSpanish));
  }
  const DealTable deals = TabulateDeals(game, chart);
  ClassBook book(chart);
  const int drawFive = book.IdOf(HandClass{});
  Group(chart);
  // Two starts, one from every class and one from the narrowest alone (the
  // broad ones can hold an order where no single move gains); each tier
  // keeps the better.
  std::vector<bool> every(chart.classes.size(), true), narrowest(chart.classes.size());
  for (std::size_t c = 0; c < chart.classes.size(); ++c) narrowest[c] = chart.classes[c].open == 0;
  for (const std::vector<bool>& allowed : {every, narrowest}) {
    Ordering ordering(chart, deals, FirstOrder(chart, deals, drawFive, allowed), allowed);
    ordering.Improve(kUnlimited, chart.deals);
    for (int tier = kChartTiers - 1; tier >= 0; --tier) {
      ordering.CutTo(kTierLines[tier]);
      ordering.Improve(kTierLines[tier], chart.deals);
      ChartTier candidate;
      Record(chart, candidate, ordering.Order(), deals);
      if (chart.tiers[tier].lines.empty() || BetterThan(candidate.returnPerCoin, chart.tiers[tier].returnPerCoin)) {
        chart.tiers[tier] = std::move(candidate);
      }
    }
  }
  return chart;
}

const PokerChart& ChartOf(const ChartGame& game) {
  static std::map<std::string, std::unique_ptr<PokerChart>> kept;
  std::unique_ptr<PokerChart>& chart = kept[game.Id()];
  if (!chart) chart = std::make_unique<PokerChart>(BuildPokerChart(game));
  return *chart;
}

ChartPick PickByChart(const PokerChart& chart, int tier, const std::array<int, 5>& ascendingCards,
                      const std::array<double, 32>& heldValues, int madeLine) {
  const ChartTier& t = chart.tiers[tier];
  ChartPick pick;
  int bestLine = std::numeric_limits<int>::max();
  for (unsigned held = 0; held < 32; ++held) {
    const HoldClasses classes = ClassesOfHold(ascendingCards, held, chart.traits, madeLine);
    for (int k = 0; k < classes.count; ++k) {
      const auto found = chart.classIndex.find(classes.classes[k].Key());
      if (found == chart.classIndex.end()) continue;
      const int line = t.lineOf[found->second];
      if (line < 0 || line > bestLine) continue;
      if (line < bestLine || heldValues[held] > pick.value) {
        bestLine = line;
        pick = {line, held, heldValues[held]};
      }
    }
  }
  return pick;
}

std::string LineText(const PokerChart& chart, const ChartLine& line, Language language) {
  std::vector<ClassWords> words;
  for (int cls : line.classes) {
    const HandClass& c = chart.classes[cls];
    const std::string name = c.kind == ClassKind::Made ? chart.lineNames[language][c.rank] : "";
    words.push_back(WordsOf(c, chart.traits, language, name));
  }
  const ClassWords& first = words.front();
  if (first.item == ClassWords::Item::None) return first.whole;
  const bool all = int(line.classes.size()) == chart.groupSize[chart.group[line.classes.front()]];
  if (all && !first.whole.empty()) return first.whole;
  return first.open + JoinItems(words, language) + first.close;
}

}  // namespace zelvaro
