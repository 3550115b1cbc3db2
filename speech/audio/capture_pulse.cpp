// Microphone input through the PulseAudio simple API, read in 20 ms pieces on a thread.

#include "speech/audio/capture.h"
#include "speech/audio/wav_reader.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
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
    pa_sample_spec format{PA_SAMPLE_S16LE, kRecognizerRate, 1};
    // Small fragments: the server hands over audio every 20 ms instead of every 2 s.
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(kPieceSamples * sizeof(int16_t));
    int code = 0;
    pa_simple* stream = pa_simple_new(nullptr, "Orvanta", PA_STREAM_RECORD,
                                      device_.empty() ? nullptr : device_.c_str(),
                                      "voice commands", &format, nullptr, &attr, &code);
    if (!stream) {
      error_ = std::string("no audio input: ") + pa_strerror(code);
      return false;
    }
    error_.clear();
    stopping_ = false;
    thread_ = std::thread([this, stream, sink = std::move(sink)] {
      std::vector<int16_t> piece(kPieceSamples);
      int readError = 0;
      while (!stopping_) {
        if (pa_simple_read(stream, piece.data(), piece.size() * sizeof(int16_t), &readError) < 0)
          break; // the server went away
        sink(piece.data(), piece.size());
      }
      pa_simple_free(stream);
    });
    return true;
  }

  void stop() override {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
  }

  std::string error() const override { return error_; }

private:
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
