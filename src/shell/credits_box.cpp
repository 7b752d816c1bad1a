#include "shell/credits_box.h"

#include "shell/text_fields.h"

namespace zelvaro {

void ShowCredits(Console& con, Session& session) {
  const CreditsSettings& m = session.creditsSettings;
  session.creditsText = NumberText(session.credits);
  con.SetAttribute(kBlankAttribute);
  con.Blank(m.creditsRow, m.boxFirstColumn, m.boxWidth);
  con.SetAttribute(kTextAttribute);
  // Clipped: a balance centred near the right edge never wraps or scrolls.
  const int first = m.creditsColumn - static_cast<int>(session.creditsText.size() / 2);
  con.PrintClipped(m.creditsRow, first, session.creditsText);
}

}  // namespace zelvaro
