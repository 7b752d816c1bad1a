#include "record/record_store.h"

#include "record/record_format.h"

namespace zelvaro {
namespace {

bool WriteWhole(FileSystem& files, const std::string& name, std::string_view content) {
  if (files.BeginReplace(name) != FileError::None) return false;
  if (files.CommitReplace(content) != FileError::None) {
    files.AbortReplace();
    return false;
  }
  return true;
}

// Held for a read and the write made from it.
class RecordLock {
 public:
  explicit RecordLock(FileSystem& files) : files_(files) { files_.Lock(std::string(kRecordName)); }
  ~RecordLock() { files_.Unlock(); }
  RecordLock(const RecordLock&) = delete;
  RecordLock& operator=(const RecordLock&) = delete;

 private:
  FileSystem& files_;
};

// A name for a set-aside copy that no earlier one has taken.
std::string AsideName(FileSystem& files, std::string_view stamp) {
  const std::string base = std::string(kRecordName) + ".damaged-" + std::string(stamp);
  std::string name = base;
  for (int n = 2; n < 100 && files.Read(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// What is on disk now. A damaged or foreign file is never trusted, never
// lost: its bytes are kept under another name before a fresh record takes
// the place.
LoadedRecord ReadLocked(FileSystem& files, std::string_view stamp) {
  LoadedRecord loaded;
  auto text = files.Read(std::string(kRecordName));
  if (!text) return loaded;
  if (auto record = ParseRecord(*text)) {
    loaded.record = std::move(*record);
    return loaded;
  }
  const std::string aside = AsideName(files, stamp);
  if (!WriteWhole(files, aside, *text)) {
    loaded.writable = false;
    return loaded;
  }
  loaded.setAside = aside;
  return loaded;
}

}  // namespace

LoadedRecord LoadRecord(FileSystem& files, std::string_view stamp) {
  RecordLock lock(files);
  LoadedRecord loaded = ReadLocked(files, stamp);
  if (!loaded.setAside.empty()) loaded.writable = SaveRecord(files, loaded.record);
  return loaded;
}

bool SaveRecord(FileSystem& files, const Record& record) {
  return WriteWhole(files, std::string(kRecordName), FormatRecord(record));
}

UpdatedRecord UpdateRecord(FileSystem& files, std::string_view stamp, const std::function<void(Record&)>& add) {
  RecordLock lock(files);
  LoadedRecord now = ReadLocked(files, stamp);
  UpdatedRecord updated;
  updated.setAside = now.setAside;
  if (!now.writable) return updated;
  add(now.record);
  if (SaveRecord(files, now.record)) updated.written = std::move(now.record);
  return updated;
}

}  // namespace zelvaro
