#pragma once
// The recognizer of the suite: PocketSphinx listening to an audio source on the source's
// thread, results handed to the user-interface thread through the PostToUi callback. The
// model loads on a thread of its own, so that starting does not hold up the user interface;
// what is heard meanwhile is kept and decoded once it is there.

#include "speech/audio/capture.h"
#include "speech/recognition/phrase_decoder.h"
#include "speech/recognizer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace speech {

class SphinxRecognizer : public Recognizer {
public:
  SphinxRecognizer(PostToUi post, AudioSourceFactory sources, RecognizerSettings settings = {});
  ~SphinxRecognizer() override;

  bool start(int language) override;
  std::string audioInputProblem() const override;
  void setPhraseList(const std::vector<std::string>& phrases) override;
  std::vector<std::string> unpronounceable() const override;
  bool stop() override;
  bool isListening() const override;
  void setResultHandler(ResultHandler handler) override;
  void setLoadFailureHandler(LoadFailureHandler handler) override;
  void setLoadedHandler(LoadedHandler handler) override;
  // Voice training over phrases of the list; it must not outlive the recognizer.
  std::unique_ptr<VoiceTraining> train() override;

  // Phrases whose confidence is below the threshold (0..1) are not reported.
  void setRejectionThreshold(double threshold);
  void setDecisionHandler(DecisionHandler handler) override;
  void setRunnerUpHandler(RunnerUpHandler handler) override;
  // Why the last start failed.
  std::string lastError() const;

private:
  friend class RecognizerTraining;
  struct Delivery; // what posted tasks may still reach after the recognizer is gone
  struct TrainingContext {
    RecognizerSettings settings;
    int language;
    std::vector<std::string> phrases;
  };

  // While training, what the source hears goes into takes, never to the decoder.
  void setTraining(bool on);
  void startTake();
  std::vector<int16_t> endTake();
  TrainingContext trainingContext() const;
  // Reloads the decoder with the speaker profile training has just saved.
  void adoptSpeakerProfile();
  void post(std::function<void()> task) { post_(std::move(task)); }

  void build(RecognizerSettings settings, int language, std::filesystem::file_time_type profile, int session);
  void waitForBuild() const;
  void onAudio(const int16_t* samples, std::size_t count, int session);
  void postToSession(int session, std::function<void(Delivery&)> task);
  void deliver(const Recognition& recognition, int session);
  void deliverRunnerUp(const std::string& runnerUp, int session);
  void reportLoadFailure(const std::string& reason, int session);
  void reportLoaded(std::vector<std::string> unpronounceable, int session);
  void closeSource();
  void keepNormalization();
  // The phrase list, now taken by a decoder.
  std::vector<std::string> takePhraseList();
  // Gives decoder_ the phrase list set since it last took one; mutex_ is held.
  void takeNewPhrases();
  std::filesystem::file_time_type profileStamp() const;

  PostToUi post_;
  AudioSourceFactory sources_;
  RecognizerSettings settings_;
  std::shared_ptr<Delivery> delivery_;

  mutable std::thread builder_; // loads the model; joined before anything else needs it
  mutable std::mutex mutex_; // guards what follows against the audio and builder threads
  std::unique_ptr<PhraseDecoder> decoder_;
  int language_ = kEnglish; // of decoder_
  std::filesystem::file_time_type profile_; // when the speaker profile decoder_ has was written
  std::vector<int16_t> heardMeanwhile_; // audio of this session that came before decoder_
  bool training_ = false;
  bool recordingTake_ = false;
  std::vector<int16_t> take_;
  std::unique_ptr<AudioSource> source_;
  std::string error_;
  std::string audioInputProblem_;

  mutable std::mutex phrasesMutex_; // guards what follows; never held for long
  std::vector<std::string> phrases_;
  bool phrasesChanged_ = false; // phrases_ is newer than decoder_'s list
};

// createRecognizer(post) of recognizer.h is this with the default PulseAudio source.
std::unique_ptr<Recognizer> createRecognizer(PostToUi post, AudioSourceFactory sources,
                                             RecognizerSettings settings);

} // namespace speech
