/*
 * Derives the record's directory from two environment values, creates it one level at a time, and
 * puts into words whatever blocks it. Making and reading both rely on NotA, which inspects the
 * path itself, so a link at its end is reported and not followed. An empty problem text means that
 * nothing was found wrong.
 */
#include "platform/posix/record_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/posix/posix_files.h"

namespace zelvaro {
namespace {

bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

// No "." or ".." segment: the path says plainly where it goes.
bool PlainPath(const std::string& path) {
  // For "/a/../b" the segments are "", "a" and "..", and the last ends the scan; empty ones, as
  // from doubled slashes, pass.
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string segment = path.substr(start, end - start);
    if (segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

// What stands at `path` where a `wanted` (a directory or a plain file)
// should; empty when it is one, or there is nothing there.
std::string NotA(const std::string& path, bool directory) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    // A missing entry yields the same empty text as a good one, so callers that must tell them
    // apart call lstat again.
    return errno == ENOENT ? "" : path + " cannot be reached: " + std::strerror(errno);
  }
  if (S_ISLNK(info.st_mode)) return path + " is a symbolic link";
  if (directory && !S_ISDIR(info.st_mode)) return path + " is not a directory";
  if (!directory && !S_ISREG(info.st_mode)) return path + " is not a plain file";
  return "";
}

std::string TimeText(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

}  // namespace

std::optional<std::string> RecordDirectory(const char* xdgDataHome, const char* home) {
  std::string base;
  if (Absolute(xdgDataHome)) {
    base = xdgDataHome;
  } else if (Absolute(home)) {
    base = std::string(home) + "/.local/share";
  } else {
    return std::nullopt;
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  if (!PlainPath(base)) return std::nullopt;
  // A base of "/" is dropped here, giving "/zelvaro" and not "//zelvaro".
  return (base == "/" ? "" : base) + "/zelvaro";
}

bool MakeRecordDirectory(const std::string& directory, std::string* why) {
  std::string problem;
  // The search starts at 1 to skip the root slash: "/a/b" makes "/a", then npos takes the whole
  // path.
  for (std::size_t slash = directory.find('/', 1); ; slash = directory.find('/', slash + 1)) {
    const std::string prefix = directory.substr(0, slash);
    // EEXIST also arises when a file or link holds the name, so the finished path is checked after
    // the loop.
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
      problem = prefix + " cannot be made: " + std::strerror(errno);
      break;
    }
    if (slash == std::string::npos) break;
  }
  if (problem.empty()) problem = NotA(directory, true);
  struct stat info {};
  if (problem.empty() && ::lstat(directory.c_str(), &info) != 0) problem = directory + " is missing";
  if (why != nullptr) *why = problem;
  return problem.empty();
}

std::string RecordUnreadable(const std::string& directory) {
  std::string problem = NotA(directory, true);
  struct stat info {};
  // With no directory there is no record yet, and the empty text goes back.
  if (!problem.empty() || ::lstat(directory.c_str(), &info) != 0) return problem;
  PosixFiles files(directory);
  const std::string path = directory + "/" + files.DiskName("record").value_or("record");
  problem = NotA(path, false);
  if (!problem.empty() || ::lstat(path.c_str(), &info) != 0) return problem;
  // Only a real open shows whether permissions allow reading; the descriptor is closed again
  // unused.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return path + " cannot be read: " + std::strerror(errno);
  ::close(fd);
  return "";
}

std::string TodayText() { return TimeText("%Y-%m-%d"); }
std::string NowStamp() { return TimeText("%Y%m%d-%H%M%S"); }

}  // namespace zelvaro
