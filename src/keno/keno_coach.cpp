/*
 * Gives the keno player two kinds of help: the return of the spots picked, and a warning when a
 * number was picked more than once. Each has a function that only builds the text and one that
 * puts it on the screen. Both messages use the coach row, but they depend on separate session
 * switches, coach.on and coach.warn. The warning restores the cells it covered, while the return
 * text stays.
 */
#include "keno/keno_coach.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "keno/odds/keno_odds.h"
#include "shell/report_format.h"
#include "shell/saved_cells.h"

namespace zelvaro {
namespace {

constexpr int kMessageCentre = 39;  // of columns 14 to 63
// The warning's keys go on the free row below the help lines.
constexpr int kWarningKeysRow = 24;
// Centred on 39, the width gives a left edge of 39 - 25 = 14 and a last column of 63.
constexpr int kMessageWidth = 50;
constexpr TextAttribute kWarningAttribute = 0x1e;

}  // namespace

// A repeated number counts as a spot played but can be hit only once, so the return is worked out
// from both counts: 7, 7, 12 gives 3 spots and 2 distinct numbers.
std::string KenoReturnText(const Session& session, const KenoPayTable& pays, const KenoSpots& spots) {
  const std::set<int> distinct(spots.spot.begin(), spots.spot.begin() + spots.count);
  const double back = KenoReturn(pays, spots.count, static_cast<int>(distinct.size()));
  const std::string english = "Return of " + CountedText(spots.count, "spot", "spots") + ": ";
  const std::string spanish = "Retorno de " + CountedText(spots.count, "lugar", "lugares") + ": ";
  return Say(session, english, spanish) + PercentText(back);
}

void ShowKenoReturn(Console& con, const Session& session, const KenoPayTable& pays, const KenoSpots& spots) {
  if (!session.coach.on) return;
  const std::uint8_t saved = con.Attribute();
  con.SetAttribute(kTextAttribute);
  con.PrintCentred(kKenoCoachRow, kMessageCentre, KenoReturnText(session, pays, spots));
  con.SetAttribute(saved);
}

// Empty when no number repeats, which the caller takes as nothing to warn of. Picks of 7, 12, 7
// give "7 picked twice: it hits once"; 7, 7, 12, 12 give "7 12 repeated: each hits once". The map
// lists the numbers in ascending order, whatever the order of picking.
std::string RepeatedSpotsText(const Session& session, const KenoSpots& spots) {
  std::map<int, int> picks;
  for (int i = 0; i < spots.count; ++i) ++picks[spots.spot[i]];
  std::vector<std::pair<int, int>> repeated;
  std::string numbers;
  for (auto [number, times] : picks) {
    if (times < 2) continue;
    repeated.emplace_back(number, times);
    numbers += (numbers.empty() ? "" : " ") + std::to_string(number);
  }
  if (repeated.empty()) return {};
  if (repeated.size() > 1) {
    return numbers + Say<std::string>(session, " repeated: each hits once", " repetidos: cada uno acierta una vez");
  }
  const int times = repeated.front().second;
  const std::string count = std::to_string(times);
  return numbers + (times == 2 ? Say<std::string>(session, " picked twice", " escogido dos veces")
                               : Say(session, " picked " + count + " times", " escogido " + count + " veces")) +
         Say<std::string>(session, ": it hits once", ": acierta una vez");
}

// Returns nothing when no warning was shown, otherwise the key that answered it. The key is not
// acted on here: the caller must treat Enter as playing the spots and pass other keys on to the
// picking.
std::optional<Key> WarnOfRepeatedSpots(Console& con, const Session& session, const KenoSpots& spots) {
  if (!session.coach.warn) return std::nullopt;
  const std::string warning = RepeatedSpotsText(session, spots);
  if (warning.empty()) return std::nullopt;
  const TextAttribute attribute = con.Attribute();
  SavedCells saved;
  const int left = kMessageCentre - kMessageWidth / 2;
  // Both rows must be kept before either message is printed, or GiveBack would restore the warning
  // itself.
  for (int row : {kKenoCoachRow, kWarningKeysRow}) saved.Keep(con, row, left, kMessageWidth);
  con.SetAttribute(kWarningAttribute);
  con.PrintCentred(kKenoCoachRow, kMessageCentre, warning);
  con.SetAttribute(kTextAttribute);
  con.PrintCentred(kWarningKeysRow, kMessageCentre,
                   Say<std::string>(session, "[Enter] plays them, other keys go on picking",
                                    "[Enter] los juega, otra tecla sigue escogiendo"));
  const Key answer = UpperCase(con.WaitKey());
  saved.GiveBack(con);
  con.SetAttribute(attribute);
  return answer;
}

}  // namespace zelvaro
