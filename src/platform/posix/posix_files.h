#pragma once
// Credits files on a real disk, in one directory. Names arrive as checked
// short names in capitals (code-page-437 bytes) and are found on disk whatever
// their letter case; bytes 0x80-0xFE are kept on disk as their UTF-8 glyphs.
// A replacement is written to a hidden temporary file beside the old one,
// synced, renamed over it and the directory synced, so a kill, a crash or a
// full disk leaves either the old file or the new one whole. Links and other
// non-regular files are never read, written through or replaced.
#include <optional>
#include <string>
#include <string_view>

#include "platform/posix/disk_calls.h"
#include "shell/ports.h"

namespace zelvaro {

class PosixFiles final : public FileSystem {
 public:
  PosixFiles();  // the current directory
  // A replacement's writes go through `calls` (a test's may fail on demand).
  explicit PosixFiles(std::string directory, DiskCalls& calls = SystemDiskCalls());
  ~PosixFiles() override;
  PosixFiles(const PosixFiles&) = delete;
  PosixFiles& operator=(const PosixFiles&) = delete;

  std::optional<std::string> Read(const std::string& name) override;
  FileError BeginReplace(const std::string& name) override;
  FileError CommitReplace(std::string_view content) override;
  void AbortReplace() override;
  // An advisory lock on a hidden file beside the named one (".NAME.lock",
  // kept), since replacements swap the named file itself.
  bool Lock(const std::string& name) override;
  void Unlock() override;

  // The name a file has, or would have, on disk: an existing entry that
  // differs only in letter case, else the name's UTF-8 form. Nothing for a
  // name that cannot stand for a plain file of this directory.
  std::optional<std::string> DiskName(const std::string& name);

 private:
  int OpenDirectory() const;

  std::string directory_;
  DiskCalls& calls_;
  int dirFd_ = -1;   // open while a replacement is pending
  int tempFd_ = -1;
  int lockFd_ = -1;
  std::string tempName_;
  std::string target_;
};

}  // namespace zelvaro
