#pragma once
// The credits files in the browser's local storage, each under its short
// name, its bytes kept one character each. A file is stored with one call
// that either stores all of it or nothing, so a reader never sees half of
// one; storage that is full or refused takes the game's disk-full path.
#include "shell/ports.h"

namespace zelvaro {

class StorageFiles final : public FileSystem {
 public:
  std::optional<std::string> Read(const std::string& name) override;
  FileError BeginReplace(const std::string& name) override;
  FileError CommitReplace(std::string_view content) override;
  void AbortReplace() override { pending_.reset(); }

 private:
  std::optional<std::string> pending_;
};

}  // namespace zelvaro
