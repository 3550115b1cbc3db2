#pragma once
// Speech to one of a list of phrases: a recognizer listens and reports each phrase it is
// confident the user said, always exactly one element of the list it was given.

#include "speech/voice_training.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace speech {

enum Language : int { kChinese = 0, kEnglish = 1 };

// What the recognizer made of one utterance.
struct Recognition {
  std::string phrase;      // an element of the phrase list; empty when nothing matched at all
  double confidence = 0;   // 0..1
  bool accepted = false;   // confident enough to act on
  std::string runnerUp;    // the next best phrase, when asked for and there is one
  bool byVoiceTemplate = false;
  // When the speaker fell silent, for live audio; the epoch for a recording.
  std::chrono::steady_clock::time_point speechEnded{};
};

using ResultHandler = std::function<void(const std::string& phrase)>;
using DecisionHandler = std::function<void(const Recognition& recognition)>;
using RunnerUpHandler = std::function<void(const std::string& runnerUp)>;
using LoadFailureHandler = std::function<void(const std::string& reason)>;
using LoadedHandler = std::function<void(const std::vector<std::string>& unpronounceable)>;

class Recognizer {
public:
  virtual ~Recognizer() = default;

  // Starts listening in that language. False when the engine (the acoustic model, and for
  // Chinese also the pinyin data) is missing, or when there is no audio input to listen to.
  virtual bool start(int language) = 0;
  // Why the last start failed for want of audio input (no audio server, no microphone, a
  // capture the server refused). Empty when it failed for want of the engine, or succeeded.
  virtual std::string audioInputProblem() const = 0;
  // From now on only these phrases are recognized. May come before a start.
  virtual void setPhraseList(const std::vector<std::string>& phrases) = 0;
  // Phrases of the list that cannot be pronounced and are therefore never recognized.
  virtual std::vector<std::string> unpronounceable() const = 0;
  // False when stopping failed.
  virtual bool stop() = 0;
  virtual bool isListening() const = 0;
  // Opens voice training for the user's speaker profile over a few phrases of the list, for
  // the training wizard to drive. Nullptr while not listening or with no phrase to say.
  virtual std::unique_ptr<VoiceTraining> train() = 0;

  // Called on the user-interface thread once per recognized phrase.
  virtual void setResultHandler(ResultHandler handler) = 0;
  // Called on the user-interface thread once per utterance heard, rejected ones included,
  // before the result handler hears of an accepted one.
  virtual void setDecisionHandler(DecisionHandler handler) = 0;
  // Called on the user-interface thread with the runner-up of the decision delivered last, when
  // that came without one and there is one: after the decision, before the next. (Finding it
  // takes a second search; live decisions do not wait for it.)
  virtual void setRunnerUpHandler(RunnerUpHandler handler) = 0;
  // Called on the user-interface thread when the engine fails to load after a start that
  // returned true (the model's files are there but damaged): the recognizer has stopped and
  // hears nothing until it is started again. Never for a start that has been stopped since.
  virtual void setLoadFailureHandler(LoadFailureHandler handler) = 0;
  // Called on the user-interface thread once per start that returned true, when the engine is
  // ready with the phrase list given before that start: the phrases of it that cannot be said.
  // Never for a start that has been stopped since.
  virtual void setLoadedHandler(LoadedHandler handler) = 0;
};

// How results reach the program: run the task on the user-interface thread. A recognizer
// destroyed before a posted task runs makes the task do nothing.
using PostToUi = std::function<void(std::function<void()>)>;

// The recognizer of the engine this build uses, listening to the default audio input with the
// user's speaker profile.
std::unique_ptr<Recognizer> createRecognizer(PostToUi post);

} // namespace speech
