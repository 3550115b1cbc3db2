#include "speech/recognition/phrase_decoder.h"

#include <cmath>
#include <unordered_set>

namespace speech {
namespace {

// The utterance score (grammar minus free phone loop, per frame) where confidence is 0.5.
// Chinese phrases are said in approximate English phones, so even a phrase that was really
// said scores lower than an English one; the centre moves with the share of pinyin words.
constexpr double kEnglishCentre = -20.0;
constexpr double kChineseCentre = -45.0;
constexpr double kScoreScale = 6.0;

// A voice template overrules the decoder when it is this close, and every other phrase's
// templates are at least kTemplateMargin times as far.
constexpr double kTemplateAccept = 50.0;
constexpr double kTemplateMargin = 1.15;

double pinyinShare(const std::string& words) {
  int all = 0, pinyin = 0;
  std::size_t start = 0;
  while (start < words.size()) {
    std::size_t end = words.find(' ', start);
    if (end == std::string::npos) end = words.size();
    ++all;
    if (!syllableOfPinyinWord(std::string_view(words).substr(start, end - start)).empty()) ++pinyin;
    start = end + 1;
  }
  return all ? static_cast<double>(pinyin) / all : 0.0;
}

} // namespace

std::unique_ptr<PhraseDecoder> PhraseDecoder::create(const RecognizerSettings& settings,
                                                     int language, std::string* error) {
  std::optional<PinyinDictionary> pinyin;
  if (language == 0) {
    pinyin = PinyinDictionary::load(settings.pinyinDictionary);
    if (!pinyin) {
      if (error) *error = "the pinyin dictionary is missing: " + settings.pinyinDictionary.string();
      return nullptr;
    }
  }
  std::optional<SpeakerProfile> profile;
  if (!settings.profileFolder.empty()) profile = loadSpeakerProfile(settings.profileFolder);
  DecoderSettings decoderSettings = settings.decoder;
  if (profile) decoderSettings.warp = profile->warp;
  auto decoder = SphinxDecoder::create(decoderSettings, error);
  if (!decoder) return nullptr;
  std::unique_ptr<PhraseDecoder> result(
      new PhraseDecoder(std::move(decoder), std::move(pinyin), settings.rejectionThreshold));
  if (profile) result->setVoiceTemplates(std::move(profile->templates));
  return result;
}

PhraseDecoder::PhraseDecoder(std::unique_ptr<SphinxDecoder> decoder,
                             std::optional<PinyinDictionary> pinyin, double threshold)
    : decoder_(std::move(decoder)), pinyin_(std::move(pinyin)), threshold_(threshold) {}

void PhraseDecoder::setPhrases(const std::vector<std::string>& phrases) {
  phrases_ = phrases;
  PhraseReader reader([this](const std::string& word) { return decoder_->knowsWord(word); },
                      pinyin_ ? &*pinyin_ : nullptr);
  grammar_ = PhraseGrammar(phrases, reader);
  decoder_->setGrammar(grammar_.alternatives(), grammar_.words());
  setVoiceTemplates(std::move(allTemplates_));
}

void PhraseDecoder::setVoiceTemplates(std::vector<VoiceTemplate> templates) {
  allTemplates_ = std::move(templates);
  std::unordered_set<std::string> listed(phrases_.begin(), phrases_.end());
  templates_.clear();
  for (const auto& t : allTemplates_)
    if (listed.count(t.phrase)) templates_.push_back(t);
  if (!templates_.empty() && !analyzer_)
    analyzer_ = std::make_unique<CepstralAnalyzer>(decoder_->settings().warp);
}

double PhraseDecoder::confidenceOf(const DecodedUtterance& utterance) const {
  double share = pinyinShare(utterance.words);
  double centre = kEnglishCentre * (1 - share) + kChineseCentre * share;
  return 1.0 / (1.0 + std::exp(-(utterance.score - centre) / kScoreScale));
}

Recognition PhraseDecoder::decide(const DecodedUtterance& utterance) {
  Recognition result;
  if (auto phrase = grammar_.phraseOf(utterance.words)) {
    result.phrase = *phrase;
    result.confidence = confidenceOf(utterance);
    result.accepted = result.confidence >= threshold_;
    if (auto runnerUp = grammar_.phraseOf(utterance.runnerUp)) result.runnerUp = *runnerUp;
  }
  if (templates_.empty()) return result;
  auto match = closestTemplate(templates_, analyzer_->analyze(utterance.audio));
  if (match && match->distance < kTemplateAccept &&
      match->nextDistance >= match->distance * kTemplateMargin) {
    if (match->phrase != result.phrase) {
      result.runnerUp = result.phrase;
      result.phrase = match->phrase;
    }
    result.confidence = std::max(result.confidence, 1.0 - match->distance / match->nextDistance);
    result.accepted = true;
    result.byVoiceTemplate = true;
  }
  return result;
}

std::optional<Recognition> PhraseDecoder::feed(const int16_t* samples, std::size_t count) {
  auto utterance = decoder_->feed(samples, count);
  if (!utterance) return std::nullopt;
  return decide(*utterance);
}

std::optional<Recognition> PhraseDecoder::finish() {
  auto utterance = decoder_->finish();
  if (!utterance) return std::nullopt;
  return decide(*utterance);
}

void PhraseDecoder::reset() { decoder_->reset(); }

Recognition PhraseDecoder::recognize(const std::vector<int16_t>& recording, bool withRunnerUp) {
  return decide(decoder_->decodeWhole(recording, withRunnerUp));
}

} // namespace speech
