#pragma once
// The system calls by which a file replacement reaches the disk, one seam so
// that a test can make any of them fail as a refusing or full disk would.
// The base class makes the real calls.
#include <sys/types.h>

#include <cstddef>

namespace zelvaro {

class DiskCalls {
 public:
  virtual ~DiskCalls() = default;
  // A new file of the directory, for writing; -1 and errno on failure.
  virtual int CreateFile(int dirFd, const char* name);
  virtual int SetMode(int fd, mode_t mode);
  virtual ssize_t Write(int fd, const void* data, std::size_t size);
  virtual int SyncFile(int fd);
  virtual int Rename(int dirFd, const char* from, const char* to);
  virtual int SyncDirectory(int dirFd);
};

// The real calls, for every PosixFiles that is given none.
DiskCalls& SystemDiskCalls();

}  // namespace zelvaro
