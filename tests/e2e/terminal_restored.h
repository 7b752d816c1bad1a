#pragma once
// The terminal as the game found it: normal screen, cursor shown, plain pen,
// line mode.
#include <gtest/gtest.h>

#include "e2e/pty_session.h"

namespace zelvaro::e2e {

inline void ExpectRestored(const PtySession& s) {
  EXPECT_FALSE(s.AltScreen());
  EXPECT_TRUE(s.CursorVisible());
  EXPECT_TRUE(s.PenIsDefault());
  EXPECT_TRUE(s.TerminalCooked());
}

}  // namespace zelvaro::e2e
