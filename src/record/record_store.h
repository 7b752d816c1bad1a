#pragma once
// The record file through the file seam: read at start, and at every save
// read again under its lock and written whole (temporary file, flush,
// rename) with this session's part added, so that games sharing it lose
// nothing of each other's.
#include <functional>
#include <optional>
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

struct UpdatedRecord {
  std::optional<Record> written;  // nothing when the record could not be written
  std::string setAside;           // as for a load: a damaged file found in its place
};
// Under the record's lock: reads what is on disk now (another game may
// have written it since), lets `add` put this session's part into it, and
// writes the result.
UpdatedRecord UpdateRecord(FileSystem& files, std::string_view stamp, const std::function<void(Record&)>& add);

}  // namespace zelvaro
