// Whether a sound server may answer, told from the environment and a socket
// before its client library is loaded.
#include "platform/sound/server_socket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace zelvaro {
namespace {

TEST(ServerSocket, WhereTheServerIsLookedFor) {
  struct Case {
    const char* what;
    const char* pulseServer;
    const char* runtimeDir;
    const char* display;
    // The text of each configuration, not its path.
    std::vector<std::string> configs;
    std::vector<std::string> sockets;
    // True where a server might be reached in a way that the listed sockets can't show, so that
    // finding none of them proves nothing.
    bool otherwise;
  };
  // The vectors are compared whole, so the order counts too: a runtime directory's socket comes
  // ahead of these two.
  const std::vector<std::string> system = {"/run/pulse/native", "/var/run/pulse/native"};
  // A server string may name several places parted by spaces, each with a machine's name in braces
  // before it. A named socket replaces the usual paths, and the display set beside it in the first
  // case then leaves the answer definite.
  const Case cases[] = {
      {"named socket", "unix:/tmp/s", nullptr, ":0", {}, {"/tmp/s"}, false},
      {"bare path and a machine's own", "/a {0123}unix:/b", nullptr, nullptr, {}, {"/a", "/b"}, false},
      {"network address", "tcp:host:4713", nullptr, nullptr, {}, {}, true},
      {"runtime directory", nullptr, "/run/user/7", nullptr, {}, {"/run/user/7/pulse/native", system[0], system[1]},
       false},
      {"no runtime directory", "", nullptr, nullptr, {}, system, false},
      {"an X display may name one", nullptr, nullptr, ":0", {}, system, true},
      {"a configuration names one", nullptr, nullptr, nullptr, {"; x\n  default-server = tcp:a\n"}, system, true},
      {"a configuration's comment does not", nullptr, nullptr, nullptr, {"; default-server = tcp:a\n"}, system,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ServerPlaces places = FindServerPlaces(c.pulseServer, c.runtimeDir, c.display, c.configs);
    EXPECT_EQ(places.sockets, c.sockets);
    EXPECT_EQ(places.otherwise, c.otherwise);
  }
}

TEST(ServerSocket, ASocketThatTakesAConnectionAnswers) {
  const std::string path = std::filesystem::current_path() / "server-socket-test";
  // A socket file left by an earlier run would make bind fail, as the path would be in use.
  unlink(path.c_str());
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Once the socket listens, the kernel completes connections into its backlog, so the check can
  // connect though no thread here ever calls accept.
  ASSERT_EQ(listen(fd, 4), 0);
  // The missing path comes first, to show that one failure doesn't end the search.
  EXPECT_EQ(CheckServer(ServerPlaces{{path + "-missing", path}, false}), ServerCheck::Answers);
  EXPECT_EQ(CheckServer(ServerPlaces{{path + "-missing"}, false}), ServerCheck::Absent);
  EXPECT_EQ(CheckServer(ServerPlaces{{path + "-missing"}, true}), ServerCheck::Maybe);
  close(fd);
  unlink(path.c_str());
  EXPECT_EQ(CheckServer(ServerPlaces{{path}, false}), ServerCheck::Absent) << "closed: nothing answers";
}

}  // namespace
}  // namespace zelvaro
