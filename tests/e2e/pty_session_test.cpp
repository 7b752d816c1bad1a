// The harness itself, on a shell script whose output is known.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "e2e/pty_session.h"

namespace zelvaro::e2e {
namespace {

TEST(PtySession, ReadsCellsColoursAndExitStatus) {
  PtyOptions options;
  options.argv = {"/bin/sh", "-c",
                  "printf '\\033[34;41mX\\033[94;44mY\\033[5;33mZ\\033[0;1;32;40mB\\033[0m \\342\\225\\224'; "
                  "read line; printf '%s' \"$line\" > got.txt; exit 3"};
  PtySession s(options);
  ASSERT_TRUE(s.WaitForText("XYZB ╔")) << s.Dump();
  EXPECT_EQ(s.Attr(1, 1), 0x41);  // blue on red
  EXPECT_EQ(s.Attr(1, 2), 0x19);  // light blue on blue
  EXPECT_EQ(s.Attr(1, 3), 0x96);  // blinking brown on blue
  EXPECT_EQ(s.Attr(1, 4), 0x0a);  // bold green: light green
  EXPECT_EQ(s.Attr(1, 5), -1);    // default colours
  EXPECT_EQ(s.Char(1, 6), U'╔');
  s.Send("hello\r");
  EXPECT_EQ(s.WaitExit(), 3);
  EXPECT_TRUE(std::filesystem::exists(s.WorkDir() + "/got.txt"));
}

TEST(PtySession, ACharacterSplitBetweenTwoReadsIsShownWhole) {
  PtyOptions options;
  // The read between the halves makes the harness take them in two reads.
  options.argv = {"/bin/sh", "-c", "stty -echo; printf ' \\342'; read line; printf '\\225\\221 done'; read line"};
  PtySession s(options);
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  s.Send("\r");
  ASSERT_TRUE(s.WaitForText("done")) << s.Dump();
  EXPECT_EQ(s.Char(1, 2), U'║') << s.Dump();
}

TEST(PtySession, ResizeReachesTheProgram) {
  PtyOptions options;
  options.argv = {"/bin/sh", "-c", "trap 'stty size' WINCH; echo ready; while :; do sleep 0.05; done"};
  PtySession s(options);
  ASSERT_TRUE(s.WaitForText("ready"));
  s.Resize(30, 100);
  EXPECT_TRUE(s.WaitForText("30 100")) << s.Dump();
}

TEST(PtySession, IdleOnlyOnceTheInputIsTakenAndTheProgramWaitsAgain) {
  PtyOptions options;
  // The pause stands for a program that is slow to answer a key.
  options.argv = {"/bin/sh", "-c", "echo ready; while read -r line; do sleep 0.2; echo \"got $line\"; done"};
  PtySession s(options);
  ASSERT_TRUE(s.WaitForText("ready"));
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  s.Send("a\r");
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  EXPECT_TRUE(s.Contains("got a")) << s.Dump();
  s.Send("b\rc\r");
  ASSERT_TRUE(s.WaitIdle()) << s.Dump();
  EXPECT_TRUE(s.Contains("got c")) << s.Dump();
}

TEST(PtySession, NeverIdleWhileBusyOrWaitingOnATimer) {
  for (const char* script : {"echo ready; while :; do :; done", "echo ready; sleep 30"}) {
    PtyOptions options;
    options.argv = {"/bin/sh", "-c", script};
    PtySession s(options);
    ASSERT_TRUE(s.WaitForText("ready"));
    EXPECT_FALSE(s.WaitIdle(300ms)) << script;
  }
}

TEST(PtySession, KilledProgramReportsItsSignal) {
  PtyOptions options;
  options.argv = {"/bin/sh", "-c", "echo up; kill -TERM $$; sleep 5"};
  PtySession s(options);
  EXPECT_EQ(s.WaitExit(), 128 + SIGTERM);
}

}  // namespace
}  // namespace zelvaro::e2e
