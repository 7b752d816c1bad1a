#pragma once
// A stored credits record as it must be on disk: the text, CR LF, then 0x1A
// up to 128 bytes.
#include <string>

namespace zelvaro::records {

inline std::string CreditsRecord(std::string text) {
  text += "\r\n";
  text.resize(128, '\x1a');
  return text;
}

}  // namespace zelvaro::records
