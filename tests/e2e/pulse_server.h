#pragma once
// A private PulseAudio sound server for the sound tests: its own runtime
// directory, no configuration of the machine's, one null sink whose samples
// are recorded to a file. As root (CI) the daemon runs as "nobody", since
// the server refuses to run as root outside system mode.
//
//   PulseServer server;                       // throws when it cannot start
//   PtyOptions options;
//   options.env = server.GameEnvironment();   // ZELVARO_SOUND, PULSE_SERVER
//   ...play...
//   std::vector<float> heard = server.Recorded();  // mono, kRate
//   server.Kill(); server.Freeze(); server.Thaw(); server.Start();
#include <sys/types.h>

#include <string>
#include <vector>

namespace zelvaro::e2e {

class PulseServer {
 public:
  static constexpr int kRate = 48000;

  PulseServer();  // starts the server and the recording
  ~PulseServer();
  PulseServer(const PulseServer&) = delete;
  PulseServer& operator=(const PulseServer&) = delete;

  // The environment entries that send the game's sound here.
  std::vector<std::string> GameEnvironment() const;

  // What the sink has played since the recording began (since the last
  // Start after a Kill).
  std::vector<float> Recorded() const;
  std::size_t RecordedSamples() const;

  void Kill();    // kill -9 of the server (the recording ends with it)
  void Freeze();  // SIGSTOP
  void Thaw();    // SIGCONT
  void Start();   // a new server on the same socket, recording anew

 private:
  void StartDaemon();
  void StartRecording();
  void Reap();

  std::string dir_, runDir_, socket_, recording_;
  pid_t daemon_ = -1, recorder_ = -1;
};

}  // namespace zelvaro::e2e
