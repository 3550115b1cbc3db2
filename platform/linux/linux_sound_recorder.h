#pragma once

#include "platform/sound_recorder.h"

#include <atomic>
#include <filesystem>
#include <thread>

namespace platform {

// PulseAudio's default source, 44.1 kHz 16-bit mono, written by libsndfile into a file of the
// given folder; the WAV header is brought up to date with every write.
class LinuxSoundRecorder : public SoundRecorder {
public:
  explicit LinuxSoundRecorder(std::filesystem::path folder) : folder_(std::move(folder)) {}
  ~LinuxSoundRecorder() override;

  bool start() override;
  std::optional<Recorded> stop() override;
  bool isRecording() const override { return thread_.joinable(); }

private:
  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> failed_{false};
};

} // namespace platform
