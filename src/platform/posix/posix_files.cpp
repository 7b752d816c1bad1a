#include "platform/posix/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/posix/pending_file.h"

#include "shell/cp437.h"

namespace zelvaro {
namespace {

// More than any credits file; a stray huge file is not read whole.
constexpr std::size_t kReadLimit = 1 << 20;

std::string AsciiUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// A name that can only mean a plain entry of the directory: no separator, no
// control code, not hidden (so never "." or ".." and never a temporary file).
bool PlainName(const std::string& name) {
  if (name.empty() || name.size() > 64 || name[0] == '.') return false;
  for (char ch : name) {
    auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || c == 0xFF || c == '/' || c == '\\') return false;
  }
  return true;
}

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

std::string TempName() {
  static std::atomic<unsigned> counter{0};
  auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
  char text[80];
  std::snprintf(text, sizeof text, ".zelvaro-%ld-%u-%llx.tmp", static_cast<long>(::getpid()), counter++,
                static_cast<unsigned long long>(tick) & 0xFFFFFFu);
  return text;
}

}  // namespace

PosixFiles::PosixFiles() : PosixFiles(".") {}

PosixFiles::PosixFiles(std::string directory, DiskCalls& calls) : directory_(std::move(directory)), calls_(calls) {}

PosixFiles::~PosixFiles() {
  AbortReplace();
  Unlock();
}

int PosixFiles::OpenDirectory() const {
  return ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

std::optional<std::string> PosixFiles::DiskName(const std::string& name) {
  if (!PlainName(name)) return std::nullopt;
  std::string wanted = Utf8FromCp437(name);
  int fd = OpenDirectory();
  if (fd < 0) return wanted;
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    ::close(fd);
    return wanted;
  }
  std::vector<std::string> others;
  std::string key = AsciiUpper(wanted);
  bool exact = false;
  while (dirent* entry = ::readdir(dir)) {
    std::string found = entry->d_name;
    if (found == wanted) exact = true;
    else if (found[0] != '.' && AsciiUpper(found) == key) others.push_back(found);
  }
  ::closedir(dir);
  if (exact || others.empty()) return wanted;
  // Several spellings of one name: always the same one, for loads and stores.
  return *std::min_element(others.begin(), others.end());
}

std::optional<std::string> PosixFiles::Read(const std::string& name) {
  auto disk = DiskName(name);
  if (!disk) return std::nullopt;
  int dir = OpenDirectory();
  if (dir < 0) return std::nullopt;
  // No links followed, and no waiting on a pipe or device left in its place.
  int fd = ::openat(dir, disk->c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  ::close(dir);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string content;
  char buffer[4096];
  while (content.size() < kReadLimit) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (content.size() > kReadLimit) content.resize(kReadLimit);
  return content;
}

FileError PosixFiles::BeginReplace(const std::string& name) {
  AbortReplace();
  auto disk = DiskName(name);
  if (!disk) return FileError::BadFileName;
  dirFd_ = OpenDirectory();
  if (dirFd_ < 0) return FileError::Disk;
  std::optional<mode_t> keepMode;
  struct stat info {};
  if (::fstatat(dirFd_, disk->c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
    // A link, a directory or a device in the name's place is left alone.
    if (!S_ISREG(info.st_mode)) {
      CloseFd(dirFd_);
      return FileError::Disk;
    }
    keepMode = info.st_mode & 07777;
  }
  for (int attempt = 0; attempt < 8 && tempFd_ < 0; ++attempt) {
    tempName_ = TempName();
    // Noted before it exists, so an ending signal never misses it.
    NotePendingFile(dirFd_, tempName_.c_str());
    tempFd_ = calls_.CreateFile(dirFd_, tempName_.c_str());
    if (tempFd_ < 0) ClearPendingFile();
    if (tempFd_ < 0 && errno != EEXIST) break;
  }
  if (tempFd_ < 0) {
    tempName_.clear();
    CloseFd(dirFd_);
    return FileError::Disk;
  }
  // A new file gets the usual permissions under the umask; a replaced one
  // keeps its own, or is not written: it might be readable by others.
  if (keepMode && calls_.SetMode(tempFd_, *keepMode) != 0) {
    AbortReplace();
    return FileError::Disk;
  }
  target_ = *disk;
  return FileError::None;
}

FileError PosixFiles::CommitReplace(std::string_view content) {
  if (tempFd_ < 0) return FileError::FileNotOpen;
  auto fail = [this] {
    AbortReplace();
    return FileError::DiskFull;
  };
  std::string_view rest = content;
  while (!rest.empty()) {
    ssize_t put = calls_.Write(tempFd_, rest.data(), rest.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return fail();
    rest.remove_prefix(static_cast<std::size_t>(put));
  }
  if (calls_.SyncFile(tempFd_) != 0) return fail();
  int closed = ::close(tempFd_);
  tempFd_ = -1;
  if (closed != 0) return fail();
  if (calls_.Rename(dirFd_, tempName_.c_str(), target_.c_str()) != 0) return fail();
  ClearPendingFile();
  tempName_.clear();
  // The new file is in place and whole: a directory that cannot be synced
  // only leaves its surviving a power cut in doubt, which is no full disk
  // and nothing the player could mend.
  calls_.SyncDirectory(dirFd_);
  CloseFd(dirFd_);
  target_.clear();
  return FileError::None;
}

bool PosixFiles::Lock(const std::string& name) {
  Unlock();
  auto disk = DiskName(name);
  if (!disk) return false;
  int dir = OpenDirectory();
  if (dir < 0) return false;
  const std::string lockName = "." + *disk + ".lock";
  lockFd_ = ::openat(dir, lockName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600);
  ::close(dir);
  if (lockFd_ < 0) return false;
  int locked;
  do {
    locked = ::flock(lockFd_, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) CloseFd(lockFd_);
  return lockFd_ >= 0;
}

void PosixFiles::Unlock() { CloseFd(lockFd_); }  // closing the file gives the lock back

void PosixFiles::AbortReplace() {
  ClearPendingFile();
  CloseFd(tempFd_);
  if (!tempName_.empty() && dirFd_ >= 0) ::unlinkat(dirFd_, tempName_.c_str(), 0);
  tempName_.clear();
  target_.clear();
  CloseFd(dirFd_);
}

}  // namespace zelvaro
