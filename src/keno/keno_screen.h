#pragma once
// The keno screen: the board of 80 numbers in two frames, the pay, credits
// and coins boxes, the title and help lines, and the marks on the board.
#include <string_view>

#include "shell/console.h"
#include "shell/session.h"

namespace zelvaro {

// The board's frames: the numbers 1 to 40 in light magenta, 41 to 80 in
// light cyan; the boxes and the pay rows yellow, all on blue.
inline constexpr TextAttribute kUpperFrameAttribute = 0x1d;
inline constexpr TextAttribute kLowerFrameAttribute = 0x1b;
inline constexpr TextAttribute kKenoBoxAttribute = 0x1e;
// The marks on the board: a picked spot green on red, a drawn number yellow
// on brown when it hits and on magenta when it misses.
inline constexpr TextAttribute kPickedAttribute = 0x24;
inline constexpr TextAttribute kHitAttribute = 0x6e;
inline constexpr TextAttribute kMissAttribute = 0x5e;

inline constexpr CreditsSettings kKenoSettings{.messageRow = 20,
                                               .messageColumn = 14,
                                               .creditsRow = 13,
                                               .creditsColumn = 68,
                                               .boxFirstColumn = 63,
                                               .boxWidth = 11,
                                               .extension = ".KNO"};

// Frames and boxes, without the numbers.
void DrawKenoScreen(Console& con, const Session& session);
// All 80 numbers white on blue, which also removes every mark.
void ShowBoardNumbers(Console& con);
void ShowKenoTitle(Console& con, const Session& session);
void ShowKenoHelp(Console& con, const Session& session);

// The board cell of a number: rows 2..8 and 11..17 by tens, columns 5..50.
int BoardRow(int number);
int BoardColumn(int number);

enum class MarkUse { Picking, Kept, Drawn };
// Shows a number of the board in the attribute and sounds its tone; kept and
// drawn marks clear the message rows after them.
void MarkNumber(Console& con, int number, TextAttribute attribute, MarkUse use);

// Rows 20 to 23 from column 10, blue on blue; leaves the blank attribute in force.
void ClearKenoMessages(Console& con);
// The hits and pay entries of rows 3 to 8 of the pay box.
void ClearPayRows(Console& con);
// Row 20 holds the questions and the number entry: a prompt is written
// there white on blue from the column, and the row is blanked after it.
void ShowPrompt(Console& con, int column, std::string_view text);
void BlankPromptRow(Console& con);

}  // namespace zelvaro
