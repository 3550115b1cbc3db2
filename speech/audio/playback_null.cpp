// The output used without an audio server: samples are consumed at their real rate and
// dropped, so speech takes as long as it would when heard.

#include "speech/audio/playback.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace speech {
namespace {

using Clock = std::chrono::steady_clock;

class NullPlayback : public Playback {
public:
  explicit NullPlayback(int sampleRate) : rate_(sampleRate), thread_([this] { run(); }) {}

  ~NullPlayback() override {
    {
      // Set under the mutex, so that run() can't test quit_ and then miss the wake-up on its way
      // into the wait.
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  void play(std::span<const int16_t> samples) override {
    std::lock_guard lock(mutex_);
    queued_ += samples.size();
    wake_.notify_all();
  }
  void pause() override {
    std::lock_guard lock(mutex_);
    paused_ = true;
  }
  void resume() override {
    std::lock_guard lock(mutex_);
    paused_ = false;
    wake_.notify_all();
  }
  void clear() override {
    std::lock_guard lock(mutex_);
    // Dropped samples count as passed, which keeps passed_ + queued_ equal to the number given so
    // far.
    passed_ += queued_;
    queued_ = 0;
  }
  std::uint64_t passedSamples() const override {
    std::lock_guard lock(mutex_);
    return passed_;
  }
  double queuedSeconds() const override {
    std::lock_guard lock(mutex_);
    return double(queued_) / rate_;
  }
  bool busy() const override {
    std::lock_guard lock(mutex_);
    return queued_ > 0;
  }
  bool healthy() const override { return true; }

private:
  void run() {
    std::unique_lock lock(mutex_);
    auto last = Clock::now();
    while (!quit_) {
      if (paused_ || queued_ == 0) {
        wake_.wait(lock, [this] { return quit_ || (!paused_ && queued_ > 0); });
        // Time spent paused or empty must not count as playing time, so measuring starts afresh
        // here.
        last = Clock::now();
        continue;
      }
      wake_.wait_for(lock, std::chrono::milliseconds(10));
      // pause() doesn't wake the thread; a pause made during the wait is noticed here.
      if (paused_) continue;
      auto now = Clock::now();
      // At 16000 Hz a step of 10 ms makes 160 samples. A longer wait gives more, so the pace
      // follows the clock, not the number of wake-ups.
      auto heard = static_cast<std::size_t>(std::chrono::duration<double>(now - last).count() * rate_);
      // play() can cut the wait short before one whole sample has passed; last stays, so that time
      // counts in the next step.
      if (heard == 0) continue;
      passed_ += std::min(queued_, heard);
      queued_ -= std::min(queued_, heard);
      last = now;
    }
  }

  const int rate_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::size_t queued_ = 0;
  std::uint64_t passed_ = 0;
  bool paused_ = false;
  bool quit_ = false;
  // Declared last, so that the mutex and the flags exist before run() starts to use them.
  std::thread thread_;
};

} // namespace

std::unique_ptr<Playback> openNullPlayback(int sampleRate) {
  return std::make_unique<NullPlayback>(sampleRate);
}

} // namespace speech
