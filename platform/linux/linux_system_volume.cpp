/*
 * Reads and sets volume and mute of PulseAudio's default sink, making the asynchronous client
 * library look synchronous. Each public call other than maximum() gets a Session, starts one or
 * two requests and runs the main loop until they end or time out. The Session is kept for the next
 * call and replaced once it is no longer ready. Without a server, reads give default values and
 * writes do nothing.
 */
#include "platform/linux/linux_system_volume.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <pulse/pulseaudio.h>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
// Applies to each wait separately, so a call that connects, reads and then writes can wait three
// times.
constexpr auto kTimeout = std::chrono::seconds(2);
// The server resolves this name at each request, so a change of default sink is followed without
// reconnecting.
constexpr const char* kDefaultSink = "@DEFAULT_SINK@";

struct SinkState {
  pa_cvolume volume;
  pa_channel_map channels;
  bool muted;
};

// A sink without the asked position, such as a mono one, answers with the average of its channels.
// Levels amplified above PA_VOLUME_NORM are cut to it, keeping the result within 0 to maximum().
int channelLevel(const SinkState& sink, pa_channel_position_t position) {
  pa_volume_t level = pa_channel_map_has_position(&sink.channels, position)
                          ? pa_cvolume_get_position(&sink.volume, &sink.channels, position)
                          : pa_cvolume_avg(&sink.volume);
  return static_cast<int>(std::min<pa_volume_t>(level, PA_VOLUME_NORM));
}

} // namespace

// One connection to the server, driven by its own main loop only while a request waits.
class LinuxSystemVolume::Session {
public:
  // Does not throw when connecting fails; the caller must ask ready() before sending requests.
  explicit Session(const std::string& server) {
    loop_ = pa_mainloop_new();
    context_ = pa_context_new(pa_mainloop_get_api(loop_), "Orvanta");
    if (!context_ ||
        pa_context_connect(context_, server.empty() ? nullptr : server.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
      return;
    // Stops on failure as well as on success, so a refused connection does not use up the whole
    // time-out.
    runUntil([this] { return !PA_CONTEXT_IS_GOOD(state()) || state() == PA_CONTEXT_READY; });
  }
  ~Session() {
    if (context_) {
      pa_context_disconnect(context_);
      pa_context_unref(context_);
    }
    // Freed last, because the context works through this loop's API.
    pa_mainloop_free(loop_);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool ready() const { return context_ && state() == PA_CONTEXT_READY; }

  std::optional<SinkState> defaultSink() {
    std::optional<SinkState> sink;
    auto received = [](pa_context*, const pa_sink_info* info, int eol, void* data) {
      // Called once with the sink and once more with eol set to mark the end; the second call, or
      // an error, must leave the stored state alone.
      if (eol == 0 && info)
        *static_cast<std::optional<SinkState>*>(data) = SinkState{info->volume, info->channel_map, info->mute != 0};
    };
    // The callback writes into the local sink, so the request has to be over or cancelled before
    // this method returns.
    finish(pa_context_get_sink_info_by_name(context_, kDefaultSink, received, &sink));
    return sink;
  }

  void setVolume(const pa_cvolume& volume) {
    finish(pa_context_set_sink_volume_by_name(context_, kDefaultSink, &volume, nullptr, nullptr));
  }
  void setMuted(bool muted) {
    finish(pa_context_set_sink_mute_by_name(context_, kDefaultSink, muted, nullptr, nullptr));
  }

private:
  pa_context_state_t state() const { return pa_context_get_state(context_); }

  // Runs the main loop until done() or the time-out; false on time-out.
  template <typename Done>
  bool runUntil(Done done) {
    auto deadline = Clock::now() + kTimeout;
    while (!done()) {
      // Recomputed on every round, so a stream of unrelated events cannot extend the wait; the
      // loop takes microseconds, at most 2000000 here, which fits an int.
      auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
      if (left <= 0) return false;
      if (pa_mainloop_prepare(loop_, static_cast<int>(left)) < 0 || pa_mainloop_poll(loop_) < 0 ||
          pa_mainloop_dispatch(loop_) < 0)
        return false;
    }
    return true;
  }

  // Takes over the reference to the operation; null means the request could not be started. A lost
  // connection also ends the wait, as no answer would come.
  void finish(pa_operation* operation) {
    if (!operation) return;
    if (!runUntil([&] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING || !ready(); }))
      pa_operation_cancel(operation);
    pa_operation_unref(operation);
  }

  pa_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
};

LinuxSystemVolume::LinuxSystemVolume(std::string server) : server_(std::move(server)) {}

LinuxSystemVolume::~LinuxSystemVolume() = default;

LinuxSystemVolume::Session* LinuxSystemVolume::session() {
  // The state changes only while the loop runs, so a connection lost between calls may show during
  // the next request, and the call after that reconnects.
  if (!session_ || !session_->ready()) session_ = std::make_unique<Session>(server_);
  return session_->ready() ? session_.get() : nullptr;
}

int LinuxSystemVolume::maximum() { return static_cast<int>(PA_VOLUME_NORM); }

VolumeLevels LinuxSystemVolume::levels() {
  Session* s = session();
  auto sink = s ? s->defaultSink() : std::nullopt;
  if (!sink) return {};
  return {channelLevel(*sink, PA_CHANNEL_POSITION_FRONT_LEFT), channelLevel(*sink, PA_CHANNEL_POSITION_FRONT_RIGHT)};
}

void LinuxSystemVolume::setLevels(VolumeLevels levels) {
  Session* s = session();
  auto sink = s ? s->defaultSink() : std::nullopt;
  if (!sink) return;
  auto left = static_cast<pa_volume_t>(std::clamp(levels.left, 0, maximum()));
  auto right = static_cast<pa_volume_t>(std::clamp(levels.right, 0, maximum()));
  // Channels other than front left and right (centre, rear, a mono sink's one) follow the
  // louder side.
  pa_cvolume volume = sink->volume;
  // Starts from the sink's own channel count, which the server expects back. With left 20000 and
  // right 50000, all channels get 50000, then front left drops to 20000; a position the sink lacks
  // changes nothing.
  pa_cvolume_set(&volume, volume.channels, std::max(left, right));
  pa_cvolume_set_position(&volume, &sink->channels, PA_CHANNEL_POSITION_FRONT_LEFT, left);
  pa_cvolume_set_position(&volume, &sink->channels, PA_CHANNEL_POSITION_FRONT_RIGHT, right);
  s->setVolume(volume);
}

bool LinuxSystemVolume::muted() {
  Session* s = session();
  auto sink = s ? s->defaultSink() : std::nullopt;
  return sink && sink->muted;
}

void LinuxSystemVolume::setMuted(bool muted) {
  if (Session* s = session()) s->setMuted(muted);
}

} // namespace platform
