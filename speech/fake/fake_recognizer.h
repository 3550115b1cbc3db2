#pragma once
// A recognizer whose results a test supplies, for logic tests.

#include "speech/fake/fake_voice_training.h"
#include "speech/recognizer.h"

namespace speech {

class FakeRecognizer : public Recognizer {
public:
  bool engineInstalled = true;
  bool chineseInstalled = true;
  bool stopSucceeds = true;
  std::string noAudioInput; // why there is no microphone; empty while there is one
  int starts = 0;
  std::vector<std::string> trainingPhrases = {"打开记事本", "关闭窗口", "复制"};
  FakeVoiceTraining* training = nullptr; // valid while openTrainings > 0
  int openTrainings = 0;
  int language = -1;
  std::vector<std::string> phrases;

  bool start(int lang) override {
    ++starts;
    lackedAudio_ = false;
    if (!engineInstalled || (lang == kChinese && !chineseInstalled)) return false;
    lackedAudio_ = !noAudioInput.empty();
    if (lackedAudio_) return false;
    language = lang;
    listening = true;
    return true;
  }
  std::string audioInputProblem() const override { return lackedAudio_ ? noAudioInput : std::string(); }
  void setPhraseList(const std::vector<std::string>& list) override { phrases = list; }
  std::vector<std::string> unpronounceable() const override { return {}; }
  bool stop() override {
    if (!stopSucceeds) return false;
    listening = false;
    return true;
  }
  bool isListening() const override { return listening; }
  // A training over trainingPhrases while listening; the latest one is `training`.
  std::unique_ptr<VoiceTraining> train() override {
    if (!listening || trainingPhrases.empty()) return nullptr;
    auto made = std::make_unique<FakeVoiceTraining>(trainingPhrases, openTrainings);
    training = made.get();
    return made;
  }
  void setResultHandler(ResultHandler h) override { handler = std::move(h); }
  void setDecisionHandler(DecisionHandler h) override { decisionHandler = std::move(h); }
  void setRunnerUpHandler(RunnerUpHandler h) override { runnerUpHandler = std::move(h); }
  void setLoadFailureHandler(LoadFailureHandler h) override { loadFailureHandler = std::move(h); }
  void setLoadedHandler(LoadedHandler h) override { loadedHandler = std::move(h); }

  // The user says a phrase that is recognized: delivered only while listening.
  void say(const std::string& phrase) { hear({.phrase = phrase, .confidence = 1.0, .accepted = true}); }
  // The engine decides on an utterance, accepted or not: delivered only while listening.
  void hear(const Recognition& recognition) {
    if (!listening) return;
    if (decisionHandler) decisionHandler(recognition);
    if (recognition.accepted && handler) handler(recognition.phrase);
  }
  // The runner-up of the last decision is found: delivered only while listening.
  void findRunnerUp(const std::string& runnerUp) {
    if (listening && runnerUpHandler) runnerUpHandler(runnerUp);
  }
  // The engine of the last start fails to load, as it is reported on the user-interface
  // thread: the recognizer stops. Nothing happens once it has been stopped.
  void failLoading(const std::string& reason = "the English acoustic model does not load") {
    if (!listening) return;
    listening = false;
    if (loadFailureHandler) loadFailureHandler(reason);
  }
  // The engine of the last start is ready and cannot say these phrases of its list.
  void finishLoading(const std::vector<std::string>& unsayable = {}) {
    if (listening && loadedHandler) loadedHandler(unsayable);
  }
  ResultHandler handler;
  DecisionHandler decisionHandler;
  RunnerUpHandler runnerUpHandler;
  LoadFailureHandler loadFailureHandler;
  LoadedHandler loadedHandler;

  bool listening = false;

private:
  bool lackedAudio_ = false;
};

} // namespace speech
