#pragma once
// The bytes that take the terminal from the cells it shows to the cells
// wanted, built in one buffer so that a frame is one write: only the cells
// that differ are sent, the cursor goes the shortest way the terminal
// offers, and colours and attributes change in one combined sequence (never
// reset after a frame, so the next frame starts from the pen it left). Every
// escape sequence is the terminal's own terminfo string, its parameters
// filled in by tparm (a character-set choice in sgr0 sent once, not with
// every reset); nothing here knows a terminal by name.
#include <string>
#include <vector>

#include "platform/terminal/cell_renderer.h"

namespace zelvaro {

// The terminfo strings and flags the encoder uses, unexpanded as the entry
// holds them; an empty string is a capability the terminal lacks.
struct TerminalStrings {
  std::string cup, hpa, cuf;  // cursor to (row, column), to a column, right by n
  std::string clear, el, rep, sgr0, bold, blink, rev, smul;  // rep: a character n times
  std::string setaf, setab, setf, setb;  // ANSI colour numbers, or the older order
  std::string civis, cnorm;
  std::string smam, rmam;
  bool autoMargins = false;  // am: a character in the last column wraps
  bool lateWrap = false;     // xenl: ... only once the next one comes
  bool backColourErase = false;  // bce: erased cells take the background set

  // The terminal's entry loaded by setupterm.
  static TerminalStrings FromTerminfo();
  // Another terminal type's entry, the current one left as it was; empty
  // strings when the type is unknown.
  static TerminalStrings Named(const char* term);
};

// A capability with its parameters filled in and any padding left out.
std::string Expand(const std::string& capability, int p1 = 0, int p2 = 0);

// Capability strings, expanded, in the order given, with their SGR
// sequences (ESC [ digits m) that follow one another joined into one.
std::string CombineSgr(const std::vector<std::string>& pieces);

struct CursorWanted {
  bool shown = false;
  int row = -1, column = -1;  // 0-based; -1: wherever it is
};

class ScreenEncoder {
 public:
  explicit ScreenEncoder(TerminalStrings strings = {});

  // What the terminal shows is unknown (start, resize, resume): the next
  // frame clears it and draws every cell.
  void Invalidate() { valid_ = false; }

  // Outside a UTF-8 locale, glyphs are written in the locale's own encoding
  // (the cells hold only glyphs it has).
  void EncodeInLocale(bool on) { inLocale_ = on; }

  // The bytes that make a terminal of rows x columns show `cells` (row by
  // row, colours as the terminal numbers them; -1 its own) and the cursor.
  std::string Frame(const std::vector<CellLook>& cells, int rows, int columns, const CursorWanted& cursor);

 private:
  struct Pen {
    int fg = -1, bg = -1;
    bool bold = false, blink = false, reverse = false, underline = false;
    friend bool operator==(const Pen&, const Pen&) = default;
  };
  static Pen PenOf(const CellLook& look);
  void AppendGlyph(std::string& out, char32_t glyph) const;
  bool Erasable(const CellLook& look) const;
  void ClearTo(std::string& out, const CellLook& blank);
  void ClearWhereItPays(std::string& out, const std::vector<CellLook>& cells);
  bool EraseRowWherePays(std::string& out, int row, int column, const std::vector<CellLook>& cells);
  int RepeatWherePays(std::string& out, int row, int column, int end, const std::vector<CellLook>& cells);
  void MoveTo(std::string& out, int row, int column, const std::vector<CellLook>& cells);
  void SetPen(std::string& out, const Pen& pen);
  std::string Reset();
  std::string Colour(const std::string& ansi, const std::string& older, int colour) const;
  void PutCell(std::string& out, int row, int column, const CellLook& look, const std::vector<CellLook>& cells);

  TerminalStrings s_;
  std::vector<CellLook> shown_;
  int rows_ = 0, columns_ = 0;
  bool valid_ = false;
  bool inLocale_ = false;
  Pen pen_;
  bool penKnown_ = false;
  bool charsetChosen_ = false;  // by a whole sgr0 since the terminal was drawn afresh
  int row_ = -1, column_ = -1;  // the cursor; -1: not known
  int cursorVisible_ = -1;      // -1: not known
};

}  // namespace zelvaro
