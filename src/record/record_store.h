#pragma once
// The record file through the file seam: read once at start, written whole
// (temporary file, flush, rename) after each round.
#include <string>
#include <string_view>

#include "record/record.h"
#include "shell/ports.h"

namespace zelvaro {

inline constexpr std::string_view kRecordName = "record";

struct LoadedRecord {
  Record record;  // a fresh one when there was none to trust
  // Where a damaged or foreign file was copied before being replaced; empty
  // when there was none.
  std::string setAside;
  // False when such a file could not be copied aside: it is then left as it
  // is, and nothing is written over it.
  bool writable = true;
};

// `stamp` tells set-aside copies apart ("20261225-041230").
LoadedRecord LoadRecord(FileSystem& files, std::string_view stamp);
// True when the whole record reached the disk.
bool SaveRecord(FileSystem& files, const Record& record);

}  // namespace zelvaro
