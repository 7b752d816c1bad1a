#pragma once
// Code page 437: the character set of the screen, the keyboard and the files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvaro {

// The Unicode glyph of a code-page-437 byte; control codes map to their
// printable glyphs (1 is a smiling face, 17 a left-pointing triangle).
char32_t Cp437Glyph(std::uint8_t ch);

// The byte that shows a Unicode character, if code page 437 has it.
std::optional<std::uint8_t> Cp437FromUnicode(char32_t u);

// Converts UTF-8 text (the program's own literals) to code-page-437 bytes;
// characters the code page lacks become '?'.
std::string Cp437(std::string_view utf8);

// Appends one Unicode character in UTF-8.
void AppendUtf8(std::string& out, char32_t u);

// The reverse, for tests and diagnostics.
std::string Utf8FromCp437(std::string_view cp437);

}  // namespace zelvaro
