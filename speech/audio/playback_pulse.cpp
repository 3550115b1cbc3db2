// Playback on the default PulseAudio sink through libpulse's threaded main loop. Samples wait
// in our own queue and are written as the server asks for them, so the server holds only
// about 100 ms: pausing corks the stream, clearing flushes it, and both take effect at once.

#include "speech/audio/playback.h"

#include <atomic>
#include <deque>
#include <pulse/pulseaudio.h>
#include <vector>

namespace speech {
namespace {

// One limit for the whole of open(): connecting to the server and setting up the stream share it.
constexpr pa_usec_t kConnectTimeout = 2 * PA_USEC_PER_SEC;
constexpr pa_usec_t kServerBuffer = 100 * PA_USEC_PER_MSEC;

// The callbacks run on the loop's thread with its lock already held, so they touch the members
// directly, while the public methods take the lock first. The playing methods need an open() that
// succeeded, since they use stream_ unchecked.
class PulsePlayback : public Playback {
public:
  explicit PulsePlayback(int sampleRate) : rate_(sampleRate) {}

  ~PulsePlayback() override {
    // Stopping joins the loop's thread, so it must happen without the lock held. No callback runs
    // on that thread afterwards, and the rest needs no locking. The null checks cover an open()
    // that gave up halfway.
    if (loop_) pa_threaded_mainloop_stop(loop_);
    if (drain_) {
      pa_operation_cancel(drain_);
      pa_operation_unref(drain_);
    }
    if (stream_) {
      // Disconnecting changes the state, which would call back into this half-destroyed object.
      pa_stream_set_state_callback(stream_, nullptr, nullptr);
      pa_stream_set_write_callback(stream_, nullptr, nullptr);
      pa_stream_disconnect(stream_);
      pa_stream_unref(stream_);
    }
    if (context_) {
      pa_context_set_state_callback(context_, nullptr, nullptr);
      pa_context_disconnect(context_);
      pa_context_unref(context_);
    }
    // Last, because the context works through this loop's API.
    if (loop_) pa_threaded_mainloop_free(loop_);
  }

  bool open() {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) return false;
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Orvanta speech");
    if (!context_) return false;
    pa_context_set_state_callback(context_, &PulsePlayback::onContextState, this);
    // Without autospawn, a missing server makes the connection fail instead of starting one. The
    // loop's thread isn't running yet, so no lock is needed up to here.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return false;
    if (pa_threaded_mainloop_start(loop_) < 0) return false;

    pa_threaded_mainloop_lock(loop_);
    pa_time_event* timeout =
        pa_context_rttime_new(context_, pa_rtclock_now() + kConnectTimeout, &PulsePlayback::onTimeout, this);
    // The order matters: a stream can be connected only once the context is ready. Whatever was
    // made before a failure is left to the destructor.
    bool ready = waitFor([this] { return contextReady(); }) && connectStream() &&
                 waitFor([this] { return pa_stream_get_state(stream_) == PA_STREAM_READY; });
    pa_threaded_mainloop_get_api(loop_)->time_free(timeout);
    pa_threaded_mainloop_unlock(loop_);
    return ready;
  }

  void play(std::span<const int16_t> samples) override {
    if (failed_) return;
    Lock lock(loop_);
    queue_.insert(queue_.end(), samples.begin(), samples.end());
    // The server may have asked while the queue was empty and need not ask again, so new samples
    // are pushed into the free room at once.
    fill(pa_stream_writable_size(stream_));
  }

  void pause() override { cork(true); }
  void resume() override { cork(false); }

  void clear() override {
    Lock lock(loop_);
    passed_ += queue_.size();
    queue_.clear();
    // A drain still pending belongs to the dropped samples. Clearing drain_ also lets fill() start
    // a new one for the next samples.
    if (drain_) {
      pa_operation_cancel(drain_);
      pa_operation_unref(drain_);
      drain_ = nullptr;
    }
    release(pa_stream_flush(stream_, nullptr, nullptr));
    sounding_ = false;
  }

  std::uint64_t passedSamples() const override {
    Lock lock(loop_);
    return passed_;
  }

  double queuedSeconds() const override {
    Lock lock(loop_);
    // Leaves out what the server already holds; busy() covers that part through sounding_.
    return double(queue_.size()) / rate_;
  }

  bool busy() const override {
    // After a failure no drain would report the end, and whoever waits for silence would wait
    // forever.
    if (failed_) return false;
    Lock lock(loop_);
    return !queue_.empty() || sounding_;
  }

  bool healthy() const override { return !failed_; }

private:
  // Not for use in callbacks: the loop's own thread must not take this lock.
  struct Lock {
    explicit Lock(pa_threaded_mainloop* locked) : loop(locked) { pa_threaded_mainloop_lock(loop); }
    ~Lock() { pa_threaded_mainloop_unlock(loop); }
    pa_threaded_mainloop* loop;
  };

  static void release(pa_operation* operation) {
    // Gives up our reference only; the operation itself carries on. It is null when the request
    // could not be made.
    if (operation) pa_operation_unref(operation);
  }

  // With the loop locked: waits until done() or until the connection failed or timed out.
  template <class Done> bool waitFor(Done done) {
    while (!done()) {
      if (failed_ || timedOut_) return false;
      // Gives the lock up while sleeping, so callbacks can run, and holds it again on return. Any
      // state change signals, hence the new test of done().
      pa_threaded_mainloop_wait(loop_);
    }
    return true;
  }

  bool contextReady() const { return pa_context_get_state(context_) == PA_CONTEXT_READY; }

  bool connectStream() {
    pa_sample_spec format{PA_SAMPLE_S16LE, static_cast<uint32_t>(rate_), 1};
    stream_ = pa_stream_new(context_, "Speech", &format, nullptr);
    if (!stream_) return false;
    pa_stream_set_state_callback(stream_, &PulsePlayback::onStreamState, this);
    pa_stream_set_write_callback(stream_, &PulsePlayback::onWrite, this);
    // At 16000 Hz, 100 ms are 1600 samples, or 3200 bytes.
    auto bufferBytes = static_cast<uint32_t>(pa_usec_to_bytes(kServerBuffer, &format));
    // The largest value leaves a setting to the server; only the target length, the second field,
    // is ours.
    auto automatic = static_cast<uint32_t>(-1);
    pa_buffer_attr attributes{automatic, bufferBytes, automatic, automatic, automatic};
    return pa_stream_connect_playback(stream_, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY,
                                      nullptr, nullptr) == 0;
  }

  void cork(bool hold) {
    if (failed_) return;
    Lock lock(loop_);
    release(pa_stream_cork(stream_, hold ? 1 : 0, nullptr, nullptr));
  }

  // With the loop locked: writes up to `bytes` from the queue. Once the queue runs dry, a drain
  // tells when the server has played the rest.
  void fill(std::size_t bytes) {
    // Whole samples only. If the server asks for 3200 bytes and 1000 samples are queued, the
    // smaller of 1600 and 1000 is written; the queue is then empty and a drain follows.
    std::size_t count = std::min(bytes / sizeof(int16_t), queue_.size());
    if (count > 0) {
      std::vector<int16_t> chunk(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
      queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
      passed_ += count;
      // With no free callback given, libpulse copies the data, so chunk may go out of scope.
      if (pa_stream_write(stream_, chunk.data(), count * sizeof(int16_t), nullptr, 0, PA_SEEK_RELATIVE) == 0)
        sounding_ = true;
    }
    // One drain at a time: samples that arrive during it are looked at again in onDrained().
    if (queue_.empty() && sounding_ && !drain_)
      drain_ = pa_stream_drain(stream_, &PulsePlayback::onDrained, this);
  }

  static void onContextState(pa_context* context, void* self) {
    auto* playback = static_cast<PulsePlayback*>(self);
    auto state = pa_context_get_state(context);
    // Either state is final for this object: failed_ is never reset.
    if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) playback->failed_ = true;
    pa_threaded_mainloop_signal(playback->loop_, 0);
  }

  static void onStreamState(pa_stream* stream, void* self) {
    auto* playback = static_cast<PulsePlayback*>(self);
    auto state = pa_stream_get_state(stream);
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) playback->failed_ = true;
    pa_threaded_mainloop_signal(playback->loop_, 0);
  }

  static void onTimeout(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self) {
    auto* playback = static_cast<PulsePlayback*>(self);
    playback->timedOut_ = true;
    pa_threaded_mainloop_signal(playback->loop_, 0);
  }

  static void onWrite(pa_stream*, std::size_t bytes, void* self) {
    static_cast<PulsePlayback*>(self)->fill(bytes);
  }

  static void onDrained(pa_stream* stream, int, void* self) {
    auto* playback = static_cast<PulsePlayback*>(self);
    release(playback->drain_);
    // Must be null before fill() below, which otherwise would not start the next drain.
    playback->drain_ = nullptr;
    if (playback->queue_.empty())
      playback->sounding_ = false;
    else
      playback->fill(pa_stream_writable_size(stream));
  }

  const int rate_;
  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  // Atomic because callers read it without the loop's lock, while callbacks set it on the loop's
  // thread.
  std::atomic<bool> failed_{false};
  bool timedOut_ = false;
  // Guarded by the loop's lock:
  std::deque<int16_t> queue_;
  std::uint64_t passed_ = 0;
  pa_operation* drain_ = nullptr;
  // From a successful write until the drain ends or clear() is called.
  bool sounding_ = false;
};

} // namespace

std::unique_ptr<Playback> openPulsePlayback(int sampleRate) {
  auto playback = std::make_unique<PulsePlayback>(sampleRate);
  if (!playback->open()) return nullptr;
  return playback;
}

} // namespace speech
