#pragma once
// A private PulseAudio sound server for the sound tests, run from its package
// unpacked in the build tree (never the machine's own, never installed): its
// own runtime directory, no configuration of the machine's, one null sink
// (suspended after a second unused) whose samples are recorded to a file by
// a client at 5 ms latency. It runs as the test's own user, root included
// (the server only warns then), so that a build tree in a home closed to
// others serves as well; its output thread gets the real-time priority a
// desktop gives it where the account may have it.
//
//   PulseServer server;                       // throws when it cannot start
//   PtyOptions options;
//   options.env = server.GameEnvironment();   // ZELVARO_SOUND, PULSE_SERVER
//   ...play...
//   std::vector<float> heard = server.Recorded();  // mono, kRate
//   server.Kill(); server.Freeze(); server.Thaw(); server.Start();
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <string>
#include <vector>

namespace zelvaro::e2e {

class PulseServer {
 public:
  static constexpr int kRate = 48000;

  // Starts the server, and the recording unless `record` is false (a
  // recording keeps the sink from suspending).
  // `recorderMs` is the recorder's latency: 5 ms makes it a second
  // low-latency client on the output; a large one leaves the output's
  // latency to the game.
  explicit PulseServer(bool record = true, int recorderMs = 5);
  // The same with another server program, which must take the server's
  // options (a test of the start-up's failures).
  PulseServer(const std::string& program, bool record);
  ~PulseServer();
  PulseServer(const PulseServer&) = delete;
  PulseServer& operator=(const PulseServer&) = delete;

  // The environment entries that send the game's sound here.
  std::vector<std::string> GameEnvironment() const;

  // What the sink has played since the recording began (since the last
  // Start after a Kill).
  std::vector<float> Recorded() const;
  std::size_t RecordedSamples() const;
  // When the sink played sample `sample` of the recording, on the monotonic
  // clock the sink runs on: by the earliest delivery of its monitor, a block
  // of the sink before it is played.
  std::chrono::steady_clock::time_point HeardAt(double sample) const;
  std::chrono::microseconds SinkBlock() const;

  // The sink's state as the server says ("SUSPENDED", "RUNNING", "IDLE"), and
  // the playback streams connected to it (the game's, once it is there).
  std::string SinkState() const;
  int Streams() const;
  // Those streams, each as its number and its client's name ("7 Zelvaro"
  // for the game's own).
  std::vector<std::string> StreamClients() const;
  // Waits until `done` (a fact about the server), at most `limit`.
  bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) const;
  // Waits until the recording holds `samples`.
  bool WaitRecorded(std::size_t samples, std::chrono::milliseconds limit) const;

  pid_t DaemonPid() const { return daemon_; }
  // Starts the recording of a server made without one.
  void Record();
  // Makes the default output a slow one, as a wireless headset is: a tunnel
  // back into this server's sink with a fixed latency of `latencyMs`; the
  // recording still hears the sink, so what the test measures includes it.
  void AddSlowOutput(int latencyMs);

  void Kill();    // kill -9 of the server (the recording ends with it)
  void Freeze();  // SIGSTOP
  void Thaw();    // SIGCONT
  void Start();   // a new server on the same socket, recording anew

 private:
  void Prepare();
  void StartDaemon();
  void StartRecording();
  void StopRecording();
  void Read(int fd);
  std::vector<std::string> Listed(const std::string& what) const;

  bool record_;
  int recorderMs_;
  std::string program_, modules_, libraries_;
  std::string dir_, runDir_, socket_, daemonConfig_, clientConfig_;
  pid_t daemon_ = -1, recorder_ = -1;
  std::thread reader_;
  mutable std::mutex recordingMutex_;
  std::string recording_;  // float samples as they came
  std::optional<std::chrono::steady_clock::time_point> firstHeard_;
};

}  // namespace zelvaro::e2e
