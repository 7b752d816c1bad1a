#pragma once
// The text helpers that every screen and file uses: numbers as text, text as
// numbers, and the fields of an entered line.
#include <cstdint>
#include <string>
#include <string_view>

namespace zelvaro {

// A blank or "-", then the digits: " 100", "-5", " 0".
std::string NumberText(std::int64_t n);

// Leading blanks, an optional sign, digits, a point and more digits; the
// whole part of what is read, held to the signed 32-bit range. Text without a
// number gives 0.
std::int32_t ValueOf(std::string_view text);

// a-z to A-Z; every other byte unchanged.
std::string UpperCase(std::string_view text);

// The first field of an entered line: leading blanks skipped; a quoted field
// runs to the next quote and the rest up to the next comma is dropped; any
// other field runs to the first comma or the end, trailing blanks included.
std::string FirstField(std::string_view line);

}  // namespace zelvaro
