#pragma once
// Credits files on a real disk, in one directory. Names arrive as checked
// short names in capitals (code-page-437 bytes) and are found on disk whatever
// their letter case; bytes 0x80-0xFE are kept on disk as their UTF-8 glyphs.
// A replacement is written to a hidden temporary file beside the old one,
// synced, renamed over it and the directory synced, so a kill, a crash or a
// full disk leaves either the old file or the new one whole. Links and other
// non-regular files are never read, written through or replaced.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/ports.h"

namespace zelvaro {

class PosixFiles final : public FileSystem {
 public:
  // The steps of a replacement, for fault injection.
  enum class Step { CreateTemp, Write, SyncFile, Rename, SyncDirectory };
  // Returns true to make the step fail as if the disk refused it.
  using FaultHook = std::function<bool(Step)>;

  PosixFiles();  // the current directory
  explicit PosixFiles(std::string directory);
  ~PosixFiles() override;
  PosixFiles(const PosixFiles&) = delete;
  PosixFiles& operator=(const PosixFiles&) = delete;

  std::optional<std::string> Read(const std::string& name) override;
  FileError BeginReplace(const std::string& name) override;
  FileError CommitReplace(std::string_view content) override;
  void AbortReplace() override;

  void SetFaultHook(FaultHook hook) { fault_ = std::move(hook); }

  // The name a file has, or would have, on disk: an existing entry that
  // differs only in letter case, else the name's UTF-8 form. Nothing for a
  // name that cannot stand for a plain file of this directory.
  std::optional<std::string> DiskName(const std::string& name);

 private:
  int OpenDirectory() const;
  bool Fault(Step step) const { return fault_ && fault_(step); }

  std::string directory_;
  FaultHook fault_;
  int dirFd_ = -1;   // open while a replacement is pending
  int tempFd_ = -1;
  std::string tempName_;
  std::string target_;
};

}  // namespace zelvaro
