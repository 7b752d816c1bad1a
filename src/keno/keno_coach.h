#pragma once
// The coach at the keno machine: the return of the spots picked, on the
// free middle row of the message area.
#include <optional>
#include <string>

#include "keno/keno_pay_table.h"
#include "keno/keno_state.h"
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

inline constexpr int kKenoCoachRow = 21;

// The text for the spots, by the session's language: "Return of 7 spots:
// 113.3196 %". A number picked twice is paid by the count of spots but hits
// once, so the return is that of the spots as they are.
std::string KenoReturnText(const Session& session, const KenoPayTable& pays, const KenoSpots& spots);

// Shows the text when the coach is on; nothing otherwise. The machine's own
// clearing of its message rows removes it.
void ShowKenoReturn(Console& con, const Session& session, const KenoPayTable& pays, const KenoSpots& spots);

// The warning of --warn on spots that hold a number more than once, by the
// session's language: "7 picked twice: it hits once"; empty when none does.
std::string RepeatedSpotsText(const Session& session, const KenoSpots& spots);

// With --warn, "*" on spots that repeat a number: the warning and its keys
// on free rows, kept until a key, which is given back; Enter plays the
// spots, any other key is the entry's. Nothing otherwise.
std::optional<Key> WarnOfRepeatedSpots(Console& con, const Session& session, const KenoSpots& spots);

}  // namespace zelvaro
