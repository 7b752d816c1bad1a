#include "shell/platform/size_message.h"

#include <gtest/gtest.h>

namespace zelvaro {
namespace {

TEST(SizeMessage, BothSizesFitOnTheLineAtEveryWidth) {
  EXPECT_EQ(SizeMessage(79, 25), "Zelvaro needs a terminal of 80x25 or more; this one is 79x25.");
  for (int rows : {1, 9, 24, 200}) {
    for (int columns = 13; columns <= 120; ++columns) {
      std::string message = SizeMessage(columns, rows);
      std::string has = std::to_string(columns) + "x" + std::to_string(rows);
      EXPECT_LE(static_cast<int>(message.size()), columns) << message;
      EXPECT_NE(message.find("80x25"), std::string::npos) << message;
      EXPECT_NE(message.find(has), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace zelvaro
