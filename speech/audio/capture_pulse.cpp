// Microphone input through the PulseAudio simple API, read in 20 ms pieces on a thread. When
// the server goes away the thread waits for one to come back and listens on.

#include "speech/audio/capture.h"
#include "speech/audio/wav_reader.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace speech {
namespace {

constexpr std::size_t kPieceSamples = kRecognizerRate / 50;

class PulseCapture : public AudioSource {
public:
  explicit PulseCapture(std::string device) : device_(std::move(device)) {}
  ~PulseCapture() override { stop(); }

  bool start(Sink sink) override {
    stop();
    int code = 0;
    pa_simple* stream = connect(code);
    if (!stream) {
      error_ = std::string("no audio input: ") + pa_strerror(code);
      return false;
    }
    error_.clear();
    stopping_ = false;
    thread_ = std::thread([this, stream, sink = std::move(sink)]() mutable {
      std::vector<int16_t> piece(kPieceSamples);
      while (stream) {
        int readError = 0;
        if (pa_simple_read(stream, piece.data(), piece.size() * sizeof(int16_t), &readError) == 0) {
          if (stopping_) break;
          sink(piece.data(), piece.size());
          continue;
        }
        // The server went away: listen again once one is back.
        pa_simple_free(stream);
        stream = reconnect();
      }
      if (stream) pa_simple_free(stream);
    });
    return true;
  }

  void stop() override {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
  }

  std::string error() const override { return error_; }

private:
  pa_simple* connect(int& code) const {
    pa_sample_spec format{PA_SAMPLE_S16LE, kRecognizerRate, 1};
    // Small fragments: the server hands over audio every 20 ms instead of every 2 s.
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(kPieceSamples * sizeof(int16_t));
    return pa_simple_new(nullptr, "Orvanta", PA_STREAM_RECORD, device_.empty() ? nullptr : device_.c_str(),
                         "voice commands", &format, nullptr, &attr, &code);
  }

  // Tries every second until a server takes the capture; nullptr once stopped.
  pa_simple* reconnect() const {
    constexpr auto kStep = std::chrono::milliseconds(50);
    constexpr int kStepsBetweenTries = 20;
    for (int step = 0; !stopping_; ++step) {
      if (step % kStepsBetweenTries == kStepsBetweenTries - 1) {
        int code = 0;
        if (pa_simple* stream = connect(code)) return stream;
      }
      std::this_thread::sleep_for(kStep);
    }
    return nullptr;
  }

  std::string device_;
  std::string error_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

} // namespace

std::unique_ptr<AudioSource> createPulseCapture(std::string device) {
  return std::make_unique<PulseCapture>(std::move(device));
}

} // namespace speech
