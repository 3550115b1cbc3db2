#include "speech/recognition/sphinx_decoder.h"

#include "speech/pronunciation/british_readings.h"
#include "speech/pronunciation/phrase_reader.h"
#include "speech/pronunciation/pinyin_phones.h"
#include "speech/pronunciation/pronouncing_dictionary.h"

#include <pocketsphinx.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fe.h>
#include <sphinxbase/feat.h>
#include <sphinxbase/fsg_model.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string_view>
#include <thread>
#include <type_traits>

namespace speech {
namespace {

constexpr int kSampleRate = 16000;
constexpr std::size_t kLeadIn = kSampleRate / 2;        // kept before the detected start
constexpr std::size_t kMaxRecent = kSampleRate * 30;    // longest utterance kept as audio

// The noise added to all audio (see withNoiseFloor): its standard deviation, about -54 dBFS,
// and the pole of the low-pass filter that gives it the falling spectrum of a room's noise.
constexpr double kNoiseFloor = 64.0;
constexpr double kNoisePole = 0.9;
const double kFloorLevel = 20.0 * std::log10(kNoiseFloor); // dB, as the line's loudness is told

// How long the front end takes to learn the level of the noise floor (see learnNoiseLevel).
constexpr std::size_t kNoiseLearning = kSampleRate * 3 / 2;

// Samples in that many frames of 10 ms.
std::size_t frames(int count) { return static_cast<std::size_t>(std::max(count, 0)) * kSampleRate / 100; }

std::string fixed(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

// The settings both decoders share; the front ends must agree so that both see the
// same frames and the same start and end of speech. The warp is always given, 1 too: the
// engine keeps the last warp in a global that a front end made without one marks as "none",
// and one made later with the same warp as before then left it so, unwarped.
std::vector<std::string> commonArguments(const DecoderSettings& s) {
  return {"-hmm", (s.modelFolder / "en-us").string(), "-vad_postspeech", std::to_string(s.endSilenceFrames),
          "-warp_type", "inverse_linear", "-warp_params", fixed(s.warp),
          "-compallsen", s.scoreEverySenone ? "yes" : "no"};
}

cmd_ln_t* parsed(std::vector<std::string> args) {
  std::vector<char*> argv = {const_cast<char*>("orvanta")};
  for (auto& a : args) argv.push_back(a.data());
  return cmd_ln_parse_r(nullptr, ps_args(), static_cast<int32>(argv.size()), argv.data(), TRUE);
}

ps_decoder_t* makeDecoder(std::vector<std::string> args) {
  cmd_ln_t* config = parsed(std::move(args));
  if (!config) return nullptr;
  ps_decoder_t* decoder = ps_init(config);
  cmd_ln_free_r(config);
  return decoder;
}

// A front end as the decoders' own, with the model's feature parameters (which the decoder
// reads from the model folder itself), at another warp.
fe_t* makeFrontEnd(DecoderSettings settings, double warp) {
  settings.warp = warp;
  cmd_ln_t* config = parsed(commonArguments(settings));
  if (!config) return nullptr;
  const auto featureParameters = (settings.modelFolder / "en-us" / "feat.params").string();
  fe_t* frontEnd = cmd_ln_parse_file_r(config, ps_args(), featureParameters.c_str(), FALSE)
                       ? fe_init_auto_r(config) : nullptr;
  cmd_ln_free_r(config);
  return frontEnd;
}

// The cepstra of a whole recording, as the decoder's front end makes them for an utterance
// heard whole.
std::vector<std::vector<mfcc_t>> cepstraOf(fe_t* frontEnd, const std::vector<int16_t>& samples) {
  std::size_t left = samples.size();
  int32 count = 0;
  fe_process_frames(frontEnd, nullptr, &left, nullptr, &count, nullptr);
  std::vector<std::vector<mfcc_t>> cepstra(static_cast<std::size_t>(count) + 1,
                                           std::vector<mfcc_t>(static_cast<std::size_t>(fe_get_output_size(frontEnd))));
  std::vector<mfcc_t*> rows;
  for (auto& row : cepstra) rows.push_back(row.data());
  const int16* from = samples.data();
  fe_start_utt(frontEnd);
  fe_process_frames(frontEnd, &from, &left, rows.data(), &count, nullptr);
  int32 tail = 0;
  fe_end_utt(frontEnd, rows[static_cast<std::size_t>(count)], &tail);
  cepstra.resize(static_cast<std::size_t>(count + tail));
  return cepstra;
}

struct Segment {
  std::string word;
  bool speech; // a word or phone, not silence or noise
  int first, last; // frames
  double acoustic;
};

std::vector<Segment> segmentsOf(ps_decoder_t* decoder) {
  std::vector<Segment> segments;
  for (ps_seg_t* seg = ps_seg_iter(decoder); seg; seg = ps_seg_next(seg)) {
    int32 ascr = 0, lscr = 0, lback = 0;
    ps_seg_prob(seg, &ascr, &lscr, &lback);
    int first = 0, last = 0;
    ps_seg_frames(seg, &first, &last);
    // Silence and noise are "<sil>", "[NOISE]" in the grammar, "SIL", "+NSN+" in the phone loop.
    std::string_view word = ps_seg_word(seg);
    bool speech = !word.empty() && word != "SIL" && word[0] != '<' && word[0] != '[' && word[0] != '+';
    segments.push_back({std::string(word), speech, first, std::max(first, last), static_cast<double>(ascr)});
  }
  return segments;
}

constexpr int kEdgeFrames = 10;

int overlap(const Segment& s, int from, int to) {
  return std::max(0, std::min(s.last, to) - std::max(s.first, from) + 1);
}

// The phone loop's score over some frames; a phone across the edge counts in part.
double phoneScoreOver(const std::vector<Segment>& phones, int from, int to) {
  double score = 0;
  for (const auto& s : phones) score += s.acoustic * overlap(s, from, to) / (s.last - s.first + 1);
  return score;
}

// The fit of each word of the grammar's phrase and the phone loop's speech outside them.
void compare(const std::vector<Segment>& grammar, const std::vector<Segment>& phones,
             DecodedUtterance& result) {
  int first = -1, last = -1;
  for (const auto& s : grammar) {
    if (!s.speech) continue;
    if (first < 0) first = s.first;
    last = s.last;
    int frames = s.last - s.first + 1;
    result.wordFits.push_back({s.word, "", (s.acoustic - phoneScoreOver(phones, s.first, s.last)) / frames, frames});
  }
  if (first < 0) return;
  // Where a phrase begins and ends is uncertain by about a phone, more so in the first
  // utterance after a start, before the live cepstral mean has adapted.
  for (const auto& s : phones)
    if (s.speech) result.speechOutside += s.last - s.first + 1 - overlap(s, first - kEdgeFrames, last + kEdgeFrames);
}

static_assert(std::is_same_v<mfcc_t, float>);

// The cepstral mean that live decoding normalizes the features by.
std::vector<float> liveMean(ps_decoder_t* decoder) {
  cmn_t* mean = ps_get_feat(decoder)->cmn_struct;
  std::vector<float> value(static_cast<std::size_t>(mean->veclen));
  cmn_live_get(mean, value.data());
  return value;
}

void setLiveMean(ps_decoder_t* decoder, const std::vector<float>& value) {
  cmn_live_set(ps_get_feat(decoder)->cmn_struct, value.data());
}

// The mean of a recording's frames, pauses included, as the live normalization takes it.
std::vector<float> meanOf(const std::vector<std::vector<float>>& frames) {
  if (frames.empty()) return {};
  std::vector<double> sum(frames[0].size(), 0.0);
  for (const auto& frame : frames)
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += frame[i];
  std::vector<float> mean;
  for (double s : sum) mean.push_back(static_cast<float>(s / static_cast<double>(frames.size())));
  return mean;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

// The dictionary's name of a word's reading: "start" for the first, "start(2)" for the second.
std::string readingName(const std::string& word, int reading) {
  return reading == 1 ? word : word + "(" + std::to_string(reading) + ")";
}

// The grammar as a finite-state graph rather than parsed from JSGF text: each phrase is a chain
// of words from the start state to the final state, and silence may stand only before and after
// the phrase, never between its words (where it would swallow the weak syllables of a longer
// phrase). It also builds in a few milliseconds for 10,000 phrases. A word's other readings
// ("py_da(2)") are arcs beside it: the engine would add them itself, but by searching the whole
// graph once per reading, which took most of the time of a change of a 1,000-phrase grammar.
// The chain `left out` (blank-separated words) is not part of it.
fsg_model_t* phraseGraph(const std::string& name, logmath_t* logmath,
                         const std::vector<std::vector<std::string>>& alternatives, const std::string& leftOut,
                         const std::unordered_map<std::string, int>& readings) {
  int32 states = 2;
  for (const auto& chain : alternatives) states += static_cast<int32>(chain.size()) - 1;
  fsg_model_t* fsg = fsg_model_init(name.c_str(), logmath, 1.0f, states);
  fsg->start_state = 0;
  fsg->final_state = 1;
  int32 next = 2;
  for (const auto& chain : alternatives) {
    if (!leftOut.empty() && joined(chain) == leftOut) continue;
    int32 from = fsg->start_state;
    for (std::size_t i = 0; i < chain.size(); ++i) {
      int32 to = i + 1 == chain.size() ? fsg->final_state : next++;
      auto known = readings.find(chain[i]);
      const int count = known == readings.end() ? 1 : known->second;
      for (int reading = 1; reading <= count; ++reading)
        fsg_model_trans_add(fsg, from, to, 0, fsg_model_word_add(fsg, readingName(chain[i], reading).c_str()));
      from = to;
    }
  }
  constexpr float kSilenceProbability = 0.005f;
  fsg_model_add_silence(fsg, "<sil>", fsg->start_state, kSilenceProbability);
  fsg_model_add_silence(fsg, "<sil>", fsg->final_state, kSilenceProbability);
  return fsg;
}

} // namespace

std::string SphinxDecoder::missingModel(const DecoderSettings& settings) {
  for (const auto& needed : {settings.modelFolder / "en-us" / "mdef", settings.modelFolder / "cmudict-en-us.dict"})
    if (!std::filesystem::is_regular_file(needed)) return "the English acoustic model is missing: " + needed.string();
  return {};
}

std::unique_ptr<SphinxDecoder> SphinxDecoder::create(const DecoderSettings& settings,
                                                     std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return nullptr;
  };
  if (auto missing = missingModel(settings); !missing.empty()) return fail(missing);
  auto english = PronouncingDictionary::shared(settings.modelFolder / "cmudict-en-us.dict");
  if (!english) return fail("the English pronouncing dictionary does not load");

  err_set_logfp(nullptr); // the engine's own chatter would flood the terminal
  auto grammarArgs = commonArguments(settings);
  // Wide beams: with the default ones about one Chinese phrase in ten, said in approximate
  // English phones, fell out of the search (88 % decoded right against 97 %). The phone loop
  // is only a reference and keeps the default beams.
  grammarArgs.insert(grammarArgs.end(),
                     {"-beam", "1e-80", "-pbeam", "1e-80",
                      "-wbeam", "1e-60", "-fsgusefiller", "no", "-fsgusealtpron", "no"});
  ps_decoder_t* grammar = makeDecoder(grammarArgs);
  if (!grammar) return fail("the English acoustic model does not load");
  auto phoneArgs = commonArguments(settings);
  phoneArgs.insert(phoneArgs.end(), {"-allphone_ci", "yes"});
  ps_decoder_t* phones = makeDecoder(phoneArgs);
  if (!phones || ps_set_allphone(phones, "phones", nullptr) < 0 ||
      ps_set_search(phones, "phones") < 0) {
    if (phones) ps_free(phones);
    ps_free(grammar);
    return fail("the phone loop of the English model does not load");
  }
  return std::unique_ptr<SphinxDecoder>(new SphinxDecoder(settings, std::move(english), grammar, phones));
}

SphinxDecoder::SphinxDecoder(const DecoderSettings& settings, std::shared_ptr<const PronouncingDictionary> english,
                             ps_decoder_t* grammar, ps_decoder_t* phones)
    : settings_(settings), english_(std::move(english)), grammar_(grammar), phones_(phones),
      startingMeans_{liveMean(grammar), liveMean(phones)} {}

SphinxDecoder::~SphinxDecoder() {
  if (frontEnd_) fe_free(frontEnd_);
  ps_free(phones_);
  ps_free(grammar_);
}

std::string SphinxDecoder::pronunciation(const std::string& word) const {
  char* phones = ps_lookup_word(grammar_, word.c_str());
  std::string result = phones ? phones : "";
  ckd_free(phones);
  return result;
}

bool SphinxDecoder::knowsWord(const std::string& word) const {
  return english_->knows(word) || !pronunciation(word).empty();
}

// The decoder's own dictionary holds only the words of the grammars it was given: the whole
// pronouncing dictionary in it would cost some 20 MB. A second reading is named "start(2)".
void SphinxDecoder::addWord(const std::string& word, const std::vector<std::string>& readings) {
  if (!pronunciation(word).empty()) return;
  readings_[word] = static_cast<int>(readings.size());
  for (std::size_t i = 0; i < readings.size(); ++i) {
    const std::string name = readingName(word, static_cast<int>(i) + 1);
    ps_add_word(grammar_, name.c_str(), readings[i].c_str(), FALSE);
  }
}

bool SphinxDecoder::setGrammar(const std::vector<std::vector<std::string>>& alternatives,
                               const std::vector<std::string>& words) {
  // The search cannot change inside an utterance: the decoders end it, and hear it again.
  const bool heardSome = !recent_.empty() || inUtterance_;
  if (heardSome) {
    ps_end_utt(grammar_);
    ps_end_utt(phones_);
  }
  const bool set = buildGrammar(alternatives, words);
  if (heardSome && hasGrammar_) {
    startUtterances();
    process(recent_.data(), recent_.size(), false);
  } else {
    inUtterance_ = false;
    pauseStart_ = 0;
    recent_.clear();
  }
  return set;
}

bool SphinxDecoder::buildGrammar(const std::vector<std::vector<std::string>>& alternatives,
                                 const std::vector<std::string>& words) {
  for (const auto& word : words) {
    auto syllable = syllableOfPinyinWord(word);
    addWord(word, syllable.empty() ? withBritishReadings(english_->readings(word)) : pinyinPhones(syllable));
  }
  hasGrammar_ = false;
  wholePhrases_.clear();
  continued_.clear();
  alternatives_ = alternatives;
  if (alternatives.empty()) return true;

  for (const auto& chain : alternatives) {
    wholePhrases_.insert(joined(chain));
    for (std::size_t length = 1; length < chain.size(); ++length)
      continued_.insert(joined({chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(length)}));
  }
  std::string name = "phrases" + std::to_string(++grammarSerial_);
  fsg_model_t* fsg = phraseGraph(name, ps_get_logmath(grammar_), alternatives, {}, readings_);
  bool set = ps_set_fsg(grammar_, name.c_str(), fsg) >= 0 && ps_set_search(grammar_, name.c_str()) >= 0;
  fsg_model_free(fsg); // the search keeps its own reference
  if (!set) return false;
  if (grammarSerial_ > 1)
    ps_unset_search(grammar_, ("phrases" + std::to_string(grammarSerial_ - 1)).c_str());
  hasGrammar_ = true;
  return true;
}

void SphinxDecoder::startUtterances() {
  ps_start_utt(grammar_);
  ps_start_utt(phones_);
}

DecodedUtterance SphinxDecoder::endUtterances() {
  ps_end_utt(grammar_);
  ps_end_utt(phones_);
  DecodedUtterance result;
  const char* hyp = hasGrammar_ ? ps_get_hyp(grammar_, nullptr) : nullptr;
  result.frames = ps_get_n_frames(grammar_);
  if (hyp && *hyp && result.frames > 0) {
    result.words = hyp;
    compare(segmentsOf(grammar_), segmentsOf(phones_), result);
    for (auto& word : result.wordFits) word.pronunciation = pronunciation(word.word);
  }
  return result;
}

// The recording decoded again against every word sequence but the best one. (The engine's
// n-best list needs a word lattice, and building that took minutes for a list of 1,000 phrases
// where a second search takes as long as the first.)
std::string SphinxDecoder::runnerUpOf(const std::string& best, const std::function<void()>& hear) {
  auto isBest = [&](const std::vector<std::string>& chain) { return joined(chain) == best; };
  if (std::all_of(alternatives_.begin(), alternatives_.end(), isBest)) return {};
  const std::string main = "phrases" + std::to_string(grammarSerial_);
  fsg_model_t* fsg = phraseGraph("runner-up", ps_get_logmath(grammar_), alternatives_, best, readings_);
  bool set = ps_set_fsg(grammar_, "runner-up", fsg) >= 0 && ps_set_search(grammar_, "runner-up") >= 0;
  fsg_model_free(fsg);
  std::string runnerUp;
  if (set) {
    ps_start_utt(grammar_);
    hear();
    ps_end_utt(grammar_);
    const char* hyp = ps_get_hyp(grammar_, nullptr);
    if (hyp) runnerUp = hyp;
  }
  ps_set_search(grammar_, main.c_str());
  ps_unset_search(grammar_, "runner-up");
  return runnerUp;
}

std::string SphinxDecoder::runnerUpOf(const std::vector<int16_t>& samples, const std::string& best) {
  return runnerUpOf(best, [&] {
    restartNoiseFloor();
    const auto& audio = withNoiseFloor(samples.data(), samples.size());
    ps_process_raw(grammar_, audio.data(), audio.size(), FALSE, TRUE);
  });
}

// Heard through a front end of its own: the grammar decoder's, which the phone loop's mirrors,
// goes on with live audio as if it had not been used; so does the live cepstral mean.
std::string SphinxDecoder::liveRunnerUp(const DecodedUtterance& heard) {
  auto rows = cepstra(heard.audio, settings_.warp);
  if (rows.empty()) return {};
  reset();
  const auto kept = liveMean(grammar_);
  auto runnerUp = runnerUpOf(heard.words, [&] {
    std::vector<mfcc_t*> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    ps_process_cep(grammar_, pointers.data(), static_cast<int>(pointers.size()), FALSE, TRUE);
  });
  setLiveMean(grammar_, kept);
  return runnerUp;
}

// A recording heard whole gets the same noise every time, whatever was heard before.
void SphinxDecoder::restartNoiseFloor() {
  noiseSource_.seed(1);
  noiseState_ = 0;
}

// Exact digital silence (pauses in synthetic speech, an idle monitor source) and the near
// silence of a quiet line give the front end spectra that the model never saw in training,
// where every pause had a room's noise: espeak-spoken Chinese phrases were decoded 75 % right,
// and with 15 dB of white noise 96 %. PocketSphinx's own dither (half a bit) is far too weak;
// a floor at about -54 dBFS, below any microphone's own noise, brings 98 %. White noise would
// do as well for whole recordings, but until the live cepstral mean has adapted (the first
// utterance after a start) the phone loop hears its flat spectrum as an "f".
const std::vector<int16_t>& SphinxDecoder::withNoiseFloor(const int16_t* samples,
                                                          std::size_t count) {
  std::normal_distribution<double> noise(0.0, kNoiseFloor * std::sqrt(1 - kNoisePole * kNoisePole));
  floored_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    noiseState_ = kNoisePole * noiseState_ + noise(noiseSource_);
    floored_[i] = static_cast<int16_t>(std::clamp(samples[i] + noiseState_, -32768.0, 32767.0));
  }
  return floored_;
}

// Both decoders hear the same samples, so that their frames line up.
void SphinxDecoder::process(const int16_t* samples, std::size_t count, bool wholeUtterance) {
  const auto& audio = withNoiseFloor(samples, count);
  auto hear = [&](ps_decoder_t* decoder) { ps_process_raw(decoder, audio.data(), audio.size(), FALSE, wholeUtterance); };
  if (wholeUtterance) return onBoth(hear);
  hear(grammar_); // a piece of live audio takes a few ms, less than is worth a thread
  hear(phones_);
}

// The two decoders share nothing, so they can hear the same audio at once, the phone loop on a
// thread of its own: a whole phrase heard again takes each of them about 30 ms.
void SphinxDecoder::onBoth(const std::function<void(ps_decoder_t*)>& work) {
  std::thread phoneLoop([&] { work(phones_); });
  work(grammar_);
  phoneLoop.join();
}

std::optional<DecodedUtterance> SphinxDecoder::feed(const int16_t* samples, std::size_t count) {
  if (!hasGrammar_) return std::nullopt;
  if (recent_.empty() && !inUtterance_) {
    if (!noiseLevelLearned_) learnNoiseLevel();
    startUtterances();
  }
  recent_.insert(recent_.end(), samples, samples + count);
  process(samples, count, false);
  trackQuiet(samples, count);
  bool speaking = ps_get_in_speech(grammar_);
  if (speaking && !inUtterance_) {
    inUtterance_ = true;
    speechStart_ = recent_.size() > count + kLeadIn ? recent_.size() - count - kLeadIn : 0;
  }
  if (speaking) pauseStart_ = 0;
  if (speaking && inUtterance_ && quietRun_ >= frames(settings_.finishedPhraseFrames) && heardFinishedPhrase())
    return finishEarly();
  if (!speaking && inUtterance_) {
    if (!pauseStart_) pauseStart_ = recent_.size();
    if (heardWholePhrase() || recent_.size() - pauseStart_ >= frames(settings_.unfinishedPhraseFrames)) return finish();
  }
  if (!inUtterance_ && recent_.size() > kLeadIn * 2) // only the lead-in is worth keeping
    recent_.erase(recent_.begin(), recent_.end() - kLeadIn);
  if (inUtterance_ && recent_.size() - speechStart_ > kMaxRecent) return finish();
  return std::nullopt;
}

// The front end tells speech from silence by the level of the line's noise, which it learns as
// it goes, starting from none: the first second of audio after a start, the noise floor alone,
// counted as speech and came out as an utterance of nothing, taking the place of the first
// utterance in the cepstral mean's adaptation. The decoders hear the noise floor alone once
// before the first audio; the cepstral mean is left as it was.
void SphinxDecoder::learnNoiseLevel() {
  noiseLevelLearned_ = true;
  const std::vector<int16_t> quiet(kNoiseLearning, 0);
  for (ps_decoder_t* decoder : {grammar_, phones_}) {
    auto kept = liveMean(decoder);
    ps_start_utt(decoder);
    ps_process_raw(decoder, withNoiseFloor(quiet.data(), quiet.size()).data(), quiet.size(), FALSE, FALSE);
    ps_end_utt(decoder);
    setLiveMean(decoder, kept);
  }
}

// The first phrase heard after a start without a kept mean is normalized three quarters by its
// own mean, a quarter by the mean the decoders had. Its own alone depends on which sounds the
// phrase has: through a quiet microphone, where the model's guess is close, 83.2 % of first
// phrases were heard right in Chinese against 84.8 % with the guess alone and 84.4 % blended.
// Loud, where the guess is far off, the blend took 94.8 % against 87.6 % (later phrases 93.6 %),
// English 92.5 % against 81.2 % (later 92.5 %).
void SphinxDecoder::normalizeTowards(const std::vector<float>& mean) {
  constexpr double kOwnShare = 0.75;
  for (ps_decoder_t* decoder : {grammar_, phones_}) {
    auto current = liveMean(decoder);
    if (mean.size() != current.size()) return;
    for (std::size_t i = 0; i < current.size(); ++i) current[i] += static_cast<float>(kOwnShare * (mean[i] - current[i]));
    setLiveMean(decoder, current);
  }
}

void SphinxDecoder::restartNormalization() {
  reset();
  setLiveMean(grammar_, startingMeans_[0]);
  setLiveMean(phones_, startingMeans_[1]);
  ps_start_stream(grammar_); // forgets the noise level
  ps_start_stream(phones_);
  liveMeanAdapted_ = startsAdapted_;
  heardLiveSpeech_ = false;
  noiseLevelLearned_ = false;
}

std::vector<float> SphinxDecoder::normalization() const {
  return heardLiveSpeech_ ? liveMean(grammar_) : std::vector<float>{};
}

void SphinxDecoder::startNormalizationAt(const std::vector<float>& mean) {
  auto finite = [](float v) { return std::isfinite(v); };
  if (mean.size() != startingMeans_[0].size() || !std::all_of(mean.begin(), mean.end(), finite)) return;
  startingMeans_[0] = startingMeans_[1] = mean;
  startsAdapted_ = true;
  restartNormalization();
}

bool SphinxDecoder::heardWholePhrase() const {
  const char* hyp = ps_get_hyp(grammar_, nullptr);
  return hyp && wholePhrases_.count(hyp);
}

bool SphinxDecoder::heardFinishedPhrase() const {
  return heardWholePhrase() && !continued_.count(ps_get_hyp(grammar_, nullptr));
}

// The line is quiet while its loudness stays within kQuietOverNoise of the noise between
// utterances. The noise level falls at once to a quieter piece and rises by at most kNoiseRise
// a piece, so that the onset of speech before the front end calls it speech barely moves it.
void SphinxDecoder::trackQuiet(const int16_t* samples, std::size_t count) {
  if (count == 0) return;
  constexpr double kQuietOverNoise = 10.0; // dB
  constexpr double kNoiseRise = 0.1;       // dB
  double energy = 0;
  for (std::size_t i = 0; i < count; ++i) energy += double(samples[i]) * samples[i];
  const double level = 10.0 * std::log10(energy / static_cast<double>(count) + 1.0);
  if (!inUtterance_) noiseLevel_ = std::max(kFloorLevel, std::min(level, noiseLevel_ + kNoiseRise));
  quietRun_ = level < noiseLevel_ + kQuietOverNoise ? quietRun_ + count : 0;
}

// The front end's own end of speech comes endSilenceFrames after the speaker fell silent, a
// wait that keeps a phrase said with a pause in it whole. Where the words heard already make a
// phrase nothing continues and the line has been quiet for finishedPhraseFrames, the utterance
// ends now: the decoders hear the rest of their wait as quiet, so that they judge the phrase as
// they would after the whole wait.
std::optional<DecodedUtterance> SphinxDecoder::finishEarly() {
  const std::size_t heardQuiet = quietRun_;
  const std::vector<int16_t> quiet(frames(1), 0);
  for (int frame = 0; frame < settings_.endSilenceFrames && ps_get_in_speech(grammar_); ++frame)
    process(quiet.data(), quiet.size(), false);
  auto result = finish();
  if (result) result->silenceAfter = heardQuiet;
  return result;
}

std::optional<DecodedUtterance> SphinxDecoder::finish() {
  if (!inUtterance_) return std::nullopt;
  auto result = endUtterances();
  // The front end tells that speech has stopped endSilenceFrames after it did.
  const std::size_t silenceAfter = pauseStart_ ? recent_.size() - pauseStart_ + frames(settings_.endSilenceFrames) : 0;
  std::vector<int16_t> audio(recent_.begin() + static_cast<std::ptrdiff_t>(speechStart_), recent_.end());
  inUtterance_ = false;
  pauseStart_ = 0;
  quietRun_ = 0;
  recent_.clear();
  heardLiveSpeech_ = true;
  // Live decoding normalizes the features by the cepstral mean of the utterances before; the
  // first one has only the model's guess, and the phone loop hears its quiet edges as
  // consonants ("seven of clubs" left 17 frames of speech outside, 0 once adapted). That one
  // is decoded again as a whole, normalized mostly by its own mean.
  if (!liveMeanAdapted_) {
    liveMeanAdapted_ = true;
    normalizeTowards(meanOf(cepstra(audio, settings_.warp)));
    startUtterances();
    process(audio.data(), audio.size(), true);
    result = endUtterances();
  }
  result.audio = std::move(audio);
  result.silenceAfter = silenceAfter;
  return result;
}

void SphinxDecoder::reset() {
  if (!recent_.empty() || inUtterance_) {
    ps_end_utt(grammar_);
    ps_end_utt(phones_);
  }
  inUtterance_ = false;
  pauseStart_ = 0;
  quietRun_ = 0;
  recent_.clear();
}

DecodedUtterance SphinxDecoder::decodeWhole(const std::vector<int16_t>& samples,
                                            bool withRunnerUp) {
  reset();
  restartNoiseFloor();
  startUtterances();
  process(samples.data(), samples.size(), true);
  auto result = endUtterances();
  if (withRunnerUp && !result.words.empty()) result.runnerUp = runnerUpOf(samples, result.words);
  result.audio = samples;
  return result;
}

// A front end as the decoders' own at `warp`, made at the first call and again when the warp
// changes; nullptr when it cannot be made.
fe_t* SphinxDecoder::frontEndAt(double warp) {
  if (frontEnd_ && frontEndWarp_ != warp) {
    fe_free(frontEnd_);
    frontEnd_ = nullptr;
  }
  if (!frontEnd_) {
    frontEnd_ = makeFrontEnd(settings_, warp);
    if (!frontEnd_) return nullptr;
    // Its noise level is learned as it goes, as the decoders' front ends learned theirs.
    const std::vector<int16_t> quiet(kNoiseLearning, 0);
    cepstraOf(frontEnd_, withNoiseFloor(quiet.data(), quiet.size()));
  }
  frontEndWarp_ = warp;
  return frontEnd_;
}

std::vector<std::vector<float>> SphinxDecoder::cepstra(const std::vector<int16_t>& samples, double warp) {
  fe_t* frontEnd = frontEndAt(warp);
  if (!frontEnd) return {};
  restartNoiseFloor();
  return cepstraOf(frontEnd, withNoiseFloor(samples.data(), samples.size()));
}

DecodedUtterance SphinxDecoder::decodeWarped(const std::vector<int16_t>& samples, double warp) {
  return decodeCepstra(cepstra(samples, warp), samples);
}

DecodedUtterance SphinxDecoder::decodeMapped(const std::vector<int16_t>& samples, const CepstralMap& map) {
  return decodeCepstra(mapped(cepstra(samples, settings_.warp), map), samples);
}

// Both decoders hear the cepstra; the live cepstral mean, which only live speech should move,
// is kept.
DecodedUtterance SphinxDecoder::decodeCepstra(const std::vector<std::vector<float>>& cepstra,
                                              const std::vector<int16_t>& samples) {
  if (cepstra.empty()) return {};
  reset();
  const std::vector<float> kept[] = {liveMean(grammar_), liveMean(phones_)};
  startUtterances();
  // A decoder normalizes the cepstra it is given where they lie: each hears a copy of its own.
  onBoth([&](ps_decoder_t* decoder) {
    auto own = cepstra;
    std::vector<mfcc_t*> rows;
    for (auto& row : own) rows.push_back(row.data());
    ps_process_cep(decoder, rows.data(), static_cast<int>(rows.size()), FALSE, TRUE);
  });
  auto result = endUtterances();
  setLiveMean(grammar_, kept[0]);
  setLiveMean(phones_, kept[1]);
  result.audio = samples;
  return result;
}

} // namespace speech
