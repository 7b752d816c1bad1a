/*
 * Checks the wording shown for a terminal that is too small, in its one-line form and its form of
 * several lines. The one-line form is tried over a range of widths and must always hold both
 * sizes. For the longer form, Joined turns the lines into one text that the tests search for
 * phrases that must or must not appear. Joined also checks each line against the width, so every
 * call to it is a test in itself.
 */
#include "platform/terminal/size_message.h"

#include <gtest/gtest.h>

namespace zelvaro {
namespace {

// The message's lines, each checked to fit the width, as one text.
std::string Joined(int columns, int rows, const SizeAdvice& advice) {
  std::string all;
  for (const std::string& line : SizeMessageLines(columns, rows, advice)) {
    EXPECT_LE(static_cast<int>(line.size()), columns) << line;
    // The space stands in for the line break, so a phrase wrapped between two words is still found
    // whole.
    all += line + " ";
  }
  return all;
}

TEST(SizeMessage, BothSizesFitOnTheLineAtEveryWidth) {
  EXPECT_EQ(SizeMessage(79, 25), "Zelvaro needs a terminal of 80x25 or more; this one is 79x25.");
  for (int rows : {1, 9, 24, 200}) {
    // At 13 columns and 200 rows, "80x25" and "13x200" already take 11 characters, which leaves
    // two for all the rest.
    for (int columns = 13; columns <= 120; ++columns) {
      std::string message = SizeMessage(columns, rows);
      std::string has = std::to_string(columns) + "x" + std::to_string(rows);
      EXPECT_LE(static_cast<int>(message.size()), columns) << message;
      EXPECT_NE(message.find("80x25"), std::string::npos) << message;
      EXPECT_NE(message.find(has), std::string::npos) << message;
    }
  }
}

TEST(SizeMessage, TellsWhatTheWindowLacksAndOnlyThat) {
  EXPECT_NE(Joined(80, 24, {}).find("Make the window 1 row taller:"), std::string::npos);
  EXPECT_NE(Joined(70, 20, {}).find("5 rows taller and 10 columns wider"), std::string::npos);
  EXPECT_NE(Joined(79, 30, {}).find("1 column wider"), std::string::npos);
  // The font is no way to more rows where the window keeps 80x24.
  EXPECT_NE(Joined(80, 24, {}).find("A smaller font helps only in terminals whose window keeps its size in pixels"),
            std::string::npos);
  EXPECT_EQ(Joined(80, 24, {}).find("tmux"), std::string::npos);
  EXPECT_NE(Joined(80, 24, {.insideTmux = true}).find("needs 26 rows"), std::string::npos);
  EXPECT_NE(Joined(70, 20, {.insideTmux = true}).find("needs 26 rows"), std::string::npos);
  const std::string narrow = Joined(70, 30, {.insideTmux = true});  // only the width is short
  EXPECT_EQ(narrow.find("rows"), std::string::npos) << narrow;
  EXPECT_EQ(narrow.find("tmux"), std::string::npos) << narrow;
}

TEST(SizeMessage, TheResizeKeyAndTheWaysOut) {
  struct Case {
    SizeAdvice advice;
    const char* says;
    const char* saysNot;
  };
  const Case cases[] = {
      {{}, "Ctrl-C ends the game.", "press R"},
      {{.menuWaits = true}, "F9 or Ctrl-C ends the game.", "press R"},
      {{.resize = ResizeKey::Offered}, "Or press R: Zelvaro asks the terminal to make the window 80x25.", "F9"},
      {{.resize = ResizeKey::Asked}, "Zelvaro asked the terminal for 80x25.", "press R"},
      {{.resize = ResizeKey::Refused}, "This terminal does not let programs resize it: resize the window yourself.",
       "press R"},
  };
  // Each case runs at 80x24, one row short, so only the advice changes the text.
  for (const Case& c : cases) {
    const std::string all = Joined(80, 24, c.advice);
    EXPECT_NE(all.find(c.says), std::string::npos) << all;
    EXPECT_EQ(all.find(c.saysNot), std::string::npos) << all;
    EXPECT_NE(all.find("other keys do nothing"), std::string::npos) << all;
  }
  // The result is dropped because the width check inside Joined is the test. Refused has the
  // longest resize sentence in the table above.
  for (int columns = 13; columns < 80; ++columns) Joined(columns, 10, {.resize = ResizeKey::Refused});
}

}  // namespace
}  // namespace zelvaro
