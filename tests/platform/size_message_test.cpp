/*
 * Checks the text that asks for a terminal of at least 80x25, as one line from SizeMessage and as
 * several from SizeMessageLines. The first test sweeps widths and looks for both sizes in the
 * line. The second joins the lines into one string and searches it for the advice that the
 * SizeAdvice flags switch on or off.
 */
#include "shell/platform/size_message.h"

#include <gtest/gtest.h>

namespace zelvaro {
namespace {

TEST(SizeMessage, BothSizesFitOnTheLineAtEveryWidth) {
  EXPECT_EQ(SizeMessage(79, 25), "Zelvaro needs a terminal of 80x25 or more; this one is 79x25.");
  for (int rows : {1, 9, 24, 200}) {
    // At 13 columns and 200 rows the two sizes alone, 80x25 and 13x200, take 11 characters, which
    // leaves two to part them.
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

namespace zelvaro {
namespace {

TEST(SizeMessage, TellsWhatTheWindowLacksAndOffersTheKeyOnlyWhereItWorks) {
  auto joined = [](int columns, int rows, SizeAdvice advice) {
    std::string all;
    for (const std::string& line : SizeMessageLines(columns, rows, advice)) {
      EXPECT_LE(static_cast<int>(line.size()), columns) << line;
      // The space lets a phrase broken over two lines still be found.
      all += line + " ";
    }
    return all;
  };
  EXPECT_NE(joined(80, 24, {}).find("Make the window 1 row taller:"), std::string::npos);
  EXPECT_NE(joined(70, 20, {}).find("5 rows taller and 10 columns wider"), std::string::npos);
  EXPECT_NE(joined(79, 30, {}).find("1 column wider"), std::string::npos);
  EXPECT_EQ(joined(80, 24, {}).find("press R"), std::string::npos);
  EXPECT_EQ(joined(80, 24, {}).find("tmux"), std::string::npos);
  EXPECT_NE(joined(80, 24, {.insideTmux = true}).find("26 rows"), std::string::npos);
  EXPECT_NE(joined(80, 24, {.resizeKey = true}).find("press R"), std::string::npos);
  const std::string asked = joined(80, 24, {.resizeKey = true, .resizeAsked = true});
  EXPECT_EQ(asked.find("press R"), std::string::npos);
  EXPECT_NE(asked.find("resize it yourself"), std::string::npos);
  // The joined text is dropped: these calls are made for the width check inside the lambda.
  for (int columns = 13; columns < 80; ++columns) joined(columns, 10, {.resizeKey = true});
}

}  // namespace
}  // namespace zelvaro
