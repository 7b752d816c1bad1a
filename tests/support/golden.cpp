/*
 * Turns a grid of cells into text and compares that text with a stored file, line by line. The
 * grid is written as a header and three blocks of labelled rows, and the comparison works on the
 * text alone: it tells rows from titles by the bar after the row number, and finds screen columns
 * by counting code points after that bar. The row format and the diff therefore have to change
 * together.
 */
#include "support/golden.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "shell/cp437.h"

namespace zelvaro::testing {
namespace {

constexpr const char* kHexDigits = "0123456789abcdef";

char32_t Glyph(std::uint8_t ch) {
  if (ch == 0x00) return U'\u2400';
  if (ch == 0xFF) return U'\u2422';
  return Cp437Glyph(ch);
}

// Row numbers are padded to three places, so the bar sits at index 3 and the first cell at index 4
// for rows up to 999.
std::string RowLabel(int row) {
  char label[16];
  std::snprintf(label, sizeof label, "%3d|", row);
  return label;
}

template <typename CellText>
void AppendBlock(std::string& out, const char* title, const CellGrid& grid, CellText cellText) {
  out += title;
  out += '\n';
  for (int r = 1; r <= grid.rows; ++r) {
    out += RowLabel(r);
    for (int c = 1; c <= grid.columns; ++c) cellText(out, grid.at(r, c));
    out += "|\n";
  }
}

// The header must not contain a bar, because GoldenDiff takes a line without one for a title.
std::string Header(const CellGrid& grid) {
  std::string size = std::to_string(grid.columns) + "x" + std::to_string(grid.rows);
  if (!grid.state) return "cells " + size;
  const ScreenState& s = *grid.state;
  std::string cursor = s.cursorShown ? "cursor at " + std::to_string(s.cursorRow) + "," +
                                           std::to_string(s.cursorColumn)
                                     : "cursor hidden";
  return "screen " + size + ", border " + std::to_string(s.border) + ", " + cursor;
}

// A final newline adds no empty line, so texts that differ only in that compare as equal.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The code points of a line, so that marks fall under glyphs of any width in
// UTF-8.
std::vector<std::string> CodePoints(const std::string& line) {
  std::vector<std::string> points;
  for (unsigned char c : line) {
    // Bytes of the form 10xxxxxx continue a code point, and others start one. The check for an
    // empty list gives a stray continuation byte at the start of a line a place to go.
    if ((c & 0xC0) != 0x80 || points.empty()) points.emplace_back();
    points.back() += static_cast<char>(c);
  }
  return points;
}

std::string Marks(const std::string& actual, const std::string& expected) {
  std::vector<std::string> a = CodePoints(actual), e = CodePoints(expected);
  std::string marks;
  for (std::size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
    // Positions past the end of the shorter line are marked too, so a missing or extra tail shows
    // up.
    marks += i < a.size() && i < e.size() && a[i] == e[i] ? ' ' : '^';
  }
  return marks;
}

// The screen columns under the marks (a row's line starts with its label
// and a bar).
std::string MarkedColumns(const std::string& marks, std::size_t labelWidth) {
  std::string columns;
  for (std::size_t i = labelWidth; i < marks.size(); ++i) {
    if (marks[i] != '^') continue;
    // With a label width of 4, a mark at index 20 is screen column 20 - 4 + 1 = 17.
    columns += (columns.empty() ? "" : " ") + std::to_string(i - labelWidth + 1);
  }
  return columns;
}

bool Updating() {
  const char* update = std::getenv("ZELVARO_UPDATE_GOLDEN");
  return update && std::string_view(update) == "1";
}

}  // namespace

CellGrid::CellGrid(int rows_, int columns_, Cell fill)
    : rows(rows_), columns(columns_), cells(static_cast<std::size_t>(rows_ * columns_), fill) {}

CellGrid GridOf(const Screen& screen, const ScreenState& state) {
  CellGrid grid(kRows, kColumns);
  CopyCells(grid, 1, 1, screen, 1, 1, kRows, kColumns);
  grid.state = state;
  return grid;
}

// Nothing is clipped here: the caller must keep the rectangle inside the grid. A column past the
// grid's right edge would index into the next row.
void CopyCells(CellGrid& grid, int row, int column, const Screen& from, int fromRow, int fromColumn, int rows,
               int columns) {
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) grid.at(row + r, column + c) = from.at(fromRow + r, fromColumn + c);
  }
}

std::string GoldenText(const CellGrid& grid) {
  std::string out = Header(grid) + "\n";
  AppendBlock(out, "text", grid, [](std::string& o, const Cell& c) { AppendUtf8(o, Glyph(c.ch)); });
  // The low four bits are the foreground and the high four the background with the blink bit: 0x9e
  // gives 'e' here and '9' in the next block.
  AppendBlock(out, "foreground", grid, [](std::string& o, const Cell& c) { o += kHexDigits[c.attr & 0x0F]; });
  AppendBlock(out, "background", grid, [](std::string& o, const Cell& c) { o += kHexDigits[c.attr >> 4]; });
  return out;
}

std::string GoldenDiff(std::string_view actual, std::string_view expected) {
  const std::vector<std::string> a = Lines(actual), e = Lines(expected);
  std::string out, block;
  int shown = 0, differing = 0;
  for (std::size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
    // Past the end of the shorter text a line counts as empty. The conditional yields a temporary
    // string, which the reference keeps alive for this pass.
    const std::string& got = i < a.size() ? a[i] : std::string();
    const std::string& want = i < e.size() ? e[i] : std::string();
    // This comes before the test for equality, since a title usually matches and is still needed
    // to name the rows after it.
    if (want.find('|') == std::string::npos) block = want;  // a block's title or the header
    if (got == want) continue;
    // Counting goes on after the twentieth difference so that the closing line can give the full
    // number.
    if (++differing > 20) continue;
    ++shown;
    const std::string marks = Marks(got, want);
    const std::size_t bar = want.find('|');
    if (bar == std::string::npos) {
      out += block + ":\n";
    } else {
      // For "  7|" the first non-blank is at 2 and the bar at 3, which leaves "7". The label is
      // plain ASCII, so the bar's byte offset also serves as an offset in code points for the
      // marks.
      const std::string row = want.substr(want.find_first_not_of(' '), bar - want.find_first_not_of(' '));
      out += block + ", row " + row + ", column " + MarkedColumns(marks, bar + 1) + ":\n";
    }
    out += "  want " + want + "\n";
    out += "  got  " + got + "\n";
    // Seven blanks match the width of "  want " and "  got  ", which puts each mark under its
    // glyph.
    out += "       " + marks + "\n";
  }
  if (differing > shown) out += "... " + std::to_string(differing) + " lines differ\n";
  return out;
}

::testing::AssertionResult MatchesGolden(const std::string& name, const CellGrid& grid) {
  const std::string path = std::string(ZELVARO_GOLDEN_DIR) + "/" + name + ".screen";
  const std::string actual = GoldenText(grid);
  // Writing returns success without any comparison, so a run in this mode proves nothing about the
  // screens.
  if (Updating()) {
    std::ofstream(path, std::ios::binary) << actual;
    std::printf("golden screen written: %s\n", path.c_str());
    return ::testing::AssertionSuccess();
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return ::testing::AssertionFailure() << "no golden screen " << path
                                         << " (ZELVARO_UPDATE_GOLDEN=1 writes it); the screen is:\n"
                                         << actual;
  }
  std::ostringstream expected;
  expected << in.rdbuf();
  const std::string diff = GoldenDiff(actual, expected.str());
  if (diff.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the screen differs from " << path << "\n" << diff;
}

}  // namespace zelvaro::testing
