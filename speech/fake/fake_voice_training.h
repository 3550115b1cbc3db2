#pragma once
// A voice training whose takes and learning a test decides, for logic tests.

#include "speech/voice_training.h"

#include <optional>
#include <set>

namespace speech {

class FakeVoiceTraining : public VoiceTraining {
public:
  // `open` counts the trainings not yet ended.
  FakeVoiceTraining(std::vector<std::string> phrases, int& open) : phrases_(std::move(phrases)), open_(open) { ++open_; }
  ~FakeVoiceTraining() override { --open_; }

  const std::vector<std::string>& phrases() const override { return phrases_; }
  void startTake(std::size_t index) override { recording = index; }
  bool stopTake() override {
    if (!recording) return false;
    if (nextTakeHeard) takes.insert(*recording);
    else takes.erase(*recording);
    recording.reset();
    return nextTakeHeard;
  }
  bool hasTake(std::size_t index) const override { return takes.count(index) > 0; }
  void finish(std::function<void(const std::string& error)> done) override { learning = std::move(done); }

  bool nextTakeHeard = true;    // whether the next take holds speech
  std::optional<std::size_t> recording;
  std::set<std::size_t> takes;
  std::function<void(const std::string&)> learning; // set while learning; the test ends it

private:
  std::vector<std::string> phrases_;
  int& open_;
};

} // namespace speech
