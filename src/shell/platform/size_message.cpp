#include "shell/platform/size_message.h"

#include <cstdio>

namespace zelvaro {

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

}  // namespace zelvaro
