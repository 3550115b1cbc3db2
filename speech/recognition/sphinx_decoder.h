#pragma once
// PocketSphinx with the en-us model, listening for the phrases of a grammar, and a second
// decoder over a free loop of context-independent phones that hears the same audio. A phrase
// that was really said scores about as well under the grammar as under the free phone loop
// over the frames of its words; speech that is no phrase is forced onto the nearest phrase and
// scores far worse there, or leaves speech outside the phrase that the grammar files as
// silence.

#include "speech/recognition/cepstral_map.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct ps_decoder_s;
struct fe_s;

namespace speech {

class PronouncingDictionary;

struct DecoderSettings {
  std::filesystem::path modelFolder = "/usr/share/pocketsphinx/model/en-us";
  // Frequency warp of the front end (1 = none); speaker adaptation chooses it.
  double warp = 1.0;
  // Frames of 10 ms of silence after which an utterance is over: the floor of the latency.
  int endSilenceFrames = 18;
  // Further frames of silence to wait for the rest of a phrase while what was heard so far is
  // only the beginning of one ("five" of "five five"): people pause between words.
  int unfinishedPhraseFrames = 60;
  // Frames of quiet after which an utterance ends at once when what was heard is a whole phrase
  // that no phrase continues; the decoders are given the rest of endSilenceFrames as quiet.
  int finishedPhraseFrames = 10;
  // Whether every senone of the model is scored each frame, not only those the search holds.
  // The engine gives acoustic scores relative to the best senone it scored, so with only the
  // searched ones a word's fit depends on what else the grammar holds, and where no phrase
  // fits the speech the grammar's best looks good enough. Scoring all of them makes the fit a
  // plain comparison with the phone loop, at some CPU cost.
  bool scoreEverySenone = false;
};

// How one word of the phrase heard fits: grammar minus phone loop acoustic score per frame
// over its frames. Higher is better; about 0 when the word fits as well as any phones would.
struct WordFit {
  std::string word;          // as the dictionary has it, e.g. "py_da(2)" for a second reading
  std::string pronunciation; // its phones, e.g. "D AA"
  double fit = 0;
  int frames = 0;
};

struct DecodedUtterance {
  std::string words;   // what the grammar decoder heard, e.g. "py_da py_kai"; empty for nothing
  std::string runnerUp; // the best other word sequence, when asked for and there is one
  std::vector<WordFit> wordFits; // in the order they were said
  // Frames of speech (phones, not silence or noise) the phone loop hears outside the words.
  int speechOutside = 0;
  int frames = 0;
  std::size_t silenceAfter = 0; // samples heard after the speech ended, before the end was clear
  std::vector<int16_t> audio; // the utterance, 16 kHz mono, with a little silence around it
};

class SphinxDecoder {
public:
  // Why the model cannot be loaded: its files are missing; empty when they are there.
  static std::string missingModel(const DecoderSettings& settings);
  // Nullptr, with the reason in `error`, when the model is missing or does not load.
  static std::unique_ptr<SphinxDecoder> create(const DecoderSettings& settings,
                                               std::string* error);
  ~SphinxDecoder();
  SphinxDecoder(const SphinxDecoder&) = delete;
  SphinxDecoder& operator=(const SphinxDecoder&) = delete;

  const DecoderSettings& settings() const { return settings_; }

  // Whether the pronouncing dictionary holds the word (lower case) or a grammar had it.
  bool knowsWord(const std::string& word) const;
  // The phones the decoder listens for in a word of its grammars ("D AA"); empty for others.
  std::string pronunciation(const std::string& word) const;

  // Listens for these word sequences from now on; `words` (English or pinyin) are added to the
  // decoder's dictionary. Live audio heard since the last utterance ended is decoded again with the new
  // grammar, so a phrase spoken across the change is reported once. False when the grammar
  // cannot be set: nothing is heard then.
  bool setGrammar(const std::vector<std::vector<std::string>>& alternatives,
                  const std::vector<std::string>& words);
  bool hasGrammar() const { return hasGrammar_; }

  // Live audio: feed 16 kHz mono samples as they come. Returns an utterance whenever the
  // speaker has gone silent after speaking.
  std::optional<DecodedUtterance> feed(const int16_t* samples, std::size_t count);
  // The end of the audio: finishes an utterance in progress.
  std::optional<DecodedUtterance> finish();
  // Drops an utterance in progress and starts listening afresh.
  void reset();
  bool inSpeech() const { return inUtterance_; }

  // Decoding adapts its normalization to the audio heard; after this the next utterance is
  // normalized as the first one after creation, so that it decodes as if heard alone.
  void restartNormalization();
  // The cepstral mean the normalization has reached from live speech; empty until an utterance
  // has been heard since creation or the last restart.
  std::vector<float> normalization() const;
  // Starts the normalization (now and at every restart) from a mean reached before, by this
  // speaker and microphone, instead of the model's guess. A mean of the wrong length or with
  // an element that is not finite is ignored.
  void startNormalizationAt(const std::vector<float>& mean);

  // The best other word sequence for an utterance heard live, between utterances; the live
  // cepstral mean is kept.
  std::string liveRunnerUp(const DecodedUtterance& heard);
  // A whole recording as one utterance (silence around it is skipped).
  DecodedUtterance decodeWhole(const std::vector<int16_t>& samples, bool withRunnerUp);
  // The same, heard as by a decoder created at another frequency warp (without the memory of
  // another model); nothing is heard when that front end cannot be made.
  DecodedUtterance decodeWarped(const std::vector<int16_t>& samples, double warp);
  // The same for audio from a poor channel, its cepstra mapped (cepstral_map.h) before they are heard.
  DecodedUtterance decodeMapped(const std::vector<int16_t>& samples, const CepstralMap& map);
  // A recording's cepstra as the decoders' front end makes them at `warp`, before normalization,
  // one row of kFrontEndCepstra per frame; empty when that front end cannot be made.
  std::vector<std::vector<float>> cepstra(const std::vector<int16_t>& samples, double warp);

private:
  SphinxDecoder(const DecoderSettings& settings, std::shared_ptr<const PronouncingDictionary> english,
                ps_decoder_s* grammar, ps_decoder_s* phones);
  const std::vector<int16_t>& withNoiseFloor(const int16_t* samples, std::size_t count);
  void restartNoiseFloor();
  void process(const int16_t* samples, std::size_t count, bool wholeUtterance);
  void onBoth(const std::function<void(ps_decoder_s*)>& work);
  fe_s* frontEndAt(double warp);
  DecodedUtterance decodeCepstra(const std::vector<std::vector<float>>& cepstra, const std::vector<int16_t>& samples);
  void addWord(const std::string& word, const std::vector<std::string>& readings);
  bool buildGrammar(const std::vector<std::vector<std::string>>& alternatives,
                    const std::vector<std::string>& words);
  void startUtterances();
  DecodedUtterance endUtterances();
  std::string runnerUpOf(const std::vector<int16_t>& samples, const std::string& best);
  // The best word sequence but `best` of what `hear` gives the grammar decoder.
  std::string runnerUpOf(const std::string& best, const std::function<void()>& hear);
  bool heardWholePhrase() const;
  bool heardFinishedPhrase() const;
  void trackQuiet(const int16_t* samples, std::size_t count);
  std::optional<DecodedUtterance> finishEarly();
  void normalizeTowards(const std::vector<float>& mean);
  void learnNoiseLevel();

  DecoderSettings settings_;
  std::shared_ptr<const PronouncingDictionary> english_;
  ps_decoder_s* grammar_;
  ps_decoder_s* phones_;
  bool hasGrammar_ = false;
  bool inUtterance_ = false;
  int grammarSerial_ = 0;
  std::vector<std::vector<std::string>> alternatives_; // the word sequences of the grammar
  std::unordered_map<std::string, int> readings_; // of each word added, how many it has
  std::unordered_set<std::string> wholePhrases_; // the word sequences, blank-separated
  std::unordered_set<std::string> continued_; // the beginnings of longer word sequences
  std::vector<int16_t> recent_; // audio since the last utterance ended
  std::size_t speechStart_ = 0; // where in recent_ the current utterance began
  std::size_t pauseStart_ = 0;  // where in recent_ the speaker fell silent; 0 while speaking
  std::size_t quietRun_ = 0;    // samples of quiet at the end of recent_, by its loudness
  double noiseLevel_ = 0;       // dB, of the line between utterances
  std::mt19937 noiseSource_{1}; // fixed seed: the same audio always decodes the same
  double noiseState_ = 0;
  bool liveMeanAdapted_ = false;
  bool startsAdapted_ = false; // the starting means were reached by live speech before
  bool heardLiveSpeech_ = false;
  bool noiseLevelLearned_ = false;
  std::vector<float> startingMeans_[2]; // the cepstral means of grammar_ and phones_ at creation
  std::vector<int16_t> floored_;
  fe_s* frontEnd_ = nullptr; // of cepstra(), at frontEndWarp_
  double frontEndWarp_ = 0;
};

} // namespace speech
