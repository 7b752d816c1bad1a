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

}  // namespace

LoadedRecord LoadRecord(FileSystem& files, std::string_view stamp) {
  LoadedRecord loaded;
  auto text = files.Read(std::string(kRecordName));
  if (!text) return loaded;
  if (auto record = ParseRecord(*text)) {
    loaded.record = std::move(*record);
    return loaded;
  }
  // Never trusted, never lost: the old bytes are kept under another name
  // before a fresh record takes the place.
  const std::string aside = std::string(kRecordName) + ".damaged-" + std::string(stamp);
  if (!WriteWhole(files, aside, *text)) {
    loaded.writable = false;
    return loaded;
  }
  loaded.setAside = aside;
  loaded.writable = SaveRecord(files, loaded.record);
  return loaded;
}

bool SaveRecord(FileSystem& files, const Record& record) {
  return WriteWhole(files, std::string(kRecordName), FormatRecord(record));
}

}  // namespace zelvaro
