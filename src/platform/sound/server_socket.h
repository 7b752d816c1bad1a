#pragma once
// Whether a sound server can answer, told without loading its client
// library: the native socket it would be reached at (PULSE_SERVER's local
// paths, else the runtime directory's and the system's) takes a connection.
// A server named any other way (a network address, a client configuration,
// the X display's root window) cannot be told so: it may answer.
#include <string>
#include <vector>

namespace zelvaro {

enum class ServerCheck { Answers, Absent, Maybe };

struct ServerPlaces {
  std::vector<std::string> sockets;  // local sockets to try
  bool otherwise = false;            // a server may be named elsewhere too
};

// Where to look, from the environment's values (null: unset) and the
// client configurations' text.
ServerPlaces FindServerPlaces(const char* pulseServer, const char* runtimeDir, const char* display,
                              const std::vector<std::string>& clientConfigs);

ServerCheck CheckServer(const ServerPlaces& places);
// The same from this process's environment and configuration files.
ServerCheck CheckServer();

}  // namespace zelvaro
