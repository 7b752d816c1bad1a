/*
 * Keeps named files in the page's storage. A replacement takes two steps: BeginReplace remembers
 * the name, and CommitReplace writes the content under it.
 */
#include "platform/web/storage_files.h"

#include "platform/web/page_bridge.h"

namespace zelvaro {

std::optional<std::string> StorageFiles::Read(const std::string& name) {
  std::string content(256, '\0');
  for (;;) {
    const int length = zv_storage_read(name.c_str(), content.data(), static_cast<int>(content.size()));
    if (length < 0) return std::nullopt;
    // A longer file was cut, so the buffer grows to the reported length and the read is repeated:
    // 700 bytes fail to fit 256, then fit 700.
    if (static_cast<std::size_t>(length) <= content.size()) {
      content.resize(static_cast<std::size_t>(length));
      return content;
    }
    content.resize(static_cast<std::size_t>(length));
  }
}

FileError StorageFiles::BeginReplace(const std::string& name) {
  // The short-name rules already refuse paths; the storage has no folders.
  if (name.empty() || name.find_first_of("/\\:") != std::string::npos) return FileError::BadFileName;
  pending_ = name;
  return FileError::None;
}

FileError StorageFiles::CommitReplace(std::string_view content) {
  if (!pending_) return FileError::FileNotOpen;
  const std::string name = *pending_;
  // Cleared before the write, so a failed one also ends the replacement; the name is copied first
  // because the reset destroys it.
  pending_.reset();
  const std::string whole(content);  // NUL-safe: the length travels with it
  return zv_storage_write(name.c_str(), whole.data(), static_cast<int>(whole.size())) == 0 ? FileError::None
                                                                                             : FileError::DiskFull;
}

}  // namespace zelvaro
