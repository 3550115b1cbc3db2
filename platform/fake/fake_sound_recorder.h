#pragma once

#include "platform/fake/fake_journal.h"
#include "platform/sound_recorder.h"

#include <fstream>
#include <string>

namespace platform {

// Each recording is a real file in `folder` (which the test creates) holding `sound`.
class FakeSoundRecorder : public SoundRecorder, public JournalingFake {
public:
  std::filesystem::path folder;
  std::string sound = "RIFF fake recording";
  bool hasInput = true;
  bool writesCompletely = true;

  bool start() override {
    note("recorder.start");
    if (!hasInput || recording_) return false;
    recording_ = true;
    return true;
  }
  std::optional<Recorded> stop() override {
    note("recorder.stop");
    if (!recording_) return std::nullopt;
    recording_ = false;
    Recorded recorded{folder / ("recording" + std::to_string(++count_) + ".wav"), writesCompletely};
    std::ofstream(recorded.file, std::ios::binary) << sound;
    return recorded;
  }
  bool isRecording() const override { return recording_; }

private:
  bool recording_ = false;
  int count_ = 0;
};

} // namespace platform
