#pragma once
// The balance in a machine's credits box, where the machine's settings put it.
#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

// CreditsText becomes the text of Credits and is shown centred in the box.
// The whole inside of the box is blanked first, so nothing of a wider value
// shown before stays beside a narrower one; no blank follows the value, which
// on a value as wide as the inside would wipe the box's frame.
void ShowCredits(Console& con, Session& session);

}  // namespace zelvaro
