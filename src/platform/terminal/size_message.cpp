#include "platform/terminal/size_message.h"

#include <cstdio>

#include "shell/report_format.h"
#include "shell/screen.h"

namespace zelvaro {
namespace {

// What the window lacks, as "2 rows taller and 10 columns wider".
std::string Missing(int columns, int rows) {
  std::string taller = rows < kRows ? CountedText(kRows - rows, "row", "rows") + " taller" : "";
  std::string wider = columns < kColumns ? CountedText(kColumns - columns, "column", "columns") + " wider" : "";
  if (!taller.empty() && !wider.empty()) return taller + " and " + wider;
  return taller + wider;
}

// Greedy word wrap; a word longer than the width is cut.
void Wrap(const std::string& text, int width, std::vector<std::string>& lines) {
  std::string line;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(' ', pos);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    if (static_cast<int>(line.size()) > width) line.resize(static_cast<std::size_t>(width));
  }
  if (!line.empty()) lines.push_back(line);
}

}  // namespace

std::string SizeMessage(int columns, int rows) {
  // Longest first; the last one fits any terminal but the tiniest.
  const char* const forms[] = {
      "Zelvaro needs a terminal of 80x25 or more; this one is %dx%d.",
      "Zelvaro needs 80x25 or more; this is %dx%d.",
      "Needs 80x25, has %dx%d",
      "%dx%d<80x25",
  };
  std::string message;
  for (const char* form : forms) {
    char text[96];
    std::snprintf(text, sizeof text, form, columns, rows);
    message = text;
    if (static_cast<int>(message.size()) <= columns) break;
  }
  return message;
}

std::vector<std::string> SizeMessageLines(int columns, int rows, const SizeAdvice& advice) {
  std::vector<std::string> lines{SizeMessage(columns, rows), ""};
  // A font shortcut keeps the window at 80x24 in most terminals (it is the
  // window that must grow); only where the window keeps its size in pixels
  // does a smaller font give more rows.
  Wrap("Make the window " + Missing(columns, rows) +
           ": drag its edge or corner with the mouse. A smaller font helps only in terminals "
           "whose window keeps its size in pixels when the font changes.",
       columns, lines);
  if (advice.insideTmux && rows < kRows) {
    Wrap("Inside tmux its status line takes a row: the terminal window needs 26 rows.", columns, lines);
  }
  switch (advice.resize) {
    case ResizeKey::NotOffered: break;
    case ResizeKey::Offered:
      Wrap("Or press R: Zelvaro asks the terminal to make the window 80x25.", columns, lines);
      break;
    case ResizeKey::Asked: Wrap("Zelvaro asked the terminal for 80x25.", columns, lines); break;
    case ResizeKey::Refused:
      Wrap("This terminal does not let programs resize it: resize the window yourself.", columns, lines);
      break;
  }
  Wrap("The game waits where it is until then; other keys do nothing.", columns, lines);
  Wrap(advice.menuWaits ? "F9 or Ctrl-C ends the game." : "Ctrl-C ends the game.", columns, lines);
  return lines;
}

}  // namespace zelvaro
