#pragma once
// Where the recognizer's audio comes from: the default PulseAudio source (a microphone), or a
// recording fed as if it were spoken. A source delivers 16 kHz mono samples on a thread of its
// own until it is stopped or runs out.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace speech {

class AudioSource {
public:
  using Sink = std::function<void(const int16_t* samples, std::size_t count)>;

  virtual ~AudioSource() = default;
  // Starts delivering samples to the sink on the source's own thread. False, with error()
  // telling why, when the source cannot be opened.
  virtual bool start(Sink sink) = 0;
  // Stops delivery; once it returns the sink is no longer called.
  virtual void stop() = 0;
  virtual std::string error() const = 0;
};

using AudioSourceFactory = std::function<std::unique_ptr<AudioSource>()>;

// Records from a PulseAudio source: the server's default one when `device` is empty.
std::unique_ptr<AudioSource> createPulseCapture(std::string device = {});

// Plays prepared samples into the sink in 20 ms pieces, followed by `trailingSilence` seconds
// of silence so that an utterance at the end is noticed. With `realTime` the pieces come at the
// pace of speech; otherwise as fast as the sink takes them.
std::unique_ptr<AudioSource> createSampleSource(std::vector<int16_t> samples, bool realTime,
                                                double trailingSilence = 1.0);

} // namespace speech
