#pragma once
// The summary of a coached session, printed once the terminal is restored,
// in the language of the last machine played: per machine played, its
// rounds, coins bet and won and the return, and what the machine adds under
// it. No line is wider than kSummaryWidth, whatever the counts.
#include <ostream>
#include <string>
#include <string_view>

#include "shell/machine.h"

namespace zelvaro {

inline constexpr int kSummaryWidth = 78;

void WriteSessionSummary(std::ostream& out, const Machines& machines, const Session& session);

// The words a machine's decision line counts in, in both languages: "best
// hold in 3 of 4 hands", "mejor descarte en 3 de 4 manos".
struct DecisionWords {
  std::string_view bestIn, one, many;                       // English
  std::string_view spanishBestIn, spanishOne, spanishMany;  // Spanish (feminine nouns)
};
// The line of how the decisions compared with the best, and what the others
// cost; nothing when none was judged.
void WriteDecisionLine(std::ostream& out, const DecisionTally& tally, const DecisionWords& words, Language language);

// A line of the summary, broken at blanks within kSummaryWidth (see
// WriteWrapped).
void WriteSummaryLine(std::ostream& out, std::string_view line);

}  // namespace zelvaro
