#pragma once
// Records the default sound input into a WAV file that grows on disk as the sound comes, so a
// long recording holds no memory and an ended process leaves a playable file behind.

#include <filesystem>
#include <optional>

namespace platform {

struct Recorded {
  std::filesystem::path file; // the recorder's own file: the caller moves it where it belongs
  bool complete = true;       // false when the input or the disk failed along the way: the file holds the sound up to then
};

class SoundRecorder {
public:
  virtual ~SoundRecorder() = default;

  // False when there is no sound input to record from, or no room for the file.
  virtual bool start() = 0;
  // Ends the recording that runs; nullopt when none runs.
  virtual std::optional<Recorded> stop() = 0;
  virtual bool isRecording() const = 0;
};

} // namespace platform
