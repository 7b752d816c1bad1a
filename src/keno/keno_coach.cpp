#include "keno/keno_coach.h"

#include <set>
#include <string>

#include "keno/odds/keno_odds.h"
#include "shell/report_format.h"

namespace zelvaro {
namespace {

constexpr int kMessageCentre = 39;  // of columns 14 to 63

}  // namespace

std::string KenoReturnText(const Session& session, const KenoPayTable& pays, const KenoSpots& spots) {
  const std::set<int> distinct(spots.spot.begin(), spots.spot.begin() + spots.count);
  const double back = KenoReturn(pays, spots.count, static_cast<int>(distinct.size()));
  const std::string count = std::to_string(spots.count);
  const std::string english = "Return of " + count + (spots.count == 1 ? " spot: " : " spots: ");
  const std::string spanish = "Retorno de " + count + " lugar: ";
  return Say(session, english, spanish) + PercentText(back);
}

void ShowKenoReturn(Console& con, const Session& session, const KenoPayTable& pays, const KenoSpots& spots) {
  if (!session.coach.on) return;
  const std::uint8_t saved = con.Attribute();
  con.SetAttribute(kTextAttribute);
  con.PrintCentred(kKenoCoachRow, kMessageCentre, KenoReturnText(session, pays, spots));
  con.SetAttribute(saved);
}

}  // namespace zelvaro
