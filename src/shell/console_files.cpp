// The console's text files: one file at a time, lines ending in CR LF,
// written in 128-byte records padded with 0x1A.
#include <string>

#include "shell/console.h"
#include "shell/short_name.h"

namespace zelvaro {
namespace {

// Found inside the data it ends reading early; CloseFiles also uses it as padding.
constexpr char kEndOfFileMark = 0x1A;
constexpr std::size_t kRecord = 128;
constexpr std::size_t kMaxField = 255;

}  // namespace

const char* FileErrorName(FileError error) {
  switch (error) {
    case FileError::None: return "";
    case FileError::EndOfFile: return "End of File";
    case FileError::DiskFull: return "Disk Full";
    case FileError::FileNotFound: return "File Not Found";
    case FileError::FileNotOpen: return "File Not Open";
    case FileError::BadFileName: return "Bad File Name";
    case FileError::Disk: return "Disk";
  }
  return "";
}

// CloseFiles runs first, committing an output file still open and setting the mode to Closed, so a
// bad or missing name ends with no file open.
FileError Console::OpenForInput(std::string_view name) {
  CloseFiles();
  auto shortName = ShortFileName(name);
  if (!shortName) return FileError::BadFileName;
  auto content = ports_.files.Read(*shortName);
  if (!content) return FileError::FileNotFound;
  fileMode_ = FileMode::Input;
  fileData_ = std::move(*content);
  filePos_ = 0;
  return FileError::None;
}

FileError Console::OpenForOutput(std::string_view name) {
  CloseFiles();
  auto shortName = ShortFileName(name);
  if (!shortName) return FileError::BadFileName;
  // BadFileName passes through because StoreCreditsDialogue asks for the name again on that error;
  // other failures become Disk.
  if (FileError e = ports_.files.BeginReplace(*shortName); e != FileError::None) {
    return e == FileError::BadFileName ? e : FileError::Disk;
  }
  fileMode_ = FileMode::Output;
  fileData_.clear();
  return FileError::None;
}

FileError Console::WriteLine(std::string_view text) {
  if (fileMode_ != FileMode::Output) return FileError::FileNotOpen;
  fileData_.append(text);
  fileData_ += "\r\n";
  return FileError::None;
}

// Reads one field from filePos_ and leaves the position behind its terminator. With the data
// "a,b"x,7 CR LF, the first call gives a,bx, since text after the closing quote still belongs to
// the field, the second gives 7 and the third EndOfFile.
FileError Console::ReadField(std::string& field) {
  field.clear();
  if (fileMode_ != FileMode::Input) return FileError::FileNotOpen;
  const std::string& d = fileData_;
  std::size_t& p = filePos_;
  // 0x1A ends a text file wherever it stands.
  auto atEnd = [&] { return p >= d.size() || d[p] == kEndOfFileMark; };
  // Steps over the LF left by a field that ended at CR. This comes before the end test, so that a
  // fully read file reports EndOfFile, not an empty field.
  if (!atEnd() && d[p] == '\n') ++p;
  if (atEnd()) return FileError::EndOfFile;
  while (!atEnd() && d[p] == ' ') ++p;
  auto take = [&](auto stop) {
    while (!atEnd() && !stop(d[p])) {
      // Characters past the limit are dropped but still consumed, so the next call starts at the
      // next field.
      if (field.size() < kMaxField) field += d[p];
      ++p;
    }
  };
  auto commaOrCr = [](char c) { return c == ',' || c == '\r'; };
  if (!atEnd() && d[p] == '"') {
    ++p;
    take([](char c) { return c == '"'; });
    if (!atEnd()) ++p;  // the closing quote
  }
  take(commaOrCr);
  if (!atEnd()) ++p;  // the comma or CR that ended the field
  return FileError::None;
}

FileError Console::CloseFiles() {
  FileMode mode = fileMode_;
  fileMode_ = FileMode::Closed;
  filePos_ = 0;
  if (mode != FileMode::Output) {
    fileData_.clear();
    return FileError::None;
  }
  std::string content = std::move(fileData_);
  fileData_.clear();
  // Fills the last record: 130 bytes leave 2 over, so 126 marks bring the file to 256; whole
  // records and an empty file get none.
  if (content.size() % kRecord != 0) content.append(kRecord - content.size() % kRecord, kEndOfFileMark);
  if (ports_.files.CommitReplace(content) != FileError::None) return FileError::DiskFull;
  return FileError::None;
}

void Console::IoErrorReport(FileError error) {
  PrintText(FileErrorName(error));
  PrintText(" Error");
  NewLine();
  PrintText("(C)ont. or (S)top?");
  NewLine();
  for (;;) {
    const Key key = UpperCase(WaitKey());
    if (key == 'C') return;
    if (key == 'S') {
      // Only output mode has a replacement to abandon; the exception then carries status 1 to
      // RunMenu.
      if (fileMode_ == FileMode::Output) ports_.files.AbortReplace();
      fileMode_ = FileMode::Closed;
      throw ProgramEnd{1};
    }
  }
}

}  // namespace zelvaro
