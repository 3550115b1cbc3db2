/*
 * Turns live audio into recognized phrases on three threads: the user-interface thread starts and
 * stops, the source's thread brings pieces of audio, and a builder thread loads the model. Each
 * piece goes through onAudio to the decoder, into a buffer while the model loads, or into a
 * training take. Decisions travel back as posted tasks that carry the session they were heard in.
 * mutex_ guards the decoder, the source and the audio buffers; phrasesMutex_ guards the phrase
 * list and is taken second where both are held. Neither may be held while joining a thread.
 */
#include "speech/recognition/sphinx_recognizer.h"

#include "speech/audio/wav_reader.h"
#include "speech/recognition/recognizer_training.h"
#include "speech/recognition/speaker_training.h"

#include <algorithm>
#include <utility>

namespace speech {

// Lives on the user-interface thread: handlers are set and called there only. `session`
// changes at every start and stop, so a result posted before a stop is dropped.
struct SphinxRecognizer::Delivery {
  ResultHandler onResult;
  LoadFailureHandler onLoadFailure;
  LoadedHandler onLoaded;
  DecisionHandler onDecision;
  RunnerUpHandler onRunnerUp;
  int session = 0;
};

SphinxRecognizer::SphinxRecognizer(PostToUi post, AudioSourceFactory sources,
                                   RecognizerSettings settings)
    : post_(std::move(post)), sources_(std::move(sources)), settings_(std::move(settings)),
      delivery_(std::make_shared<Delivery>()) {}

// The order matters: once the source is closed no audio arrives, and once the builder is joined
// nothing else touches the decoder, whose final mean can then be saved.
SphinxRecognizer::~SphinxRecognizer() {
  closeSource();
  waitForBuild();
  keepNormalization();
}

// So that the next program starts normalizing where this one got to.
void SphinxRecognizer::keepNormalization() {
  std::lock_guard lock(mutex_);
  if (!decoder_ || settings_.profileFolder.empty()) return;
  // The mean is empty until an utterance has been heard, so a silent session leaves the mean saved
  // earlier as it is.
  if (auto mean = decoder_->decoder().normalization(); !mean.empty()) saveNormalization(settings_.profileFolder, mean);
}

// Moving the source out under the lock makes isListening() false at once and a second call
// harmless.
void SphinxRecognizer::closeSource() {
  // The audio thread takes the mutex for each piece; it must not be held while joining.
  std::unique_ptr<AudioSource> source;
  {
    std::lock_guard lock(mutex_);
    source = std::move(source_);
  }
  if (source) source->stop();
}

// Call it without mutex_: build() needs that mutex to finish, so joining while holding it would
// never return.
void SphinxRecognizer::waitForBuild() const {
  if (builder_.joinable()) builder_.join();
}

bool SphinxRecognizer::start(int language) {
  closeSource();
  waitForBuild();
  // If this makes 3 into 4, tasks of session 3 still queued no longer match and are dropped.
  int session = ++delivery_->session;
  std::lock_guard lock(mutex_);
  heardMeanwhile_.clear();
  audioInputProblem_.clear();
  // A start in the language of the last one (continuing after a stop) keeps the decoder it
  // had, unless training has since written a new speaker profile.
  auto profile = profileStamp();
  // Without a profile file both stamps are the same minimum, so stopping and starting again in one
  // language does not reload the model.
  bool rebuild = !decoder_ || language_ != language || profile_ != profile;
  if (rebuild) {
    decoder_.reset();
    if (auto missing = PhraseDecoder::missingEngine(settings_, language); !missing.empty()) {
      error_ = missing;
      return false;
    }
  }
  source_ = sources_ ? sources_() : nullptr;
  // The source starts before the model is loaded, so that words said during loading are kept.
  // onAudio takes mutex_, held here, so an early piece waits until this function returns.
  if (!source_ || !source_->start([this, session](const int16_t* samples, std::size_t count) { onAudio(samples, count, session); })) {
    error_ = audioInputProblem_ = source_ ? source_->error() : "no audio source";
    source_.reset();
    return false;
  }
  if (rebuild) {
    // The thread gets copies of its arguments, so later changes to settings_ cannot disturb the
    // loading.
    builder_ = std::thread(&SphinxRecognizer::build, this, settings_, language, profile, session);
  } else {
    // A list set while stopped only raised a flag; the kept decoder takes it here.
    takeNewPhrases();
    reportLoaded(decoder_->unpronounceable(), session);
  }
  return true;
}

std::string SphinxRecognizer::audioInputProblem() const {
  std::lock_guard lock(mutex_);
  return audioInputProblem_;
}

void SphinxRecognizer::build(RecognizerSettings settings, int language,
                             std::filesystem::file_time_type profile, int session) {
  std::string error;
  // Loading runs without the lock, so onAudio can go on buffering meanwhile.
  auto decoder = PhraseDecoder::create(settings, language, &error);
  if (!decoder) {
    {
      std::lock_guard lock(mutex_);
      error_ = error;
      heardMeanwhile_.clear();
    }
    reportLoadFailure(error, session);
    return;
  }
  std::vector<std::pair<Recognition, std::string>> heard; // and its runner-up
  std::vector<std::string> unpronounceable;
  {
    std::lock_guard lock(mutex_);
    // Read from settings_ and not from the copy: the threshold may have changed during loading,
    // when there was no decoder to tell.
    decoder->setRejectionThreshold(settings_.rejectionThreshold);
    decoder->setPhrases(takePhraseList());
    unpronounceable = decoder->unpronounceable();
    // feed() returns at most one recognition per call, so the buffer goes in by small pieces: 1000
    // samples as 320, 320, 320 and 40. The lock is held until decoder_ is set, so live audio
    // follows the buffered audio without a gap.
    constexpr std::size_t kPiece = 320;
    for (std::size_t at = 0; at < heardMeanwhile_.size(); at += kPiece)
      if (auto r = decoder->feed(heardMeanwhile_.data() + at, std::min(kPiece, heardMeanwhile_.size() - at)))
        heard.emplace_back(std::move(*r), decoder->runnerUpOfLastDecision());
    heardMeanwhile_ = {};
    decoder_ = std::move(decoder);
    language_ = language;
    profile_ = profile;
  }
  reportLoaded(std::move(unpronounceable), session);
  for (const auto& [recognition, runnerUp] : heard) {
    deliver(recognition, session);
    deliverRunnerUp(runnerUp, session);
  }
}

// A missing file gives the minimum time, so a profile that appears later differs from it and
// causes a rebuild.
std::filesystem::file_time_type SphinxRecognizer::profileStamp() const {
  if (settings_.profileFolder.empty()) return std::filesystem::file_time_type::min();
  std::error_code error;
  auto stamp = std::filesystem::last_write_time(speakerProfileFile(settings_.profileFolder), error);
  return error ? std::filesystem::file_time_type::min() : stamp;
}

void SphinxRecognizer::onAudio(const int16_t* samples, std::size_t count, int session) {
  constexpr std::size_t kLongestWait = 30 * std::size_t{kRecognizerRate}; // of audio kept while the model loads
  constexpr std::size_t kLongestTake = 20 * std::size_t{kRecognizerRate};
  std::optional<Recognition> recognition;
  {
    std::lock_guard lock(mutex_);
    if (training_) {
      // The take is cut exactly at its limit: with 100 samples of room, a piece of 320 adds 100.
      // The size check keeps the subtraction from wrapping around.
      if (recordingTake_ && take_.size() < kLongestTake)
        take_.insert(take_.end(), samples, samples + std::min(count, kLongestTake - take_.size()));
    } else if (decoder_) {
      if (!decoder_->decoder().inSpeech()) takeNewPhrases();
      // The limit is tested before the piece is added, so the buffer may pass it by part of a
      // piece; after that the newest audio is dropped and the oldest kept.
      recognition = decoder_->feed(samples, count);
    } else if (heardMeanwhile_.size() < kLongestWait) {
      heardMeanwhile_.insert(heardMeanwhile_.end(), samples, samples + count);
    }
  }
  if (!recognition) return;
  // The decision is posted before the runner-up is asked for, so it does not wait for that work.
  deliver(*recognition, session);
  std::string runnerUp;
  {
    std::lock_guard lock(mutex_);
    // The lock was released in between, and adoptSpeakerProfile() may have dropped the decoder;
    // the runner-up then stays empty and is not posted.
    if (decoder_) runnerUp = decoder_->runnerUpOfLastDecision();
  }
  deliverRunnerUp(runnerUp, session);
}

// Runs the task on the user-interface thread unless the session has been stopped meanwhile.
// The Delivery goes with the recognizer, on the user-interface thread where the task runs:
// while the task finds the Delivery, `this` is still there.
void SphinxRecognizer::postToSession(int session, std::function<void(Delivery&)> task) {
  std::weak_ptr<Delivery> target = delivery_;
  post_([target, session, task = std::move(task)] {
    auto delivery = target.lock();
    if (delivery && delivery->session == session) task(*delivery);
  });
}

// `session` is the one the audio was heard in.
void SphinxRecognizer::deliver(const Recognition& recognition, int session) {
  // The decision handler also gets rejected recognitions; the result handler gets accepted phrases
  // only, after it.
  postToSession(session, [recognition](Delivery& delivery) {
    if (delivery.onDecision) delivery.onDecision(recognition);
    if (recognition.accepted && delivery.onResult) delivery.onResult(recognition.phrase);
  });
}

void SphinxRecognizer::deliverRunnerUp(const std::string& runnerUp, int session) {
  if (runnerUp.empty()) return;
  postToSession(session, [runnerUp](Delivery& delivery) {
    if (delivery.onRunnerUp) delivery.onRunnerUp(runnerUp);
  });
}

void SphinxRecognizer::reportLoadFailure(const std::string& reason, int session) {
  postToSession(session, [this, reason](Delivery& delivery) {
    // stop() raises the session, but the check was made before this task ran, so the handler is
    // still called, and finds the recognizer stopped.
    stop();
    if (delivery.onLoadFailure) delivery.onLoadFailure(reason);
  });
}

void SphinxRecognizer::reportLoaded(std::vector<std::string> unpronounceable, int session) {
  postToSession(session, [unpronounceable = std::move(unpronounceable)](Delivery& delivery) {
    if (delivery.onLoaded) delivery.onLoaded(unpronounceable);
  });
}

// The decoder takes the new list on the audio thread between utterances, or at the next start:
// the user interface waits neither for an utterance being decoded nor for the grammar to be
// built, and an utterance under way is judged whole against the list it began with.
void SphinxRecognizer::setPhraseList(const std::vector<std::string>& phrases) {
  // This mutex is held just for a copy, whereas mutex_ is held through decoding.
  std::lock_guard lock(phrasesMutex_);
  phrases_ = phrases;
  phrasesChanged_ = true;
}

std::vector<std::string> SphinxRecognizer::takePhraseList() {
  std::lock_guard lock(phrasesMutex_);
  // Flag and list change under one lock, so a list set right afterwards raises the flag again and
  // is not lost.
  phrasesChanged_ = false;
  return phrases_;
}

// The caller holds mutex_. The flag is read in a block of its own because takePhraseList() locks
// the same mutex again. Without a decoder the flag stays up.
void SphinxRecognizer::takeNewPhrases() {
  bool changed = false;
  {
    std::lock_guard lock(phrasesMutex_);
    changed = phrasesChanged_;
  }
  if (changed && decoder_) decoder_->setPhrases(takePhraseList());
}

std::vector<std::string> SphinxRecognizer::unpronounceable() const {
  // Blocks while a model is loading, so that the answer comes from the finished decoder.
  waitForBuild();
  std::lock_guard lock(mutex_);
  return decoder_ ? decoder_->unpronounceable() : std::vector<std::string>{};
}

// Does not wait for a build under way: that one still installs its decoder, which the next start
// can use, but its reports carry the old session and are dropped. keepNormalization() locks mutex_
// itself, so it must come before the lock here.
bool SphinxRecognizer::stop() {
  closeSource();
  ++delivery_->session;
  keepNormalization();
  std::lock_guard lock(mutex_);
  heardMeanwhile_.clear();
  if (decoder_) decoder_->reset();
  return true;
}

bool SphinxRecognizer::isListening() const {
  std::lock_guard lock(mutex_);
  // True from a successful start on, even while the model is still loading.
  return source_ != nullptr;
}

void SphinxRecognizer::setResultHandler(ResultHandler handler) {
  delivery_->onResult = std::move(handler);
}

void SphinxRecognizer::setLoadFailureHandler(LoadFailureHandler handler) {
  delivery_->onLoadFailure = std::move(handler);
}

void SphinxRecognizer::setLoadedHandler(LoadedHandler handler) { delivery_->onLoaded = std::move(handler); }

void SphinxRecognizer::setDecisionHandler(DecisionHandler handler) {
  delivery_->onDecision = std::move(handler);
}

void SphinxRecognizer::setRunnerUpHandler(RunnerUpHandler handler) { delivery_->onRunnerUp = std::move(handler); }

void SphinxRecognizer::setRejectionThreshold(double threshold) {
  std::lock_guard lock(mutex_);
  // Stored as well as passed on, so that a decoder built later gets it too.
  settings_.rejectionThreshold = threshold;
  if (decoder_) decoder_->setRejectionThreshold(threshold);
}

std::unique_ptr<VoiceTraining> SphinxRecognizer::train() {
  if (!isListening()) return nullptr;
  auto phrases = phrasesToTrainOn(trainingContext().phrases, unpronounceable(), RecognizerTraining::kPhrases);
  if (phrases.empty()) return nullptr;
  return std::make_unique<RecognizerTraining>(*this, std::move(phrases));
}

// Switching either way discards the take and any utterance in progress, so speech from before the
// switch is never joined to speech after it. While training is on, audio between takes is ignored.
void SphinxRecognizer::setTraining(bool on) {
  std::lock_guard lock(mutex_);
  training_ = on;
  recordingTake_ = false;
  take_.clear();
  heardMeanwhile_.clear();
  if (decoder_) decoder_->reset();
}

void SphinxRecognizer::startTake() {
  std::lock_guard lock(mutex_);
  take_.clear();
  recordingTake_ = true;
}

std::vector<int16_t> SphinxRecognizer::endTake() {
  std::lock_guard lock(mutex_);
  recordingTake_ = false;
  return std::exchange(take_, {});
}

SphinxRecognizer::TrainingContext SphinxRecognizer::trainingContext() const {
  std::lock_guard lock(mutex_);
  std::lock_guard phrasesLock(phrasesMutex_);
  return {settings_, language_, phrases_};
}

void SphinxRecognizer::adoptSpeakerProfile() {
  // The old builder must be joined first: assigning to a std::thread that is still joinable ends
  // the program.
  waitForBuild();
  std::lock_guard lock(mutex_);
  if (!decoder_) return; // the next start loads it
  decoder_.reset();
  heardMeanwhile_.clear();
  // The session stays the same, so listening goes on and audio is buffered until the new decoder
  // is there. The stamp is read before loading, so a profile written during it causes a rebuild at
  // the next start.
  builder_ = std::thread(&SphinxRecognizer::build, this, settings_, language_, profileStamp(), delivery_->session);
}

std::string SphinxRecognizer::lastError() const {
  std::lock_guard lock(mutex_);
  return error_;
}

std::unique_ptr<Recognizer> createRecognizer(PostToUi post, AudioSourceFactory sources,
                                             RecognizerSettings settings) {
  return std::make_unique<SphinxRecognizer>(std::move(post), std::move(sources),
                                            std::move(settings));
}

std::unique_ptr<Recognizer> createRecognizer(PostToUi post) {
  RecognizerSettings settings;
  settings.profileFolder = defaultProfileFolder();
  // The factory runs at each start, so every session captures through a new source.
  return createRecognizer(std::move(post), [] { return createPulseCapture(); }, settings);
}

} // namespace speech
