#pragma once
// Voice training inside the running recognizer: its own audio source records the takes, and
// the profile learned from them replaces the decoder's as soon as it is saved.

#include "speech/recognition/sphinx_recognizer.h"
#include "speech/voice_training.h"

#include <memory>
#include <optional>
#include <thread>

namespace speech {

class RecognizerTraining : public VoiceTraining {
public:
  // How many phrases a training asks for.
  static constexpr std::size_t kPhrases = 10;

  RecognizerTraining(SphinxRecognizer& recognizer, std::vector<std::string> phrases);
  ~RecognizerTraining() override;
  RecognizerTraining(const RecognizerTraining&) = delete;
  RecognizerTraining& operator=(const RecognizerTraining&) = delete;

  const std::vector<std::string>& phrases() const override { return phrases_; }
  void startTake(std::size_t index) override;
  bool stopTake() override;
  bool hasTake(std::size_t index) const override;
  void finish(std::function<void(const std::string& error)> done) override;

private:
  SphinxRecognizer& recognizer_;
  std::vector<std::string> phrases_;
  std::vector<std::vector<int16_t>> takes_;
  std::optional<std::size_t> recording_;
  std::thread learner_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true); // seen by posted tasks
};

} // namespace speech
