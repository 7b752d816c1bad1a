#include "blackjack/odds/dealer_odds.h"

#include <cstdint>
#include <map>
#include <vector>

namespace zelvaro {
namespace {

// One state of the dealer's hand: the cards drawn after the up-card. Its
// future depends on nothing else, so the draws are a walk over these states
// rather than over every order of the cards.
struct DealerNode {
  std::array<std::int8_t, 11> drawn{};
  int size = 0;
  // By the value drawn next: the next state's index, or -1 - DealerFinal.
  std::array<int, 11> next{};
};

int Total(int hard, bool hasAce) { return hasAce && hard + 10 <= 21 ? hard + 10 : hard; }

// Every state the dealer can draw from, children after their parents. The
// walk skips the values the unseen cards run out of, so the tree serves
// every shoe.
std::vector<DealerNode> BuildDealerTree(int upValue, bool hitsSoft17) {
  std::vector<DealerNode> nodes(1);
  std::map<std::array<std::int8_t, 11>, int> index;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    for (int v = kAceValue; v <= kTenValue; ++v) {
      std::array<std::int8_t, 11> drawn = nodes[i].drawn;
      ++drawn[v];
      int hard = upValue;
      bool hasAce = upValue == kAceValue;
      for (int w = kAceValue; w <= kTenValue; ++w) {
        hard += w * drawn[w];
        hasAce = hasAce || (w == kAceValue && drawn[w] > 0);
      }
      const int total = Total(hard, hasAce);
      const bool soft17 = total == 17 && total != hard;
      if (i == 0 && total == 21) {
        nodes[i].next[v] = -1 - kDealerBlackjack;
      } else if (total > 21) {
        nodes[i].next[v] = -1 - kDealerBust;
      } else if (total >= 17 && !(soft17 && hitsSoft17)) {
        nodes[i].next[v] = -1 - (kDealer17 + total - 17);
      } else {
        auto [at, added] = index.try_emplace(drawn, static_cast<int>(nodes.size()));
        if (added) {
          DealerNode child;
          child.drawn = drawn;
          child.size = nodes[i].size + 1;
          nodes.push_back(child);
        }
        nodes[i].next[v] = at->second;
      }
    }
  }
  return nodes;
}

const std::vector<DealerNode>& DealerTree(int upValue, bool hitsSoft17) {
  static const std::array<std::array<std::vector<DealerNode>, 11>, 2> trees = [] {
    std::array<std::array<std::vector<DealerNode>, 11>, 2> t;
    for (int h17 = 0; h17 < 2; ++h17) {
      for (int v = kAceValue; v <= kTenValue; ++v) t[h17][v] = BuildDealerTree(v, h17 == 1);
    }
    return t;
  }();
  return trees[hitsSoft17 ? 1 : 0][upValue];
}

// The value whose hole card would make the dealer's blackjack, or 0.
int BlackjackHole(int upValue) {
  if (upValue == kAceValue) return kTenValue;
  if (upValue == kTenValue) return kAceValue;
  return 0;
}

}  // namespace

double DealerFinals::Sum() const {
  double s = 0;
  for (double x : p) s += x;
  return s;
}

DealerFinals DealerOdds(const CardCounts& unseen, int upValue, HoleCard hole, bool hitsSoft17) {
  // Forward from the up-card: the chance of reaching each state, handed on
  // to the states and finals it draws to. Parents come before their
  // children, and states the unseen cards cannot reach are never visited.
  const std::vector<DealerNode>& nodes = DealerTree(upValue, hitsSoft17);
  thread_local std::vector<double> reach;
  reach.assign(nodes.size(), 0.0);
  reach[0] = 1.0;
  DealerFinals finals;
  const int skip = hole == HoleCard::NoBlackjack ? BlackjackHole(upValue) : 0;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (reach[i] == 0) continue;
    const DealerNode& node = nodes[i];
    const int left = unseen.total - node.size;
    if (left <= 0) continue;
    const double perCard = reach[i] / left;
    for (int v = kAceValue; v <= kTenValue; ++v) {
      const int cards = unseen.count[v] - node.drawn[v];
      if (cards <= 0 || (i == 0 && v == skip)) continue;
      const double chance = perCard * cards;
      const int next = node.next[v];
      if (next < 0) finals.p[-1 - next] += chance;
      else reach[next] += chance;
    }
  }
  return finals;
}

double NoBlackjackChance(const CardCounts& unseen, int upValue) {
  const int hole = BlackjackHole(upValue);
  if (hole == 0 || unseen.total == 0) return 1.0;
  return 1.0 - static_cast<double>(unseen.count[hole]) / unseen.total;
}

}  // namespace zelvaro
