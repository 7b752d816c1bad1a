#include "platform/posix/record_place.h"

#include <sys/stat.h>

#include <cerrno>
#include <ctime>

namespace zelvaro {
namespace {

bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

// No "." or ".." segment: the path says plainly where it goes.
bool PlainPath(const std::string& path) {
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
  return (base == "/" ? "" : base) + "/zelvaro";
}

bool MakeRecordDirectory(const std::string& directory) {
  for (std::size_t slash = directory.find('/', 1); ; slash = directory.find('/', slash + 1)) {
    const std::string prefix = directory.substr(0, slash);
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  return ::lstat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string TodayText() { return TimeText("%Y-%m-%d"); }
std::string NowStamp() { return TimeText("%Y%m%d-%H%M%S"); }

}  // namespace zelvaro
