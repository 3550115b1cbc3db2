/*
 * Records one take per phrase through the recognizer, then learns a speaker profile from copies of
 * the takes on a thread of its own. The outcome is posted back through the recognizer, which
 * adopts a saved profile before the caller's callback runs. The recognizer is in training mode for
 * as long as this object lives.
 */
#include "speech/recognition/recognizer_training.h"

#include "speech/recognition/speaker_training.h"

namespace speech {

RecognizerTraining::RecognizerTraining(SphinxRecognizer& recognizer, std::vector<std::string> phrases)
    : recognizer_(recognizer), phrases_(std::move(phrases)), takes_(phrases_.size()) {
  recognizer_.setTraining(true);
}

RecognizerTraining::~RecognizerTraining() {
  *alive_ = false;
  // A callback that ends the training may run on the learner itself (a caller that runs
  // posted tasks at once); that thread is on its way out.
  if (learner_.joinable() && learner_.get_id() == std::this_thread::get_id())
    learner_.detach();
  else if (learner_.joinable())
    learner_.join();
  recognizer_.setTraining(false);
}

void RecognizerTraining::startTake(std::size_t index) {
  if (index >= phrases_.size()) return;
  recording_ = index;
  recognizer_.startTake();
}

bool RecognizerTraining::stopTake() {
  auto audio = recognizer_.endTake();
  if (!recording_) return false;
  auto index = *recording_;
  recording_.reset();
  // A take without speech also wipes an earlier good one, and hasTake() turns false for the
  // phrase.
  if (!holdsSpeech(audio)) {
    takes_[index].clear();
    return false;
  }
  takes_[index] = std::move(audio);
  return true;
}

bool RecognizerTraining::hasTake(std::size_t index) const {
  return index < takes_.size() && !takes_[index].empty();
}

void RecognizerTraining::finish(std::function<void(const std::string& error)> done) {
  // A second call waits for the first learner: assigning to a std::thread that is still joinable
  // ends the program.
  if (learner_.joinable()) learner_.join();
  std::vector<TrainingRecording> recordings;
  for (std::size_t i = 0; i < phrases_.size(); ++i)
    if (!takes_[i].empty()) recordings.push_back({phrases_[i], takes_[i]});
  auto [settings, language, phrases] = recognizer_.trainingContext();
  std::weak_ptr<bool> alive = alive_;
  learner_ = std::thread([this, alive, done = std::move(done), recordings = std::move(recordings),
                          settings, language, phrases] {
    std::string error;
    auto profile = trainSpeaker(recordings, phrases, language, settings, &error);
    if (profile && settings.profileFolder.empty())
      error = "there is no folder for the speaker profile";
    else if (profile && !saveSpeakerProfile(settings.profileFolder, *profile))
      error = "cannot write the speaker profile to " + settings.profileFolder.string();
    recognizer_.post([this, alive, done, error] {
      auto still = alive.lock();
      // The lock fails once the object is gone; the flag is false while its destructor runs.
      if (!still || !*still) return;
      if (error.empty()) recognizer_.adoptSpeakerProfile();
      done(error);
    });
  });
}

} // namespace speech
