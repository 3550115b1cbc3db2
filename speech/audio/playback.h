#pragma once
// Audio output for synthesized speech: mono 16-bit samples at one rate, heard in the order
// given. Every call returns at once; the samples are played on the output's own thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace speech {

class Playback {
public:
  virtual ~Playback() = default;

  // Appends samples to what is still to be heard.
  virtual void play(std::span<const int16_t> samples) = 0;
  // Holds the output where it is; samples played meanwhile wait behind.
  virtual void pause() = 0;
  virtual void resume() = 0;
  // Drops everything not heard yet.
  virtual void clear() = 0;

  // How many of the samples given so far have been handed to the device or dropped: those after
  // them are still queued.
  virtual std::uint64_t passedSamples() const = 0;
  // Seconds of samples given but not yet handed to the device.
  virtual double queuedSeconds() const = 0;
  // Something is queued or still sounding (also while paused).
  virtual bool busy() const = 0;
  // False once the output broke (its server went away); a new one has to be opened.
  virtual bool healthy() const = 0;
};

using PlaybackFactory = std::function<std::unique_ptr<Playback>(int sampleRate)>;

// Plays to the default PulseAudio sink; nullptr when no server answers.
std::unique_ptr<Playback> openPulsePlayback(int sampleRate);
// Plays to nothing, in real time, so that pausing, stopping and waiting behave as with a device.
std::unique_ptr<Playback> openNullPlayback(int sampleRate);

} // namespace speech
