#pragma once
// Stored credits: the load offer when a machine is entered, the store offer
// when it is left, the name prompt, and the message area they write in.
#include <string>

#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

inline constexpr int kMaxNameLength = 18;  // fits from column 46 in every message area

// Sets a machine's dialogue settings and starts its balance afresh, so that
// no balance of the machine played before carries over.
void EnterMachine(Session& session, const CreditsSettings& settings);

// Blanks the three rows of 50 columns from the message row and column; leaves
// the blank attribute in force.
void ClearMessageArea(Console& con, const Session& session);

// Asks for the player's name; the file name is that name and the machine's
// extension.
std::string AskPlayerName(Console& con, const Session& session);

void LoadCreditsDialogue(Console& con, Session& session);
void StoreCreditsDialogue(Console& con, Session& session);

}  // namespace zelvaro
