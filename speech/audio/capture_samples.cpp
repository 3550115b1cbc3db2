// A recording played into the recognizer as if it were being spoken.

#include "speech/audio/capture.h"
#include "speech/audio/wav_reader.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace speech {
namespace {

// 320 samples at 16 kHz, matching the 20 ms step in start; the two must change together.
constexpr std::size_t kPieceSamples = kRecognizerRate / 50;

class SampleSource : public AudioSource {
public:
  SampleSource(std::vector<int16_t> samples, bool realTime, double trailingSilence)
      : samples_(std::move(samples)), realTime_(realTime) {
    // The added samples are zero, which is silence: 1.0 second appends 16000 of them.
    samples_.resize(samples_.size() + static_cast<std::size_t>(trailingSilence * kRecognizerRate));
  }
  ~SampleSource() override { stop(); }

  bool start(Sink sink) override {
    // Assigning to a thread that is still joinable would terminate the program, so an earlier run
    // is joined first. Only then may stopping_ be cleared.
    stop();
    stopping_ = false;
    thread_ = std::thread([this, sink = std::move(sink)] {
      auto next = std::chrono::steady_clock::now();
      for (std::size_t at = 0; at < samples_.size() && !stopping_; at += kPieceSamples) {
        if (realTime_) {
          // Counted from the previous deadline, not from now, so time spent in the sink does not
          // add up to a delay.
          next += std::chrono::milliseconds(20);
          std::this_thread::sleep_until(next);
        }
        // The last piece may be shorter: 1000 samples go out as 320, 320, 320 and 40.
        sink(samples_.data() + at, std::min(kPieceSamples, samples_.size() - at));
      }
    });
    return true;
  }

  void stop() override {
    stopping_ = true;
    // The join ensures that no sink call follows; the sink itself must not call stop, as a thread
    // cannot join itself.
    if (thread_.joinable()) thread_.join();
  }

  std::string error() const override { return {}; }

private:
  std::vector<int16_t> samples_;
  bool realTime_;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

} // namespace

std::unique_ptr<AudioSource> createSampleSource(std::vector<int16_t> samples, bool realTime,
                                                double trailingSilence) {
  return std::make_unique<SampleSource>(std::move(samples), realTime, trailingSilence);
}

} // namespace speech
