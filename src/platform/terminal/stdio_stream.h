#pragma once
// A std::ostream onto a C stream, made only where something is written: the
// way to the first screen constructs no stream and runs none of the standard
// streams' static initialisation.
#include <cstdio>
#include <ostream>
#include <streambuf>

namespace zelvaro {

class StdioStream final : public std::ostream {
 public:
  explicit StdioStream(std::FILE* file) : std::ostream(nullptr), buffer_(file) { rdbuf(&buffer_); }

 private:
  class Buffer final : public std::streambuf {
   public:
    explicit Buffer(std::FILE* file) : file_(file) {}

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;  // a failed flush is a failed stream

   private:
    std::FILE* file_;
  };
  Buffer buffer_;
};

}  // namespace zelvaro
