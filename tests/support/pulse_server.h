#pragma once
// A private PulseAudio server for tests that play or record real audio. It has one null sink;
// whatever is played into the sink can be recorded from its monitor source, which therefore
// serves as a microphone. While the server runs, PULSE_SERVER and PULSE_RUNTIME_PATH point
// every PulseAudio client of this process at it.
//
// Typical use: one server per test suite (start it in SetUpTestSuite), a MonitorRecorder per
// test, or recordMonitor() for a fixed stretch.

#include "tests/support/temp_folder.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace testing_support {

class PulseServer {
public:
  static constexpr const char* kSink = "orvanta_test_sink";
  static constexpr const char* kMonitor = "orvanta_test_sink.monitor";

  // Starts the server and waits (up to a few seconds) until it answers.
  PulseServer();
  // Stops the server and restores the environment.
  ~PulseServer();
  PulseServer(const PulseServer&) = delete;
  PulseServer& operator=(const PulseServer&) = delete;

  bool running() const { return error_.empty(); }
  // Why the server is not running (with the end of its log); empty while it runs.
  const std::string& error() const { return error_; }
  // The address clients connect to, e.g. "unix:/tmp/.../native".
  const std::string& address() const { return address_; }

private:
  bool answers() const;
  void stopProcess();

  TempFolder folder_;
  std::string address_;
  std::string error_;
  pid_t pid_ = -1;
  std::optional<std::string> savedServer_;
  std::optional<std::string> savedRuntimePath_;
};

// Records the monitor of the test sink from construction until stop(): mono 16-bit samples at
// `rate`. The monitor delivers silence while nothing plays, so a sample's index tells when it
// was heard.
class MonitorRecorder {
public:
  explicit MonitorRecorder(int rate = 16000);
  ~MonitorRecorder();
  MonitorRecorder(const MonitorRecorder&) = delete;
  MonitorRecorder& operator=(const MonitorRecorder&) = delete;

  // False when the monitor could not be opened (no server).
  bool recording() const { return connected_; }
  int rate() const { return rate_; }
  // How many samples have arrived so far: a time mark for later checks.
  std::size_t sampleCount() const;
  std::vector<int16_t> samples() const;
  std::vector<int16_t> stop();
  // Waits until no sample of the last `quiet` went above `level`; false when the monitor still
  // sounds after `limit`.
  bool waitUntilQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds limit, int level = 200) const;

private:
  void run(void* stream);

  int rate_;
  bool connected_ = false;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<int16_t> samples_;
  std::thread thread_;
};

// Records `seconds` of the monitor; empty when there is no server.
std::vector<int16_t> recordMonitor(double seconds, int rate = 16000);

// Plays the samples (mono 16-bit) into the test sink and returns once they have been heard.
// False when there is no server.
bool playIntoSink(const std::vector<int16_t>& samples, int rate);

// The largest absolute sample value in [begin, end) of the samples (clamped to their size).
int peakLevel(const std::vector<int16_t>& samples, std::size_t begin, std::size_t end);

} // namespace testing_support
