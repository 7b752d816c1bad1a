/*
 * Draws the keno screen at fixed rows and columns: frames and boxes first, then the numbers, then
 * marks over them. The plain numbers and the marks both take their cell from BoardRow and
 * BoardColumn, so a mark falls on its number and ShowBoardNumbers can undo it. An attribute set by
 * one routine stays in force for the next, and the box drawers rely on the one set by
 * DrawKenoScreen. The other positions are literals that must agree with the code that fills the
 * boxes.
 */
#include "keno/keno_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "shell/cp437.h"

namespace zelvaro {
namespace {

// Tied to BoardColumn: the strokes stand at columns 4, 9, ... 54, so numbers at 5, 10, ... 50
// start just right of one.
constexpr int kFrameColumn = 4;

void PrintAt(Console& con, int row, int column, std::string_view text) {
  con.SetCursor(row, column);
  con.PrintText(text);
}

// Nine rows: top, then four number rows with separators between them.
void DrawNumberFrame(Console& con, int top, TextAttribute attribute) {
  static const std::string kTop = Cp437("╔════╦════╦════╦════╦════╦════╦════╦════╦════╦════╗");
  static const std::string kCells = Cp437("║    ║    ║    ║    ║    ║    ║    ║    ║    ║    ║");
  static const std::string kSeparator = Cp437("╠════╬════╬════╬════╬════╬════╬════╬════╬════╬════╣");
  static const std::string kBottom = Cp437("╚════╩════╩════╩════╩════╩════╩════╩════╩════╩════╝");
  con.SetAttribute(attribute);
  PrintAt(con, top, kFrameColumn, kTop);
  for (int i = 0; i < 4; ++i) {
    PrintAt(con, top + 1 + 2 * i, kFrameColumn, kCells);
    PrintAt(con, top + 2 + 2 * i, kFrameColumn, i < 3 ? kSeparator : kBottom);
  }
}

void DrawPayBox(Console& con, const Session& s) {
  PrintAt(con, 1, 60, Cp437("╔══════╦═══════╗"));
  for (int row = 2; row <= 8; ++row) PrintAt(con, row, 60, Cp437("║      ║       ║"));
  PrintAt(con, 9, 60, Cp437("╚══════╩═══════╝"));
  PrintAt(con, 2, 62, Say<std::string_view>(s, "HITS", "PEGO"));
  PrintAt(con, 2, 69, Say<std::string_view>(s, " PAY", "PAGAR"));
}

// The inner row 13, columns 63 to 73, is the field that kKenoSettings describes for the balance;
// move both together.
void DrawCreditsBox(Console& con, const Session& s) {
  PrintAt(con, 10, 62, Cp437("╔═══════════╗"));
  PrintAt(con, 11, 62, Cp437(Say<std::string>(s, "║  CREDITS  ║", "║  CREDITOS ║")));
  PrintAt(con, 12, 62, Cp437("║           ║"));
  PrintAt(con, 13, 62, Cp437("║           ║"));
  PrintAt(con, 14, 62, Cp437("╚═══════════╝"));
}

// AskKenoCoins writes the bet inside this box, at row 17, column 67.
void DrawCoinsBox(Console& con, const Session& s) {
  PrintAt(con, 15, 64, Cp437("╔═══════╗"));
  PrintAt(con, 16, 64, Cp437(Say<std::string>(s, "║ COINS ║", "║MONEDAS║")));
  PrintAt(con, 17, 64, Cp437("║       ║"));
  PrintAt(con, 18, 64, Cp437("╚═══════╝"));
}

}  // namespace

// A frame is nine rows high, so the lower one, from row 10, follows the upper one without a gap.
void DrawKenoScreen(Console& con, const Session& session) {
  DrawNumberFrame(con, 1, kUpperFrameAttribute);
  DrawNumberFrame(con, 10, kLowerFrameAttribute);
  con.SetAttribute(kKenoBoxAttribute);
  DrawPayBox(con, session);
  DrawCreditsBox(con, session);
  DrawCoinsBox(con, session);
}

// Ten numbers make a band, and bands lie two rows apart to leave room for the separators. Number
// 47 is in band 4, so row 11, and BoardColumn gives 5 * 7 = 35. The number must be 1 to 80;
// nothing here checks it.
int BoardRow(int number) {
  int band = (number - 1) / 10;  // 0..7
  return band < 4 ? 2 + 2 * band : 11 + 2 * (band - 4);
}

int BoardColumn(int number) { return 5 * ((number - 1) % 10 + 1); }

void ShowBoardNumbers(Console& con) {
  con.SetAttribute(kTextAttribute);
  for (int n = 1; n <= 80; ++n) {
    con.SetCursor(BoardRow(n), BoardColumn(n));
    con.PrintNumber(n);
  }
}

void ShowKenoTitle(Console& con, const Session& session) {
  con.SetAttribute(kTitleAttribute);
  PrintAt(con, 25, 29, Say<std::string_view>(session, "The Video KENO Machine", "El Video KENO Machine"));
}

// These lines lie on message rows 22 and 23, so the next ClearKenoMessages removes them and each
// round has to show them again.
void ShowKenoHelp(Console& con, const Session& session) {
  struct Line {
    int row, column;
    const char* text;
  };
  // Character 17 and the strokes after it picture the Enter key.
  static constexpr std::array<Line, 3> kEnglish{{{22, 18, "◄──┘ Enters numbers, <*> Completes picks"},
                                                 {23, 10, "◄──┘ Enters yes to all questions,"},
                                                 {23, 45, "Enter [Esc] to quit"}}};
  static constexpr std::array<Line, 3> kSpanish{{{22, 14, "◄──┘ Registre numeros, <*> Resultados completos"},
                                                 {23, 10, "◄──┘ Entre si a todas las preguntas,"},
                                                 {23, 48, "Entre [Esc] para terminar"}}};
  con.SetAttribute(kTextAttribute);
  for (const Line& line : Say(session, kEnglish, kSpanish)) PrintAt(con, line.row, line.column, Cp437(line.text));
}

// The attribute left in force depends on the use: the mark's own after Picking, the blank one
// otherwise. Callers set theirs before they print again.
void MarkNumber(Console& con, int number, TextAttribute attribute, MarkUse use) {
  con.SetAttribute(attribute);
  con.SetCursor(BoardRow(number), BoardColumn(number));
  con.PrintNumber(number);
  if (use == MarkUse::Kept) {
    con.Tone(660, 10);
  } else {
    con.Tone(880, 100);
  }
  // While picking the prompt and the entry stay on the message rows.
  if (use != MarkUse::Picking) ClearKenoMessages(con);
}

void ClearKenoMessages(Console& con) {
  con.SetAttribute(kBlankAttribute);
  for (int row = 20; row <= 23; ++row) con.Blank(row, 10, 68);
}

void ClearPayRows(Console& con) {
  con.SetAttribute(kTextAttribute);
  // Two blanks a row, so that the stroke between them at column 67 stays.
  for (int row = 3; row <= 8; ++row) {
    con.Blank(row, 62, 3);
    con.Blank(row, 68, 6);
  }
}

void ShowPrompt(Console& con, int column, std::string_view text) {
  con.SetAttribute(kTextAttribute);
  PrintAt(con, 20, column, text);
}

void BlankPromptRow(Console& con) {
  con.SetAttribute(kTextAttribute);
  con.Blank(20, 1, 79);
}

}  // namespace zelvaro
