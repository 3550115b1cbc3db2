/*
 * Runs pulseaudio as a child process with a configuration written into a temporary folder, and
 * plays into or records from its null sink over blocking streams. The constructor forks the
 * server, points this process's environment at its socket and opens trial streams until one
 * succeeds. Streams name no server and find it through that environment, so the server must be up
 * before a recorder or a player is made. A recorder's thread appends to a buffer under a mutex,
 * and the level and count checks read that buffer.
 */
#include "tests/support/pulse_server.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sys/prctl.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::optional<std::string> environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// A variable that was not set before is removed, not left behind as an empty string.
void restoreEnvironment(const char* name, const std::optional<std::string>& value) {
  if (value)
    setenv(name, value->c_str(), 1);
  else
    unsetenv(name);
}

std::string lastLines(const std::filesystem::path& file, std::size_t count) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::ostringstream out;
  // With 50 lines and a count of 20 this starts at line index 30. The comparison comes first
  // because the unsigned subtraction would wrap for a file shorter than the count.
  for (std::size_t k = lines.size() > count ? lines.size() - count : 0; k < lines.size(); ++k)
    out << lines[k] << '\n';
  return out.str();
}

pa_simple* openStream(pa_stream_direction_t direction, const char* device, int rate) {
  pa_sample_spec format{PA_SAMPLE_S16LE, static_cast<uint32_t>(rate), 1};
  // Small fragments: recorded samples arrive within about 10 ms of being played.
  uint32_t fragment = static_cast<uint32_t>(rate / 100 * sizeof(int16_t));
  // The value -1 leaves a field to the server's default; only the fragment size is chosen, and
  // only for recording. At 16000 Hz it is 160 samples, or 320 bytes.
  pa_buffer_attr attributes{static_cast<uint32_t>(-1), static_cast<uint32_t>(-1),
                            static_cast<uint32_t>(-1), static_cast<uint32_t>(-1), fragment};
  int error = 0;
  return pa_simple_new(nullptr, "orvanta-tests", direction, device, "test", &format, nullptr,
                       direction == PA_STREAM_RECORD ? &attributes : nullptr, &error);
}

} // namespace

PulseServer::PulseServer() {
  auto config = folder_ / "server.pa";
  auto socket = folder_ / "native";
  std::ofstream(config) << "load-module module-null-sink sink_name=" << kSink << "\n"
                        << "load-module module-native-protocol-unix auth-anonymous=1 socket="
                        << socket.string() << "\n"
                        << "set-default-sink " << kSink << "\n"
                        << "set-default-source " << kMonitor << "\n";
  address_ = "unix:" + socket.string();

  // The child gets its own runtime and state folders and no session bus (under a virtual X
  // display it would otherwise try to launch one). Running as root needs no extra flag: the
  // server only warns.
  std::vector<std::string> environment;
  // Inherited PULSE_ variables are dropped before our own are added: they could lead the child to
  // another server's folders, and two entries of one name would leave it open which counts.
  for (char** entry = environ; *entry; ++entry) {
    std::string_view text(*entry);
    if (!text.starts_with("PULSE_") && !text.starts_with("DBUS_SESSION_BUS_ADDRESS="))
      environment.emplace_back(text);
  }
  environment.push_back("PULSE_RUNTIME_PATH=" + (folder_ / "runtime").string());
  environment.push_back("PULSE_STATE_PATH=" + (folder_ / "state").string());
  environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent");
  // These pointers lead into the strings of `environment`, so that vector must not change from
  // here until the exec.
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  std::vector<std::string> args = {"pulseaudio", "-n", "-F", config.string(),
                                   "--exit-idle-time=-1", "--daemonize=no", "--use-pid-file=no",
                                   "--log-target=stderr"};
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  auto log = folder_ / "server.log";
  // The server dies with the test process (PR_SET_PDEATHSIG), even when a test crashes.
  pid_t parent = getpid();
  // The argument and environment arrays are built before the fork, because a child forked from a
  // process with several threads should not allocate memory before it calls exec.
  pid_ = fork();
  if (pid_ == 0) {
    int in = ::open("/dev/null", O_RDONLY);
    int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The parent check comes after prctl: had the test process died before the death signal was
    // set, no signal would ever come, so the child quits by itself.
    if (in < 0 || out < 0 || dup2(in, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 ||
        dup2(out, STDERR_FILENO) < 0 || prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent)
      _exit(127);
    execvpe("pulseaudio", argv.data(), envp.data());
    // Reached only when the exec fails. _exit skips the exit handlers and output buffers copied
    // from the test process; the parent learns of the end from waitpid in its loop below.
    _exit(127);
  }
  if (pid_ < 0) {
    pid_ = -1;
    error_ = "cannot start pulseaudio: " + std::string(std::strerror(errno));
    return;
  }

  savedServer_ = environmentValue("PULSE_SERVER");
  savedRuntimePath_ = environmentValue("PULSE_RUNTIME_PATH");
  // Must be set before the first answers() call, which finds the server through PULSE_SERVER.
  setenv("PULSE_SERVER", address_.c_str(), 1);
  setenv("PULSE_RUNTIME_PATH", (folder_ / "client-runtime").c_str(), 1);

  auto deadline = Clock::now() + 10s;
  while (!answers()) {
    int status = 0;
    // This call also reaps a server that quit early. Clearing pid_ then keeps stopProcess() from
    // signalling a number the system may have given to another process.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      error_ = "pulseaudio exited:\n" + lastLines(log, 20);
      return;
    }
    if (Clock::now() > deadline) {
      error_ = "pulseaudio does not answer:\n" + lastLines(log, 20);
      stopProcess();
      return;
    }
    std::this_thread::sleep_for(20ms);
  }
}

PulseServer::~PulseServer() {
  stopProcess();
  restoreEnvironment("PULSE_SERVER", savedServer_);
  restoreEnvironment("PULSE_RUNTIME_PATH", savedRuntimePath_);
}

// Opening a stream on the sink shows that the sink is loaded too, not just that the socket accepts
// connections.
bool PulseServer::answers() const {
  pa_simple* stream = openStream(PA_STREAM_PLAYBACK, kSink, 16000);
  if (!stream) return false;
  pa_simple_free(stream);
  return true;
}

void PulseServer::stopProcess() {
  // A pid of -1 must not reach kill(), where it stands for every process we may signal.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  auto deadline = Clock::now() + 5s;
  int status = 0;
  // Polls so that the wait can be bounded: after 5 seconds SIGKILL follows, which cannot be
  // ignored, and the last waitpid may therefore block.
  while (waitpid(pid_, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(10ms);
  }
  pid_ = -1;
}

MonitorRecorder::MonitorRecorder(int rate) : rate_(rate) {
  pa_simple* stream = openStream(PA_STREAM_RECORD, PulseServer::kMonitor, rate);
  connected_ = stream != nullptr;
  // From here the thread owns the stream and frees it when its loop ends.
  if (connected_) thread_ = std::thread([this, stream] { run(stream); });
}

MonitorRecorder::~MonitorRecorder() { stop(); }

void MonitorRecorder::run(void* handle) {
  auto* stream = static_cast<pa_simple*>(handle);
  std::vector<int16_t> piece(static_cast<std::size_t>(rate_ / 100));
  while (!stopping_) {
    int error = 0;
    // Blocks for about 10 ms of audio, 160 samples at 16000 Hz, so stopping_ is looked at that
    // often. The lock is taken only after the read, so that other threads do not wait for audio.
    if (pa_simple_read(stream, piece.data(), piece.size() * sizeof(int16_t), &error) < 0) break;
    std::lock_guard lock(mutex_);
    samples_.insert(samples_.end(), piece.begin(), piece.end());
  }
  pa_simple_free(stream);
}

std::size_t MonitorRecorder::sampleCount() const {
  std::lock_guard lock(mutex_);
  return samples_.size();
}

std::vector<int16_t> MonitorRecorder::samples() const {
  std::lock_guard lock(mutex_);
  return samples_;
}

std::vector<int16_t> MonitorRecorder::stop() {
  stopping_ = true;
  // Joining before the copy makes the result final. On a later call the thread is no longer
  // joinable and the same samples come back.
  if (thread_.joinable()) thread_.join();
  return samples();
}

bool MonitorRecorder::waitUntilQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit,
                                     int level) const {
  // At 16000 Hz a quiet time of 300 ms makes 4800 samples. Until that many have been recorded the
  // check cannot succeed, so a fresh recorder does not pass for a silent one.
  const auto window = static_cast<std::size_t>(rate_ * quiet.count() / 1000);
  auto deadline = Clock::now() + limit;
  while (Clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
    std::lock_guard lock(mutex_);
    if (samples_.size() >= window && peakLevel(samples_, samples_.size() - window, samples_.size()) <= level) return true;
  }
  return false;
}

std::vector<int16_t> recordMonitor(double seconds, int rate) {
  MonitorRecorder recorder(rate);
  if (!recorder.recording()) return {};
  auto wanted = static_cast<std::size_t>(seconds * rate);
  // The limit is three times the length plus 5 seconds, so 2 seconds of audio get 11 seconds to
  // arrive.
  auto deadline = Clock::now() + std::chrono::duration<double>(seconds * 3 + 5);
  while (recorder.sampleCount() < wanted && Clock::now() < deadline)
    std::this_thread::sleep_for(10ms);
  auto samples = recorder.stop();
  // Gives exactly the wanted length: extra samples are cut off, and a recording that ran into the
  // deadline is filled up with zeros.
  samples.resize(wanted);
  return samples;
}

bool playIntoSink(const std::vector<int16_t>& samples, int rate) {
  pa_simple* stream = openStream(PA_STREAM_PLAYBACK, PulseServer::kSink, rate);
  if (!stream) return false;
  int error = 0;
  // The write returns once the samples are handed over; the drain waits until they have been
  // played.
  bool played = pa_simple_write(stream, samples.data(), samples.size() * sizeof(int16_t), &error) >= 0 &&
                pa_simple_drain(stream, &error) >= 0;
  pa_simple_free(stream);
  return played;
}

int peakLevel(const std::vector<int16_t>& samples, std::size_t begin, std::size_t end) {
  end = std::min(end, samples.size());
  int peak = 0;
  // Widening to int first lets -32768 become 32768, which 16 bits cannot hold. An empty range
  // gives 0.
  for (std::size_t k = begin; k < end; ++k) peak = std::max(peak, std::abs(int(samples[k])));
  return peak;
}

} // namespace testing_support
