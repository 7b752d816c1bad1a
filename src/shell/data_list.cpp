/*
 * Serves several constant tables as one forward-only sequence of texts, with a segment index and
 * an item index as the shared position. Numbers are parsed from the same sequence, so callers must
 * read in the order of the segments.
 */
#include "shell/data_list.h"

#include <array>
#include <charconv>

#include "blackjack/strategy_codes.h"
#include "keno/keno_pay_list.h"

namespace zelvaro {

DataList DataList::BuiltIn() {
  // Static, because the DataList keeps only a span over this array.
  static constexpr std::array<std::span<const std::string_view>, 3> kSegments = {
      std::span<const std::string_view>(kKenoPayList),
      std::span<const std::string_view>(kTotalTableCodes),
      std::span<const std::string_view>(kTwoCardTableCodes)};
  return DataList(kSegments);
}

std::string_view DataList::ReadText() {
  // A loop rather than a single test, so that empty segments are skipped too.
  while (segment_ < segments_.size() && item_ >= segments_[segment_].size()) {
    ++segment_;
    item_ = 0;
  }
  if (segment_ >= segments_.size()) return {};  // built-in data never runs out
  return segments_[segment_][item_++];
}

int DataList::ReadNumber() {
  std::string_view t = ReadText();
  int value = 0;
  // Text that does not start with a number leaves value at 0.
  std::from_chars(t.data(), t.data() + t.size(), value);
  return value;
}

}  // namespace zelvaro
