/*
 * Forks a private sound server and a recording client, and turns the recorder's output into
 * samples with a playing time. Construction finds the binaries, writes two configuration files and
 * goes through Start, which returns once the socket accepts a connection and, when recording, once
 * a first sample has arrived. A reader thread fills recording_ and firstHeard_ under
 * recordingMutex_; the process ids belong to the calling thread. Queries about sinks and streams
 * run pactl in a shell, pointed at the same socket and client configuration as the game. Kill has
 * to come before another Start, which overwrites the server's process id and the reader thread.
 */
#include "e2e/pulse_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <cerrno>

namespace zelvaro::e2e {
namespace {

using namespace std::chrono_literals;

// The server's package unpacked in the build tree (never installed): its
// program, modules and core library.
struct UnpackedServer {
  std::string program, modules, libraries;
};

// The module directory is known only by its prefix, so usr/lib is scanned. Lookup errors go into
// an error code, so a missing tree ends in the exception below and its hint, not in a filesystem
// error.
UnpackedServer FindUnpackedServer() {
  namespace fs = std::filesystem;
  const fs::path root = ZELVARO_SOUND_SERVER;
  UnpackedServer found;
  std::error_code none;
  if (fs::exists(root / "usr/bin/pulseaudio", none)) found.program = root / "usr/bin/pulseaudio";
  for (const fs::directory_entry& e : fs::directory_iterator(root / "usr/lib", none)) {
    if (e.path().filename().string().rfind("pulse-", 0) == 0) found.modules = e.path() / "modules";
    if (fs::exists(e.path() / "pulseaudio", none)) found.libraries = e.path() / "pulseaudio";
  }
  if (found.program.empty() || found.modules.empty() || found.libraries.empty()) {
    throw std::runtime_error(std::string("the sound server is not unpacked in ") + ZELVARO_SOUND_SERVER +
                             " (the build does it: scripts/unpack-sound-server.sh)");
  }
  return found;
}

// Creates or truncates the file; an empty text still leaves an empty file, which the server's
// configuration relies on.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
}

bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t from = 0;
  // For "/usr/bin:/bin" (13 characters) the pieces are 0 to 8 and 9 to 13; from then becomes 14
  // and ends the loop.
  while (from <= dirs.size()) {
    std::size_t to = dirs.find(':', from);
    if (to == std::string::npos) to = dirs.size();
    if (access((dirs.substr(from, to - from) + "/" + program).c_str(), X_OK) == 0) return true;
    from = to + 1;
  }
  return false;
}

// Connects and hangs up at once. The socket file alone proves nothing, as it appears at bind,
// before the server listens.
bool Answers(const std::string& socketPath) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The zeroed address keeps its last byte as the terminator. The path made in Prepare has 36
  // characters, well within the field.
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return ok;
}

// Runs `args` in the child; where the exec fails, its errno goes up
// `report` (closed on a successful exec) and the child ends with 127.
[[noreturn]] void Exec(const std::vector<std::string>& args, int report = -1) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  // Reached only when the exec failed; errno is saved before the write can change it.
  const int error = errno;
  if (report >= 0) {
    [[maybe_unused]] ssize_t ignored = write(report, &error, sizeof error);
  }
  // Not exit: that would run the test's exit handlers and flush stdio buffers copied by the fork.
  _exit(127);
}

// Takes the raw status from waitpid, not an exit code: a failed exec gives 32512, reported as
// "exit status 127".
std::string ExitText(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("killed by signal ") + strsignal(WTERMSIG(status));
  return "status " + std::to_string(status);
}

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace

PulseServer::PulseServer(bool record, int recorderMs) : record_(record), recorderMs_(recorderMs) {
  const UnpackedServer unpacked = FindUnpackedServer();
  program_ = unpacked.program;
  modules_ = unpacked.modules;
  libraries_ = unpacked.libraries;
  Prepare();
}

// Only the program is replaced; modules and libraries still come from the unpacked server, which
// must therefore be there.
PulseServer::PulseServer(const std::string& program, bool record) : record_(record), recorderMs_(5) {
  const UnpackedServer unpacked = FindUnpackedServer();
  program_ = program;
  modules_ = unpacked.modules;
  libraries_ = unpacked.libraries;
  Prepare();
}

void PulseServer::Prepare() {
  // Checked before anything is created, so a missing tool leaves no directory behind.
  for (const char* program : {"parec", "pactl"}) {
    if (!OnPath(program)) {
      throw std::runtime_error(std::string(program) +
                               " is not installed: the sound tests need it (make test installs it)");
    }
  }
  // An array, because mkdtemp writes the chosen name over the X's.
  char pattern[] = "/tmp/zelvaro-pulse-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("no temporary directory for the sound server");
  dir_ = pattern;
  runDir_ = dir_ + "/run";
  socket_ = runDir_ + "/native";
  mkdir(runDir_.c_str(), 0700);
  // Neither the machine's server configuration nor its clients' is read.
  daemonConfig_ = dir_ + "/daemon.conf";
  clientConfig_ = dir_ + "/client.conf";
  WriteFile(daemonConfig_, "");
  // Without this a client that finds no server could start one of its own, and hide that this one
  // was killed.
  WriteFile(clientConfig_, "autospawn = no\n");
  Start();
}

PulseServer::~PulseServer() {
  // Goes first because it joins the reader thread, which uses this object's members.
  StopRecording();
  // The guard matters: kill with -1 would signal every process the user may signal.
  if (daemon_ > 0) {
    kill(daemon_, SIGCONT);
    kill(daemon_, SIGKILL);
    waitpid(daemon_, nullptr, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::vector<std::string> PulseServer::GameEnvironment() const {
  return {"ZELVARO_SOUND=auto", "PULSE_SERVER=unix:" + socket_, "PULSE_CLIENTCONFIG=" + clientConfig_};
}

// Record sets record_ too, so a Start after Kill records again even for a server made without a
// recording.
void PulseServer::Start() {
  StartDaemon();
  if (record_) StartRecording();
}

void PulseServer::StartDaemon() {
  // A server ended by SIGKILL leaves its socket file, which would be in the way of the new one's
  // bind.
  unlink(socket_.c_str());
  const std::string log = runDir_ + "/server.log";
  int report[2];
  // Close-on-exec makes the pipe tell the outcome: a successful exec closes it with nothing
  // written, a failed one sends errno.
  if (pipe2(report, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the sound server");
  daemon_ = fork();
  if (daemon_ < 0) throw std::runtime_error("fork failed");
  if (daemon_ == 0) {
    close(report[0]);
    // Its own process group keeps a Ctrl-C at the test's terminal from reaching the server.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a killed test leaves no server behind
    // Appending keeps the output of earlier servers, so after a restart the log quoted in an error
    // can begin with theirs.
    int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (out >= 0) {
      dup2(out, STDOUT_FILENO);
      dup2(out, STDERR_FILENO);
    }
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) {
      setenv(name, runDir_.c_str(), 1);
    }
    unsetenv("PULSE_SERVER");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("PULSE_CONFIG", daemonConfig_.c_str(), 1);
    // The modules find their helper libraries (the native protocol's among
    // them) by an installed path, which the unpacked copy does not have.
    setenv("LD_LIBRARY_PATH", (libraries_ + ":" + modules_).c_str(), 1);
    // A desktop runs its server's output thread at a real-time priority and
    // the server at a raised one; the server takes them itself where the
    // account may (root, or a real-time limit), and goes on without
    // elsewhere.
    Exec({program_, "-n", "--daemonize=no", "--dl-search-path=" + modules_, "--exit-idle-time=-1", "--use-pid-file=no",
          "--disable-shm=yes", "--realtime=yes", "--high-priority=yes", "--log-target=stderr",
          "-L", "module-null-sink sink_name=speaker rate=48000 channels=1 format=float32le",
          "-L", "module-native-protocol-unix socket=" + socket_ + " auth-anonymous=1",
          "-L", "module-suspend-on-idle timeout=1"},
         report[1]);
  }
  // The parent's copy must go first, or the read below would never see the end of the pipe after a
  // successful exec.
  close(report[1]);
  int execError = 0;
  const bool execFailed = read(report[0], &execError, sizeof execError) == sizeof execError;
  close(report[0]);
  for (auto until = std::chrono::steady_clock::now() + 10s; !Answers(socket_);) {
    int status = 0;
    // Looked at on each pass so that an early end is reported at once. A missing program gives "No
    // such file or directory; exit status 127".
    if (waitpid(daemon_, &status, WNOHANG) == daemon_) {
      // The process is reaped, so its id may be reused and must not be signalled later.
      daemon_ = -1;
      std::string why = execFailed ? "cannot run " + program_ + ": " + std::strerror(execError) + "; " : "";
      throw std::runtime_error("the sound server ended at start-up (" + why + ExitText(status) + ")" +
                               (execFailed ? "" : ":\n" + FileText(log)));
    }
    if (std::chrono::steady_clock::now() > until) {
      throw std::runtime_error("the sound server did not answer in 10 s:\n" + FileText(log));
    }
    std::this_thread::sleep_for(10ms);
  }
}

void PulseServer::StartRecording() {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the recording");
  {
    // Emptied before the new reader starts, so sample 0 is the new recording's first and no old
    // time remains in firstHeard_.
    std::lock_guard lock(recordingMutex_);
    recording_.clear();
    firstHeard_.reset();
  }
  recorder_ = fork();
  if (recorder_ < 0) throw std::runtime_error("fork failed");
  if (recorder_ == 0) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int null = open("/dev/null", O_WRONLY);
    dup2(out[1], STDOUT_FILENO);
    if (null >= 0) dup2(null, STDERR_FILENO);
    setenv("PULSE_SERVER", ("unix:" + socket_).c_str(), 1);
    setenv("PULSE_CLIENTCONFIG", clientConfig_.c_str(), 1);
    // Format, rate and channel count match the sink's; Read and HeardAt rely on 4-byte samples at
    // kRate.
    Exec({"parec", "-d", "speaker.monitor", "--raw", "--format=float32le", "--rate=48000", "--channels=1",
          "--latency-msec=" + std::to_string(recorderMs_)});
  }
  // With this copy open the reader would never see the end of the pipe, and StopRecording would
  // hang in its join.
  close(out[1]);
  // The descriptor is captured by value, as the array ends with this function; Read closes it.
  reader_ = std::thread([this, fd = out[0]] { Read(fd); });
  // Running once the first samples come in.
  for (auto until = std::chrono::steady_clock::now() + 5s; RecordedSamples() == 0;) {
    if (std::chrono::steady_clock::now() > until) throw std::runtime_error("the sink's recording did not start");
    std::this_thread::sleep_for(5ms);
  }
}

// Each block the monitor delivers ends with the freshest sample the sink has
// played; the delivery that comes soonest after it tells when the first
// sample of the recording was played, on the system's monotonic clock, which
// the sink runs on.
void PulseServer::Read(int fd) {
  char block[1 << 16];
  for (;;) {
    ssize_t got = read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    // Taken before the lock, so that waiting for the mutex does not count as a late delivery.
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(recordingMutex_);
    // Kept as bytes because a read may end inside a sample; the next one completes it.
    recording_.append(block, static_cast<std::size_t>(got));
    // 19200 bytes are 4800 samples, or 100 ms. The product is formed in 64 bits, as it far exceeds
    // 32.
    const auto played = std::chrono::nanoseconds(static_cast<std::int64_t>(recording_.size() / sizeof(float)) *
                                                 1'000'000'000 / kRate);
    const auto first = now - played;
    // A delay can only make this estimate later, so the smallest is the best. If 100 ms of samples
    // arrive at 105 ms and 200 ms at 202 ms, the estimates are 5 and 2 ms, and 2 is kept.
    if (!firstHeard_ || first < *firstHeard_) firstHeard_ = first;
  }
  close(fd);
}

// The order matters: the recorder's death closes the pipe, which ends Read, and only then can the
// join return. Does nothing when no recording runs.
void PulseServer::StopRecording() {
  if (recorder_ > 0) {
    kill(recorder_, SIGCONT);
    kill(recorder_, SIGKILL);
    waitpid(recorder_, nullptr, 0);
  }
  recorder_ = -1;
  if (reader_.joinable()) reader_.join();
}

void PulseServer::Record() {
  if (recorder_ > 0) return;
  record_ = true;
  StartRecording();
}

std::size_t PulseServer::RecordedSamples() const {
  std::lock_guard lock(recordingMutex_);
  // The division drops a sample that has only partly arrived.
  return recording_.size() / sizeof(float);
}

std::vector<float> PulseServer::Recorded() const {
  std::lock_guard lock(recordingMutex_);
  std::vector<float> samples(recording_.size() / sizeof(float));
  std::memcpy(samples.data(), recording_.data(), samples.size() * sizeof(float));
  return samples;
}

std::chrono::steady_clock::time_point PulseServer::HeardAt(double sample) const {
  // Asked before locking, since it runs pactl and would hold up the reader meanwhile.
  const std::chrono::microseconds block = SinkBlock();
  std::lock_guard lock(recordingMutex_);
  if (!firstHeard_) throw std::runtime_error("nothing recorded yet");
  // With a block of 10 ms, sample 24000 was heard 510 ms after firstHeard_. Fractions of a sample
  // are allowed.
  return *firstHeard_ + block + std::chrono::nanoseconds(static_cast<std::int64_t>(sample * 1e9 / kRate));
}

// The sink renders a block ahead of its clock and its monitor delivers the
// block as it is rendered: the configured latency the server reports.
std::chrono::microseconds PulseServer::SinkBlock() const {
  const std::string command =
      "PULSE_SERVER=unix:" + socket_ + " PULSE_CLIENTCONFIG=" + clientConfig_ + " pactl list sinks 2>/dev/null";
  // Stays negative when no matching line is found, which keeps a reported latency of 0 valid.
  long usec = -1;
  if (FILE* out = popen(command.c_str(), "r")) {
    char line[512];
    bool speaker = false;  // the recorded sink's section, not a slow output's
    while (std::fgets(line, sizeof line, out)) {
      // Each sink's name precedes its latency, so the flag holds until the next name.
      if (std::strstr(line, "Name: ")) speaker = std::strstr(line, "Name: speaker") != nullptr;
      if (const char* at = std::strstr(line, "configured "); speaker && at && std::strstr(line, "Latency:")) {
        // "Latency: 0 usec, configured 20000 usec" gives 20000.
        usec = std::strtol(at + std::strlen("configured "), nullptr, 10);
      }
    }
    pclose(out);
  }
  if (usec < 0) throw std::runtime_error("the server did not tell its sink's latency");
  return std::chrono::microseconds(usec);
}

void PulseServer::Kill() {
  // The recording's samples up to now stay.
  if (daemon_ > 0) {
    kill(daemon_, SIGKILL);
    waitpid(daemon_, nullptr, 0);
  }
  // Freeze, Thaw and the destructor then leave the old process id alone.
  daemon_ = -1;
  StopRecording();
}

// One entry per output line. A failed pactl gives an empty list, not an exception, so a dead
// server looks like one with no streams.
std::vector<std::string> PulseServer::Listed(const std::string& what) const {
  const std::string command =
      "PULSE_SERVER=unix:" + socket_ + " PULSE_CLIENTCONFIG=" + clientConfig_ + " pactl list short " + what + " 2>/dev/null";
  std::vector<std::string> lines;
  if (FILE* out = popen(command.c_str(), "r")) {
    char line[512];
    while (std::fgets(line, sizeof line, out)) lines.emplace_back(line);
    pclose(out);
  }
  return lines;
}

std::string PulseServer::SinkState() const {
  for (const std::string& line : Listed("sinks")) {
    if (line.find("speaker") == std::string::npos) continue;
    for (const char* state : {"SUSPENDED", "RUNNING", "IDLE"}) {
      if (line.find(state) != std::string::npos) return state;
    }
  }
  // Also the answer when the server cannot be reached, so a wait on a state simply goes on
  // polling.
  return "";
}

std::vector<std::string> PulseServer::StreamClients() const {
  const std::string command =
      "PULSE_SERVER=unix:" + socket_ + " PULSE_CLIENTCONFIG=" + clientConfig_ + " pactl list sink-inputs 2>/dev/null";
  std::vector<std::string> names;
  if (FILE* out = popen(command.c_str(), "r")) {
    char line[512];
    const std::string key = "application.name = \"", input = "Sink Input #";
    std::string index;
    while (std::fgets(line, sizeof line, out)) {
      const std::string text = line;
      // The number is kept for the name that follows further down: "Sink Input #7" and then
      // application.name = "Zelvaro" become "7 Zelvaro". A stream without that property is not
      // listed.
      if (text.rfind(input, 0) == 0) index = text.substr(input.size(), text.find_first_of("\r\n") - input.size());
      const std::size_t at = text.find(key);
      if (at == std::string::npos) continue;
      const std::size_t from = at + key.size();
      names.push_back(index + " " + text.substr(from, text.find('"', from) - from));
    }
    pclose(out);
  }
  return names;
}

// The server connects to its own socket as a client, so the tunnel's stream into the speaker is
// itself counted by Streams.
void PulseServer::AddSlowOutput(int latencyMs) {
  const std::string pactl = "PULSE_SERVER=unix:" + socket_ + " PULSE_CLIENTCONFIG=" + clientConfig_ + " pactl ";
  const std::string load = pactl + "load-module module-tunnel-sink server=unix:" + socket_ +
                           " sink=speaker sink_name=slow rate=48000 channels=1 format=float32le latency_msec=" +
                           std::to_string(latencyMs) + " >/dev/null";
  // The default is changed only once the module has loaded.
  if (std::system(load.c_str()) != 0 || std::system((pactl + "set-default-sink slow").c_str()) != 0) {
    throw std::runtime_error("the slow output could not be made:\n" + FileText(runDir_ + "/server.log"));
  }
}

int PulseServer::Streams() const { return static_cast<int>(Listed("sink-inputs").size()); }

// The condition is tested before the time, so one that already holds succeeds even with a limit of
// 0. The limit is checked between calls, so a slow condition can overrun it.
bool PulseServer::WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) const {
  for (auto until = std::chrono::steady_clock::now() + limit; !done();) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(5ms);  // polling the server's state
  }
  return true;
}

bool PulseServer::WaitRecorded(std::size_t samples, std::chrono::milliseconds limit) const {
  return WaitUntil([&] { return RecordedSamples() >= samples; }, limit);
}

// The socket stays open while the server is stopped, but queries get no reply until Thaw.
void PulseServer::Freeze() {
  if (daemon_ > 0) kill(daemon_, SIGSTOP);
}
void PulseServer::Thaw() {
  if (daemon_ > 0) kill(daemon_, SIGCONT);
}

}  // namespace zelvaro::e2e
