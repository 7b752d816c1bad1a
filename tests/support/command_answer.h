#pragma once
// What the command line answers without a terminal: the status and both
// streams, for the tests of options.
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/command_line.h"
#include "zelvaro.h"

namespace zelvaro::testing {

struct Answer {
  std::optional<int> status;
  std::string out, err;
};

inline Answer AnswerFor(std::vector<std::string_view> arguments) {
  std::ostringstream out, err;
  Answer a;
  a.status = AnswerCommandLine(ParseCommandLine(arguments), out, err);
  a.out = out.str();
  a.err = err.str();
  return a;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace zelvaro::testing
