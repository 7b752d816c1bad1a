#pragma once
// The real disk calls, any of which fails on demand as a refusing or full disk
// would: a failing write lets half its bytes land first, as a disk that fills
// part way does.
#include <cerrno>
#include <functional>

#include "platform/posix/disk_calls.h"

namespace zelvaro::testing {

class FaultyDiskCalls final : public DiskCalls {
 public:
  enum class Step { CreateTemp, SetMode, Write, SyncFile, Rename, SyncDirectory };
  // Called before each step; true makes it fail (it may also end the process).
  std::function<bool(Step)> failAt;

  int CreateFile(int dirFd, const char* name) override {
    return Fails(Step::CreateTemp, EIO) ? -1 : DiskCalls::CreateFile(dirFd, name);
  }
  int SetMode(int fd, mode_t mode) override { return Fails(Step::SetMode, EPERM) ? -1 : DiskCalls::SetMode(fd, mode); }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    if (!failAt || !failAt(Step::Write)) return DiskCalls::Write(fd, data, size);
    [[maybe_unused]] ssize_t half = DiskCalls::Write(fd, data, size / 2);
    errno = ENOSPC;
    return -1;
  }
  int SyncFile(int fd) override { return Fails(Step::SyncFile, EIO) ? -1 : DiskCalls::SyncFile(fd); }
  int Rename(int dirFd, const char* from, const char* to) override {
    return Fails(Step::Rename, EIO) ? -1 : DiskCalls::Rename(dirFd, from, to);
  }
  int SyncDirectory(int dirFd) override { return Fails(Step::SyncDirectory, EIO) ? -1 : DiskCalls::SyncDirectory(dirFd); }

 private:
  bool Fails(Step step, int error) {
    if (!failAt || !failAt(step)) return false;
    errno = error;
    return true;
  }
};

}  // namespace zelvaro::testing
