// Fields read from a file of any content: the reader always moves on, never
// takes more than a field holds, and stops for good at the end of the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "require.h"
#include "support/test_rig.h"

using zelvaro::FileError;
using zelvaro::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  zelvaro::testing::TestRig rig;
  rig.files.files["DATA.TXT"] = content;
  Require(rig.con.OpenForInput("data.txt") == FileError::None, "an existing file opens");

  // Whatever a field drops (line ends, blanks, quotes, commas), it only ever
  // takes bytes of the file in their order.
  std::size_t matched = 0;
  std::size_t fields = 0;
  std::string field;
  FileError error;
  while ((error = rig.con.ReadField(field)) == FileError::None) {
    // Every field read takes at least one byte, so a file of n bytes has at
    // most n fields; more means the reader stands still.
    Require(++fields <= size, "each field read moves through the file");
    Require(field.size() <= 255, "a field holds at most 255 bytes");
    Require(field.find('\x1a') == std::string::npos, "0x1A ends the file, it is never part of a field");
    for (char c : field) {
      while (matched < size && content[matched] != c) ++matched;
      Require(matched < size, "a field is made of the file's bytes, in order");
      ++matched;
    }
  }
  Require(error == FileError::EndOfFile, "reading stops at the end of the file");
  Require(rig.con.ReadField(field) == FileError::EndOfFile && field.empty(), "the end of the file stays the end");

  // Only an empty file, a leading 0x1A, or a line end followed by either of
  // them holds no field.
  std::size_t first = !content.empty() && content[0] == '\n' ? 1 : 0;
  bool holdsNone = first >= size || content[first] == '\x1a';
  Require((fields == 0) == holdsNone, "a file holds no field only when it is empty after one line end");

  rig.con.CloseFiles();
  Require(rig.con.ReadField(field) == FileError::FileNotOpen, "a closed file reads nothing");
  return 0;
}
