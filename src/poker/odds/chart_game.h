#pragma once
// What a strategy chart needs of a video-poker game: every kind of deal with
// the number of deals it stands for, the value of each hold of it, and the
// paying line five cards make. Cards are rank-major, ascending, the joker
// 52 (see hand_class.h).
#include <array>
#include <functional>
#include <string>

#include "poker/odds/hand_class.h"
#include "shell/session.h"

namespace zelvaro {

using ChartDealVisit = std::function<void(const std::array<int, 5>& ascendingCards, int weight)>;

class ChartGame {
 public:
  virtual ~ChartGame() = default;
  // Tells one game's chart from another's, for the charts kept.
  virtual std::string Id() const = 0;
  virtual HandTraits Traits() const = 0;
  virtual void ForEachDeal(const ChartDealVisit& visit) const = 0;
  // By held set (bit j: the j-th card kept), the expected pay per coin.
  virtual std::array<double, 32> HeldValues(const std::array<int, 5>& ascendingCards) const = 0;
  // The line of five cards, negative when they pay nothing.
  virtual int LineOf(const std::array<int, 5>& ascendingCards) const = 0;
  virtual std::string LineName(int line, Language language) const = 0;
};

}  // namespace zelvaro
