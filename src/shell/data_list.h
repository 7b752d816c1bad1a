#pragma once
// The program's built-in data list, read front to back once at start-up:
// the keno pay list first, then the blackjack strategy codes.
#include <cstddef>
#include <span>
#include <string_view>

namespace zelvaro {

class DataList {
 public:
  explicit DataList(std::span<const std::span<const std::string_view>> segments) : segments_(segments) {}
  // The built-in list of the program.
  static DataList BuiltIn();

  std::string_view ReadText();
  int ReadNumber();
  bool AtEnd() const { return segment_ >= segments_.size(); }

 private:
  std::span<const std::span<const std::string_view>> segments_;
  std::size_t segment_ = 0;
  std::size_t item_ = 0;
};

}  // namespace zelvaro
