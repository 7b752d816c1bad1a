/*
 * Hands each step of a file replacement to one system call and returns its result unchanged; short
 * or interrupted writes are left for the caller to continue.
 */
#include "platform/posix/disk_calls.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelvaro {

int DiskCalls::CreateFile(int dirFd, const char* name) {
  // O_EXCL makes a name already taken fail with EEXIST, so an existing file is never opened here.
  return ::openat(dirFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

int DiskCalls::SetMode(int fd, mode_t mode) { return ::fchmod(fd, mode); }

ssize_t DiskCalls::Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int DiskCalls::SyncFile(int fd) { return ::fsync(fd); }

int DiskCalls::Rename(int dirFd, const char* from, const char* to) { return ::renameat(dirFd, from, dirFd, to); }

int DiskCalls::SyncDirectory(int dirFd) { return ::fsync(dirFd); }

DiskCalls& SystemDiskCalls() {
  static DiskCalls calls;
  return calls;
}

}  // namespace zelvaro
