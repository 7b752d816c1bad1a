#include "shell/console.h"

#include <algorithm>

#include "shell/text_fields.h"

namespace zelvaro {

void Console::SetCursor(int row, int column) {
  // Positions off the screen are held at its edge: nothing is ever written
  // outside it.
  state_.cursorRow = std::clamp(row, 1, kRows);
  state_.cursorColumn = std::clamp(column, 1, kColumns);
}

void Console::Scroll() {
  ++scrolls_;
  for (int r = 1; r < kRows; ++r) screen_.cells[r - 1] = screen_.cells[r];
  for (Cell& c : screen_.cells[kRows - 1]) c = Cell{' ', attribute_};
}

void Console::LineDown() {
  if (state_.cursorRow == kRows) {
    Scroll();
  } else {
    ++state_.cursorRow;
  }
}

void Console::Put(std::uint8_t ch) {
  screen_.at(state_.cursorRow, state_.cursorColumn) = Cell{ch, attribute_};
  if (++state_.cursorColumn > kColumns) {
    state_.cursorColumn = 1;
    LineDown();
  }
}

void Console::PrintText(std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '\r': state_.cursorColumn = 1; break;
      case '\n': LineDown(); break;
      case '\b': state_.cursorColumn = std::max(1, state_.cursorColumn - 1); break;
      case '\a': ports_.display.Bell(); break;
      default: Put(static_cast<std::uint8_t>(c));
    }
  }
}

void Console::PrintNumber(std::int64_t n) { PrintText(NumberText(n) + " "); }

void Console::PrintCentred(int row, int centre, std::string_view text) {
  SetCursor(row, centre - static_cast<int>(text.size() / 2));
  PrintText(text);
}

void Console::PrintClipped(int row, int column, std::string_view text) {
  int c = column;
  for (char ch : text) {
    if (Screen::Inside(row, c)) screen_.at(row, c) = Cell{static_cast<std::uint8_t>(ch), attribute_};
    ++c;
  }
  SetCursor(row, c);
}

void Console::Blank(int row, int column, int count) {
  for (int c = column; c < column + count; ++c) {
    if (Screen::Inside(row, c)) screen_.at(row, c) = Cell{' ', attribute_};
  }
}

void Console::ClearScreen() {
  for (auto& row : screen_.cells) row.fill(Cell{' ', attribute_});
  state_.cursorRow = 1;
  state_.cursorColumn = 1;
}

void Console::ClearToEndOfLine() {
  Blank(state_.cursorRow, state_.cursorColumn, kColumns - state_.cursorColumn + 1);
}

bool Console::KeyWaiting() { return ports_.keys.KeyWaiting(); }

Key Console::ReadKey() { return ports_.keys.TakeKey(); }

Key Console::WaitKey() {
  Present();
  return ports_.keys.WaitKey();
}

void Console::DiscardWaitingKeys() {
  while (!ReadKey().empty()) {
  }
}

void Console::EchoErase() {
  // Back, blank, back: the cursor ends on the erased cell. A line that
  // wrapped is erased across the row end.
  if (state_.cursorColumn > 1) {
    --state_.cursorColumn;
  } else if (state_.cursorRow > 1) {
    --state_.cursorRow;
    state_.cursorColumn = kColumns;
  }
  screen_.at(state_.cursorRow, state_.cursorColumn) = Cell{' ', attribute_};
}

std::string Console::ReadLine(int maxLength) {
  std::string line;
  auto type = [&](char c) {
    if (static_cast<int>(line.size()) >= maxLength) {
      ports_.display.Bell();
      return;
    }
    line += c;
    PrintText(std::string_view(&c, 1));  // a typed Ctrl-G beeps, as printed
  };
  auto erase = [&] {
    if (line.empty()) return;
    const char c = line.back();
    line.pop_back();
    if (c != '\a') EchoErase();  // a beep took no cell
  };
  state_.lineWaits = true;
  for (;;) {
    const Key key = WaitKey();
    if (key.empty()) continue;
    if (key == keys::Enter || key == '\n') {  // Ctrl-J: the terminal's other Enter
      state_.lineWaits = false;
      NewLine();
      return line;
    }
    if (key == keys::CtrlC) {
      state_.lineWaits = false;
      NewLine();
      return {};
    }
    if (key == keys::Backspace || key == keys::Left) {
      erase();
    } else if (key == keys::CtrlX) {
      while (!line.empty()) erase();
    } else if (key == keys::Right) {
      type(' ');
    } else if (key.IsExtended()) {
      type(static_cast<char>(key.ScanCode() + 128));
    } else {
      type(key.Char());
    }
  }
}

void Console::Tone(int hertz, int duration) {
  if (duration <= 0) return;
  Present();
  ports_.clock.Tone(hertz, duration);
}

void Console::Delay(int units) {
  if (units <= 0) return;
  Present();
  ports_.clock.Delay(units);
}

void Console::Reseed() {
  TimeOfDay t = ports_.clock.Now();
  ports_.random.Seed(static_cast<std::uint32_t>(t.seconds * 100 + t.hundredths));
}

int Console::Random(int n) {
  if (n <= 1) return 1;
  // One 15-bit value serves up to 32768 results; a wider range takes two
  // (without this, the rejection below would never end).
  constexpr std::int64_t kWide = std::int64_t{1} << 30;
  const std::int64_t range = n <= 32768 ? 32768 : kWide;
  if (n > kWide) n = static_cast<int>(kWide);
  // Values past the last whole multiple of n would favour the low results;
  // they are drawn again.
  const std::int64_t limit = range - range % n;
  std::int64_t v;
  do {
    v = ports_.random.Next15();
    if (range == kWide) v = (v << 15) | ports_.random.Next15();
  } while (v >= limit);
  return static_cast<int>(v % n) + 1;
}

}  // namespace zelvaro
