// The stored-credits load over a credits file of any content, at each of the
// three machines: the player answers "Y" and types a name. The dialogue
// either takes up a balance that a store could have written or says that no
// credits are stored; it writes only its message area and credits box, never
// a control byte, and never scrolls.
#include <cstddef>
#include <cstdint>
#include <string>

#include "blackjack/blackjack_table.h"
#include "keno/keno_screen.h"
#include "poker/poker_screen.h"
#include "require.h"
#include "shell/credits_dialogues.h"
#include "shell/text_fields.h"
#include "support/test_rig.h"

using zelvaro::CreditsSettings;
using zelvaro::FileError;
using zelvaro::Screen;
using zelvaro::fuzz::Require;
using zelvaro::testing::ScriptExhausted;
using zelvaro::testing::TestRig;

namespace {

constexpr int kMessageWidth = 50;
// Bounds both the text that may be loaded and the width of the credits box.
constexpr int kMaxBalanceText = 11;

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

bool HasControl(const std::string& text) {
  for (char c : text) {
    // Without the cast to an unsigned value, a byte such as 0xE9 could be negative and pass for
    // one below 0x20.
    if (IsControl(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

// The file's first field as the console's own reader gives it.
bool FirstFieldOfFile(const std::string& content, std::string& field) {
  // A rig of its own keeps this read from disturbing the files, keys or screen of the dialogue
  // being checked.
  TestRig rig;
  rig.files.files["F"] = content;
  return rig.con.OpenForInput("F") == FileError::None && rig.con.ReadField(field) == FileError::None;
}

// Runs one load in a new rig, then checks the balance, the cursor and every cell of the screen.
// Success or failure is told from the keys left over, and each outcome has its own conditions.
void LoadAt(const CreditsSettings& machine, zelvaro::Language language, const std::string& content) {
  TestRig rig;
  rig.session.language = language;
  zelvaro::EnterMachine(rig.session, machine);
  // Taken after EnterMachine, so it is the text that a failed load has to leave in place.
  const std::string before = rig.session.creditsText;
  // The name is typed in lower case but the file is stored in upper case, so the load finds it
  // only by converting the name.
  rig.files.files["BOB" + std::string(machine.extension)] = content;
  rig.keys.Type("Ybob\r");
  rig.keys.Press(' ');  // for "Press any key to return"
  // A copy, not a reference, because the dialogue is about to change the screen it is compared
  // with.
  const Screen blank = rig.con.screen();
  try {
    zelvaro::LoadCreditsDialogue(rig.con, rig.session);
  } catch (const ScriptExhausted&) {
    Require(false, "the load waits for no more keys than its answer, the name and one key");
  }

  // Only the failure message waits for the extra space: one key left means a balance was loaded,
  // none means the load was refused.
  const bool loaded = rig.keys.Remaining() == 1;
  const std::string& text = rig.session.creditsText;
  std::string field;
  const bool readable = FirstFieldOfFile(content, field);
  if (loaded) {
    Require(readable && text == field, "a load takes the file's first field");
    Require(rig.session.credits == zelvaro::ValueOf(text), "the balance is the value of the loaded text");
  } else {
    Require(text == before && rig.session.credits == 0, "a failed load changes no balance");
    // A refusal needs a reason: no readable field, more than 11 characters, or a control byte.
    // Together with the checks above, this catches a dialogue that refuses a good file as well as
    // one that accepts a bad one.
    Require(!readable || field.size() > kMaxBalanceText || HasControl(field),
            "a field that a store could have written is loaded");
  }
  Require(text.size() <= kMaxBalanceText, "a loaded balance text has at most 11 characters");
  Require(!HasControl(text), "a loaded balance text has no control byte");

  const auto& state = rig.con.state();
  Require(Screen::Inside(state.cursorRow, state.cursorColumn), "the cursor stays on the screen");
  Require(rig.con.scrolls() == 0, "the dialogue never scrolls the screen");
  const Screen& screen = rig.con.screen();
  // 11 / 2 is 5, so the box reaches five columns to either side of creditsColumn.
  const int boxStart = machine.creditsColumn - kMaxBalanceText / 2;
  for (int r = 1; r <= zelvaro::kRows; ++r) {
    for (int c = 1; c <= zelvaro::kColumns; ++c) {
      const zelvaro::Cell& cell = screen.cells[r - 1][c - 1];
      Require(!IsControl(cell.ch), "no control byte reaches the screen");
      bool inMessage = r >= machine.messageRow && r < machine.messageRow + 3 && c >= machine.messageColumn &&
                       c < machine.messageColumn + kMessageWidth;
      // Cells in the box are exempt from the comparison with the earlier screen; after a load
      // their characters are checked separately below.
      bool inBox = r == machine.creditsRow && c >= boxStart && c < boxStart + kMaxBalanceText;
      if (inMessage) {
        Require(cell == zelvaro::Cell{' ', 0x11}, "the dialogue leaves its message area blank");
      } else if (!inBox) {
        Require(cell == blank.cells[r - 1][c - 1], "the dialogue writes only its message area and credits box");
      }
    }
  }
  if (loaded) {
    // The text is centred by its length: 4 characters start two columns left of creditsColumn, and
    // 11 start five left, exactly at the edge of the box.
    const int start = machine.creditsColumn - static_cast<int>(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
      Require(screen.at(machine.creditsRow, start + static_cast<int>(i)).ch == static_cast<unsigned char>(text[i]),
              "the credits box shows the loaded text");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The explicit size keeps zero bytes in the content, where a plain C string would end at the
  // first one.
  const std::string content(reinterpret_cast<const char*>(data), size);
  LoadAt(zelvaro::kPokerSettings, zelvaro::kEnglish, content);
  // Spanish is used here so that the same answer, name and screen limits are also checked in the
  // second language.
  LoadAt(zelvaro::kBlackjackSettings, zelvaro::kSpanish, content);
  LoadAt(zelvaro::kKenoSettings, zelvaro::kEnglish, content);
  return 0;
}
