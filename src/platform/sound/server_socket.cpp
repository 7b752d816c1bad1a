/*
 * Tells whether a sound server can be reached by gathering candidate socket paths and connecting
 * to them in turn. The CheckServer without arguments reads the environment and configuration text,
 * FindServerPlaces turns these into paths and a flag for servers that cannot be probed, and the
 * other CheckServer does the probing. Nothing is kept between calls, so the device thread's
 * retries see a server that has since come up.
 */
#include "platform/sound/server_socket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

namespace zelvaro {
namespace {

bool TakesConnection(const std::string& path) {
  sockaddr_un address{};
  // The copy below includes the terminating null, so a path exactly as long as sun_path is refused
  // too.
  if (path.size() >= sizeof address.sun_path) return false;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return ok;
}

// A configuration that names its server ("default-server = ...").
bool NamesServer(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::size_t at = line.find_first_not_of(" \t");
    // Compares the 14 characters of the key alone, so a line starting with "#" or ";" does not
    // count.
    if (at != std::string::npos && line.compare(at, 14, "default-server") == 0) return true;
  }
  return false;
}

// A file that cannot be opened gives empty text, which names no server.
std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace

ServerPlaces FindServerPlaces(const char* pulseServer, const char* runtimeDir, const char* display,
                              const std::vector<std::string>& clientConfigs) {
  ServerPlaces places;
  if (pulseServer != nullptr && *pulseServer != '\0') {
    std::istringstream names(pulseServer);
    for (std::string name; names >> name;) {
      if (name.front() == '{') {  // a server of one machine only
        std::size_t close = name.find('}');
        // "{host}unix:/run/a" becomes "unix:/run/a", then "/run/a" below; an unclosed brace leaves
        // an empty name, which sets `otherwise`.
        name = close == std::string::npos ? "" : name.substr(close + 1);
      }
      if (name.rfind("unix:", 0) == 0) name = name.substr(5);
      if (!name.empty() && name.front() == '/') {
        places.sockets.push_back(name);
      } else {
        places.otherwise = true;
      }
    }
    // Names given here replace the default sockets, the display and the configurations altogether.
    return places;
  }
  if (runtimeDir != nullptr && *runtimeDir != '\0') places.sockets.push_back(std::string(runtimeDir) + "/pulse/native");
  places.sockets.push_back("/run/pulse/native");
  places.sockets.push_back("/var/run/pulse/native");
  places.otherwise = display != nullptr && *display != '\0';
  for (const std::string& text : clientConfigs) places.otherwise = places.otherwise || NamesServer(text);
  return places;
}

ServerCheck CheckServer(const ServerPlaces& places) {
  for (const std::string& path : places.sockets) {
    // One socket that connects settles it, even when `otherwise` is set.
    if (TakesConnection(path)) return ServerCheck::Answers;
  }
  return places.otherwise ? ServerCheck::Maybe : ServerCheck::Absent;
}

ServerCheck CheckServer() {
  std::vector<std::string> configs;
  if (const char* own = std::getenv("PULSE_CLIENTCONFIG")) {
    configs.push_back(FileText(own));
  } else {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (configHome != nullptr && *configHome != '\0') {
      configs.push_back(FileText(std::string(configHome) + "/pulse/client.conf"));
    } else if (home != nullptr) {
      configs.push_back(FileText(std::string(home) + "/.config/pulse/client.conf"));
    }
    // Read besides the user's file, since either one may name a server.
    configs.push_back(FileText("/etc/pulse/client.conf"));
  }
  return CheckServer(FindServerPlaces(std::getenv("PULSE_SERVER"), std::getenv("XDG_RUNTIME_DIR"),
                                      std::getenv("DISPLAY"), configs));
}

}  // namespace zelvaro
