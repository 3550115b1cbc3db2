#include "speech/recognition/phrase_decoder.h"

#include "speech/audio/clipping.h"
#include "speech/audio/narrowband.h"
#include "speech/audio/wav_reader.h"
#include "speech/recognition/voice_pitch.h"
#include "speech/recognition/word_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <utility>

namespace speech {
namespace {

// How a phrase is judged (tuned on spoken command sets and non-command speech, see
// bench/speech). Each word's margin is how far it falls short of the fit words said right
// usually reach (word_fit.h), less the shortfall allowed for its kind. Speech that is no
// phrase, forced onto the nearest one, falls 20 to 40 short on average; often one word fits
// far worse than the rest ("close the door" heard as "close the window"), or whole words are
// heard outside the phrase. The score adds the mean margin, a share of the worst word's and a
// penalty per frame of speech outside; confidence is 0.5 where it is 0. The allowances and the
// worst word's share are the best found (over every combination, on the clean command sets)
// that take at most 3 % of short remarks: Chinese 98.3 % of commands accepted right with 2.5 %
// of remarks taken, English 96.7 % with 2.5 %. (An allowance of -16 for syllables and a share
// of 0.4 took 99.3 % of the Chinese commands and 5.0 % of the remarks.)
constexpr double kSyllableAllowance = -12.0;
constexpr double kEnglishWordAllowance = -15.75;
constexpr double kWorstWordWeight = 0.2;
constexpr double kOutsidePenalty = 2.0;
constexpr double kScoreScale = 4.0;
// A word that fits far better than words said right usually do tells no more than one that
// fits well: through a room's echo the syllables that fit the model worst when said right ("hao"
// is expected at -66) fitted remarks forced onto them at -15 to -25, and their margins of 50 and
// more outweighed words that fitted nothing. Chinese remarks accepted through room echo 32.5 ->
// 28.3 %; no other figure of the spoken sets changed.
constexpr double kBestMargin = 40.0;

// A high voice's rejected utterance is heard again through a front end that lowers its
// frequencies by this factor, as for a speaker with a shorter vocal tract than the model's:
// espeak-ng's en+f3 at 200 wpm (pitch about 250 Hz) had 75 % of its commands accepted right
// at 1.0, 90 % at 1.30. Lower voices (espeak-ng's others about 80-120 Hz, the human recordings
// 80-115 Hz) are left alone: at 1.30 their short talk was taken for commands. A speaker whose
// training chose a warp other than 1 is heard at that warp alone.
constexpr double kHighVoicePitch = 180.0; // Hz
constexpr double kSecondLookWarp = 1.30;

// A look at mapped cepstra that was not judged with its channel's own losses is taken at this
// confidence or more. (It was 0.97 with the laxer allowance above; at 0.97 with this one,
// Chinese through Opus was accepted right 94.9 % of the time, clipped 79.1 %, against 96.6 and
// 81.8 % at 0.90, for one short remark less in 120 through each.)
constexpr double kSureOfMappedLook = 0.90;

// A voice template overrules the decoder when it is this close, and every other phrase's
// templates are at least kTemplateMargin times as far.
constexpr double kTemplateAccept = 50.0;
constexpr double kTemplateMargin = 1.15;

double logistic(double x) { return 1.0 / (1.0 + std::exp(-x)); }

// The recording's background: its quietest tenth of a second, or nothing when even that is
// within 20 dB of its loudest (a recording cut tight around speech has no pause to take it from).
std::vector<int16_t> backgroundOf(const std::vector<int16_t>& recording) {
  constexpr std::size_t kWindow = kRecognizerRate / 10, kStep = kWindow / 4;
  constexpr double kQuieterThanSpeech = 100; // in energy
  double quietest = std::numeric_limits<double>::infinity(), loudest = 0;
  std::size_t quietestAt = 0;
  for (std::size_t at = 0; at + kWindow <= recording.size(); at += kStep) {
    double energy = 0;
    for (std::size_t i = at; i < at + kWindow; ++i) energy += double(recording[i]) * recording[i];
    if (energy < quietest) quietest = energy, quietestAt = at;
    loudest = std::max(loudest, energy);
  }
  if (loudest == 0 || quietest * kQuieterThanSpeech > loudest) return {};
  auto from = recording.begin() + static_cast<std::ptrdiff_t>(quietestAt);
  return {from, from + kWindow};
}

// `length` samples of the background played forwards and backwards in turn, so that it runs on
// without a click; silence when there is none.
std::vector<int16_t> pauseOf(const std::vector<int16_t>& background, std::size_t length) {
  if (background.empty()) return std::vector<int16_t>(length, 0);
  std::vector<int16_t> pause;
  while (pause.size() < length) {
    pause.insert(pause.end(), background.begin(), background.end());
    pause.insert(pause.end(), background.rbegin(), background.rend());
  }
  pause.resize(length);
  return pause;
}

} // namespace

std::string PhraseDecoder::missingEngine(const RecognizerSettings& settings, int language) {
  if (language == 0 && !std::filesystem::is_regular_file(settings.pinyinDictionary))
    return "the pinyin dictionary is missing: " + settings.pinyinDictionary.string();
  return SphinxDecoder::missingModel(settings.decoder);
}

std::unique_ptr<PhraseDecoder> PhraseDecoder::create(const RecognizerSettings& settings,
                                                     int language, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return nullptr;
  };
  if (auto missing = missingEngine(settings, language); !missing.empty()) return fail(missing);
  std::optional<PinyinDictionary> pinyin;
  if (language == 0) {
    pinyin = PinyinDictionary::load(settings.pinyinDictionary);
    if (!pinyin) return fail("the pinyin dictionary cannot be read: " + settings.pinyinDictionary.string());
  }
  std::optional<SpeakerProfile> profile;
  std::string profileProblem;
  if (!settings.profileFolder.empty()) profile = loadSpeakerProfile(settings.profileFolder, &profileProblem);
  DecoderSettings decoderSettings = settings.decoder;
  if (profile) decoderSettings.warp = profile->warp;
  // English words are judged far better with every senone scored: with the judging constants
  // at their best for at most 3 % of short remarks taken, 96.7 % of the English commands were
  // accepted right against 81.7 %. Chinese syllables, said in approximate English phones, are
  // judged better among the searched senones alone (98.3 % against 96.3 %).
  decoderSettings.scoreEverySenone = language == kEnglish;
  auto decoder = SphinxDecoder::create(decoderSettings, error);
  if (!decoder) return nullptr;
  if (!settings.profileFolder.empty()) decoder->startNormalizationAt(loadNormalization(settings.profileFolder));
  std::unique_ptr<PhraseDecoder> result(
      new PhraseDecoder(std::move(decoder), std::move(pinyin), settings.rejectionThreshold));
  result->secondLook_ = decoderSettings.warp == 1.0;
  if (profile) result->setVoiceTemplates(std::move(profile->templates));
  result->profileProblem_ = std::move(profileProblem);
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

// Only English words are judged by the band (word_fit.h); the measure costs a few ms.
bool PhraseDecoder::narrowbandEnglish(const DecodedUtterance& utterance) {
  return std::any_of(utterance.wordFits.begin(), utterance.wordFits.end(),
                     [](const WordFit& w) { return syllableOfPinyinWord(w.word).empty(); }) &&
         soundsNarrowband(utterance.audio);
}

double PhraseDecoder::confidenceOf(const DecodedUtterance& utterance, bool narrowband) const {
  if (utterance.wordFits.empty()) return 0;
  double weighted = 0;
  int frames = 0;
  double worst = std::numeric_limits<double>::infinity();
  for (const auto& word : utterance.wordFits) {
    bool syllable = !syllableOfPinyinWord(word.word).empty();
    double expected = expectedWordFit(word.word, word.pronunciation, decoder_->settings().scoreEverySenone);
    if (narrowband && !syllable) expected += narrowbandLoss(word.pronunciation);
    double margin = std::min(word.fit - expected - (syllable ? kSyllableAllowance : kEnglishWordAllowance), kBestMargin);
    weighted += margin * word.frames;
    frames += word.frames;
    worst = std::min(worst, margin);
  }
  double score = weighted / std::max(frames, 1) + kWorstWordWeight * worst -
                 kOutsidePenalty * utterance.speechOutside;
  return logistic(score / kScoreScale);
}

Recognition PhraseDecoder::judge(const DecodedUtterance& utterance, bool narrowband) const {
  Recognition result;
  if (auto phrase = grammar_.phraseOf(utterance.words)) {
    result.phrase = *phrase;
    result.confidence = confidenceOf(utterance, narrowband);
    result.accepted = result.confidence >= threshold_;
    if (auto runnerUp = grammar_.phraseOf(utterance.runnerUp)) result.runnerUp = *runnerUp;
  }
  return result;
}

Recognition PhraseDecoder::decide(const DecodedUtterance& utterance) {
  const bool narrowband = narrowbandEnglish(utterance);
  Recognition result = judge(utterance, narrowband);
  auto secondLook = [&](const DecodedUtterance& again, double atLeast) {
    auto heard = judge(again, narrowband || narrowbandEnglish(again));
    if (!heard.accepted || heard.confidence < atLeast) return;
    if (heard.phrase != result.phrase) heard.runnerUp = result.phrase;
    result = heard;
  };
  // A rejected phrase is heard a second time, once, by the look that suits its audio. An English
  // one through a narrow band with its cepstra widened (cepstral_map.h), judged with the losses
  // of a narrow band: English commands were accepted right through a telephone line 75.0 % of
  // the time, GSM 84.2 %, Opus 87.5 %; so 85.8, 90.0 and 91.7 %, short remarks 7.5 -> 7.5, 10.0
  // -> 11.7 and 7.5 -> 10.0 %. Other mapped looks are taken only when sure: judged as the first
  // look, a Chinese phrase's widened look let a sentence of chatter and 13 % of short remarks
  // through a GSM call (against none and 7.5 %), a clipped phrase's look 17 % of chatter. When
  // sure, Chinese through Opus 95.6 -> 97.6 %, GSM 98.0 -> 98.3 % (short remarks 9.2 -> 10.8,
  // 7.5 -> 8.3 %), clipped Chinese 78.1 -> 85.2 %, English 75.0 -> 77.5 %, no more chatter or
  // remarks. Otherwise a high voice's, warped.
  if (!result.accepted && secondLook_) {
    const auto& audio = utterance.audio;
    if (narrowband)
      secondLook(decoder_->decodeMapped(audio, kNarrowbandMap), 0);
    else if (soundsNarrowband(audio))
      secondLook(decoder_->decodeMapped(audio, kNarrowbandMap), kSureOfMappedLook);
    else if (soundsClipped(audio))
      secondLook(decoder_->decodeMapped(audio, kClippedMap), kSureOfMappedLook);
    else if (medianPitch(audio) >= kHighVoicePitch)
      secondLook(decoder_->decodeWarped(audio, kSecondLookWarp), 0);
  }
  if (templates_.empty()) return result;
  auto match = closestTemplate(templates_, analyzer_->analyze(utterance.audio));
  if (match && match->distance < kTemplateAccept &&
      match->nextDistance >= match->distance * kTemplateMargin && templatesCanOverrule(result, match->phrase)) {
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

// The templates are of the few phrases training asked for. They confirm the phrase the decoder
// heard, and take the place of one it was unsure of; one it accepted they overrule only when it
// has templates of its own that were measured against. Otherwise a phrase without any was put
// aside for a trained one it sounds like ("光标向下" for a trained "光标向上", "volume up" for
// "volume down").
bool PhraseDecoder::templatesCanOverrule(const Recognition& heard, const std::string& matched) const {
  return !heard.accepted || heard.phrase == matched ||
         std::any_of(templates_.begin(), templates_.end(), [&](const VoiceTemplate& t) { return t.phrase == heard.phrase; });
}

// Live audio comes as it is spoken: the speech ended as long ago as the silence heard since.
std::optional<Recognition> PhraseDecoder::feed(const int16_t* samples, std::size_t count) {
  auto utterance = decoder_->feed(samples, count);
  if (!utterance) return std::nullopt;
  auto result = decide(*utterance);
  result.speechEnded = std::chrono::steady_clock::now() -
                       std::chrono::microseconds(utterance->silenceAfter * 1000000 / kRecognizerRate);
  lastDecided_ = result.runnerUp.empty() ? std::move(*utterance) : DecodedUtterance{};
  return result;
}

std::optional<Recognition> PhraseDecoder::finish() {
  auto utterance = decoder_->finish();
  if (!utterance) return std::nullopt;
  return decide(*utterance);
}

void PhraseDecoder::reset() {
  decoder_->reset();
  lastDecided_ = {};
}

std::string PhraseDecoder::runnerUpOfLastDecision() {
  const auto heard = std::exchange(lastDecided_, {});
  if (heard.words.empty()) return {};
  return grammar_.phraseOf(decoder_->liveRunnerUp(heard)).value_or("");
}

// The microphone hears a pause before and after each phrase; a recording cut tight around it
// gets one of its own, else phrases come out misheard (measured: a confidence of 0.07 cut
// tight, 0.98 with half a second either side). The pause carries the recording's own
// background: a line's hiss that began abruptly at the edge of the recording was heard by the
// phone loop as a consonant outside the phrase, and the phrase was rejected.
Recognition PhraseDecoder::recognize(const std::vector<int16_t>& recording, bool withRunnerUp) {
  const auto pause = pauseOf(backgroundOf(recording), kRecognizerRate / 2);
  std::vector<int16_t> heard(pause);
  heard.insert(heard.end(), recording.begin(), recording.end());
  heard.insert(heard.end(), pause.rbegin(), pause.rend());
  return decide(decoder_->decodeWhole(heard, withRunnerUp));
}

} // namespace speech
