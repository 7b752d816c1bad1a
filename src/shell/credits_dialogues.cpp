#include "shell/credits_dialogues.h"

#include "shell/cp437.h"
#include "shell/text_fields.h"

namespace zelvaro {
namespace {

constexpr int kMessageWidth = 50;
// The name question's row is blanked light grey on blue before it is asked.
constexpr TextAttribute kNameRowAttribute = 0x17;

// Keys typed ahead answer as they come, as at every other question.
bool AnswerIsYes(Console& con) { return UpperCase(con.WaitKey()) == 'Y'; }

// A field that a store could have written: at most 11 characters, no
// control codes.
bool PlausibleBalance(const std::string& field) {
  if (field.size() > 11) return false;
  for (char c : field) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  return true;
}

void NoCreditsStored(Console& con, const Session& s) {
  const CreditsSettings& m = s.creditsSettings;
  ClearMessageArea(con, s);
  con.SetAttribute(kTextAttribute);
  con.PrintCentred(m.messageRow, 40, "You do not have credits stored");
  con.PrintCentred(m.messageRow + 2, 40, "Press any key to return");
  con.WaitKey();
  ClearMessageArea(con, s);
}

// The cells that differ from `before` as they were, cursor and attribute
// left to the caller.
void PutBack(Console& con, const Screen& before) {
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      const Cell& was = before.at(r, c);
      if (con.screen().at(r, c) == was) continue;
      con.SetAttribute(was.attr);
      con.PrintClipped(r, c, std::string(1, static_cast<char>(was.ch)));
    }
  }
}

}  // namespace

void EnterMachine(Session& session, const CreditsSettings& settings) {
  session.creditsSettings = settings;
  session.credits = 0;
  session.creditsText = " 0";
}

void ClearMessageArea(Console& con, const Session& s) {
  const CreditsSettings& m = s.creditsSettings;
  con.SetAttribute(kBlankAttribute);
  for (int r = 0; r < 3; ++r) {
    con.SetCursor(m.messageRow + r, m.messageColumn);
    con.PrintText(std::string(kMessageWidth, ' '));
    con.NewLine();
  }
}

std::string AskPlayerName(Console& con, const Session& s) {
  const CreditsSettings& m = s.creditsSettings;
  con.SetAttribute(kNameRowAttribute);
  con.SetCursor(m.messageRow, m.messageColumn);
  con.PrintText(std::string(kMessageWidth, ' '));
  con.NewLine();
  con.SetAttribute(kTextAttribute);
  con.SetCursor(m.messageRow, 24);
  con.PrintText(Cp437(Say<std::string>(s, " What is your name ?", " ¿Cual es su nombre?")));
  con.NewLine();
  con.SetCursor(m.messageRow, 46);
  return FirstField(con.ReadLine(kMaxNameLength)) + std::string(m.extension);
}

void LoadCreditsDialogue(Console& con, Session& s) {
  if (s.coach.drill) return;  // a drill plays on a balance of its own
  const CreditsSettings& m = s.creditsSettings;
  con.SetAttribute(kTextAttribute);
  con.PrintCentred(m.messageRow, 40,
                   Cp437(Say<std::string>(s, "Do you have credits from a previous session?",
                                          "¿Tiene usted creditos de una sesion anterior?")));
  bool yes = AnswerIsYes(con);
  std::string fileName;
  if (yes) fileName = AskPlayerName(con, s);
  ClearMessageArea(con, s);
  if (!yes) return;
  std::string field;
  bool found = con.OpenForInput(fileName) == FileError::None && con.ReadField(field) == FileError::None;
  con.CloseFiles();
  if (!found || !PlausibleBalance(field)) {
    NoCreditsStored(con, s);
    return;
  }
  con.SetAttribute(kTextAttribute);
  con.PrintCentred(m.creditsRow, m.creditsColumn, field);
  con.NewLine();
  s.credits = ValueOf(field);
  s.creditsText = field;
}

void StoreCreditsDialogue(Console& con, Session& s) {
  if (s.coach.drill) return;
  const CreditsSettings& m = s.creditsSettings;
  con.SetAttribute(kTextAttribute);
  con.SetCursor(m.messageRow + 2, 23);
  con.PrintText(Cp437(Say<std::string>(s, "  Store credits for a future session?",
                                       "¿Guarde creditos para una sesion futura?")));
  con.NewLine();
  con.SetCursor(m.messageRow, 20);
  con.PrintText(std::string(40, ' '));
  con.NewLine();
  if (!AnswerIsYes(con)) return;
  // A mistyped name must not lose the balance: after C at its report the name
  // is asked again, until one names a file or the answer is empty.
  // The report goes when the name is asked again: what it covered (in
  // Video Poker the coins box) comes back.
  FileError opened = FileError::BadFileName;
  while (opened == FileError::BadFileName) {
    const std::string fileName = AskPlayerName(con, s);
    if (fileName == m.extension) return;  // no name: the player gives up storing
    opened = con.OpenForOutput(fileName);
    if (opened == FileError::None) break;
    const Screen before = con.screen();
    con.IoErrorReport(opened);
    if (opened == FileError::BadFileName) PutBack(con, before);
  }
  if (FileError e = con.WriteLine(s.creditsText); e != FileError::None) {
    con.IoErrorReport(e);
    return;
  }
  if (FileError e = con.CloseFiles(); e != FileError::None) con.IoErrorReport(e);
}

}  // namespace zelvaro
