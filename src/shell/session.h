#pragma once
// The values that live for the whole run and that every machine shares.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "shell/coach.h"

namespace zelvaro {

enum Language : int { kEnglish = 0, kSpanish = 1 };

// A machine's settings for the credits dialogues and its credits box: the
// three-row, 50-column message area; the row of the value in the box, the
// column it centres on, and the inside of the box on that row; the extension
// of its credits files.
struct CreditsSettings {
  int messageRow = 0;
  int messageColumn = 0;
  int creditsRow = 0;
  int creditsColumn = 0;
  int boxFirstColumn = 0;
  int boxWidth = 0;
  std::string_view extension;
};

// What each step of a visit to a machine ends in: the visit goes on, or the
// player leaves the machine.
enum class Visit { GoesOn, Leaves };

struct Session {
  Language language = kEnglish;
  Language lastPlayedLanguage = kEnglish;  // of the last machine visit: the coach's summary speaks it
  bool monochromeDisplay = false;
  std::int32_t credits = 0;
  std::string creditsText;  // the balance as last shown, what a store writes
  CreditsSettings creditsSettings;
  Coach coach;  // off unless the command line asks for it
};

// The English or Spanish form of a text, by the session's language. A copy:
// the arguments are often temporaries that end with the call.
template <typename T>
T Say(const Session& s, const T& english, const T& spanish) {
  return s.language == kSpanish ? spanish : english;
}

// A balance moves by bets and pays; at the ends of the 32-bit range it stays
// there instead of wrapping round.
inline std::int32_t AddCredits(std::int32_t credits, std::int64_t change) {
  std::int64_t sum = std::int64_t{credits} + change;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace zelvaro
