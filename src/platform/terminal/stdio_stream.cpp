/*
 * Sets no put area, so single characters reach overflow and blocks xsputn, and buffering is left
 * to the FILE.
 */
#include "platform/terminal/stdio_stream.h"

namespace zelvaro {

StdioStream::Buffer::int_type StdioStream::Buffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  return std::fputc(c, file_) == EOF ? traits_type::eof() : c;
}

std::streamsize StdioStream::Buffer::xsputn(const char* s, std::streamsize n) {
  return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<std::size_t>(n), file_));
}

// The error flag is sticky: an earlier failed write still fails a later flush.
int StdioStream::Buffer::sync() { return std::fflush(file_) == 0 && !std::ferror(file_) ? 0 : -1; }

}  // namespace zelvaro
