#include "speech/recognition/sphinx_recognizer.h"

namespace speech {

// Lives on the user-interface thread: handlers are set and called there only. `session`
// changes at every start and stop, so a result posted before a stop is dropped.
struct SphinxRecognizer::Delivery {
  ResultHandler onResult;
  std::function<void(const Recognition&)> onDecision;
  int session = 0;
};

SphinxRecognizer::SphinxRecognizer(PostToUi post, AudioSourceFactory sources,
                                   RecognizerSettings settings)
    : post_(std::move(post)), sources_(std::move(sources)), settings_(std::move(settings)),
      delivery_(std::make_shared<Delivery>()) {}

SphinxRecognizer::~SphinxRecognizer() { closeSource(); }

void SphinxRecognizer::closeSource() {
  // The audio thread takes the mutex for each piece; it must not be held while joining.
  std::unique_ptr<AudioSource> source;
  {
    std::lock_guard lock(mutex_);
    source = std::move(source_);
  }
  if (source) source->stop();
}

bool SphinxRecognizer::start(int language) {
  closeSource();
  ++delivery_->session;
  std::lock_guard lock(mutex_);
  // Loading the model takes a few hundred milliseconds: a start in the language of the last
  // one (continuing after a stop) keeps the decoder it had, unless training has since
  // written a new speaker profile.
  auto profile = profileStamp();
  if (!decoder_ || language_ != language || profile_ != profile) {
    decoder_.reset();
    std::string error;
    auto decoder = PhraseDecoder::create(settings_, language, &error);
    if (!decoder) {
      error_ = error;
      return false;
    }
    decoder->setPhrases(phrases_);
    decoder_ = std::move(decoder);
    language_ = language;
    profile_ = profile;
  }
  source_ = sources_ ? sources_() : nullptr;
  if (!source_) {
    error_ = "no audio source";
    return true; // the engine is there; it only hears nothing
  }
  if (!source_->start([this](const int16_t* samples, std::size_t count) { onAudio(samples, count); })) {
    error_ = source_->error();
    source_.reset();
  }
  return true;
}

std::filesystem::file_time_type SphinxRecognizer::profileStamp() const {
  if (settings_.profileFolder.empty()) return std::filesystem::file_time_type::min();
  std::error_code error;
  auto stamp = std::filesystem::last_write_time(speakerProfileFile(settings_.profileFolder), error);
  return error ? std::filesystem::file_time_type::min() : stamp;
}

void SphinxRecognizer::onAudio(const int16_t* samples, std::size_t count) {
  std::optional<Recognition> recognition;
  {
    std::lock_guard lock(mutex_);
    if (decoder_) recognition = decoder_->feed(samples, count);
  }
  if (recognition) deliver(*recognition);
}

void SphinxRecognizer::deliver(const Recognition& recognition) {
  std::weak_ptr<Delivery> target = delivery_;
  // The session is read on the audio thread but only written on the UI thread before the
  // source that calls us is started or after it is stopped.
  int session = delivery_->session;
  post_([target, session, recognition] {
    auto delivery = target.lock();
    if (!delivery || delivery->session != session) return;
    if (delivery->onDecision) delivery->onDecision(recognition);
    if (recognition.accepted && delivery->onResult) delivery->onResult(recognition.phrase);
  });
}

void SphinxRecognizer::setPhraseList(const std::vector<std::string>& phrases) {
  std::lock_guard lock(mutex_);
  phrases_ = phrases;
  if (decoder_) decoder_->setPhrases(phrases_);
}

std::vector<std::string> SphinxRecognizer::unpronounceable() const {
  std::lock_guard lock(mutex_);
  return decoder_ ? decoder_->unpronounceable() : std::vector<std::string>{};
}

bool SphinxRecognizer::stop() {
  closeSource();
  ++delivery_->session;
  std::lock_guard lock(mutex_);
  if (decoder_) decoder_->reset();
  return true;
}

bool SphinxRecognizer::isListening() const {
  std::lock_guard lock(mutex_);
  return source_ != nullptr;
}

void SphinxRecognizer::setResultHandler(ResultHandler handler) {
  delivery_->onResult = std::move(handler);
}

void SphinxRecognizer::setDecisionHandler(std::function<void(const Recognition&)> handler) {
  delivery_->onDecision = std::move(handler);
}

void SphinxRecognizer::setRejectionThreshold(double threshold) {
  std::lock_guard lock(mutex_);
  settings_.rejectionThreshold = threshold;
  if (decoder_) decoder_->setRejectionThreshold(threshold);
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
  return createRecognizer(std::move(post), [] { return createPulseCapture(); }, settings);
}

} // namespace speech
