#pragma once
// Audio in, phrases out: the decoder listening with the grammar of the phrase list, the
// rejection of what scores too low, and the speaker's voice templates as a second opinion.
// Not thread-safe: one thread feeds it at a time.

#include "speech/pronunciation/phrase_grammar.h"
#include "speech/pronunciation/pinyin_dictionary.h"
#include "speech/recognition/speaker_profile.h"
#include "speech/recognition/sphinx_decoder.h"
#include "speech/recognizer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace speech {

// Confidence below which a phrase is rejected, tuned on spoken command sets and non-command
// speech (see bench/speech).
constexpr double kDefaultRejectionThreshold = 0.5;

struct RecognizerSettings {
  DecoderSettings decoder;
  std::filesystem::path pinyinDictionary = PinyinDictionary::kDefaultPath;
  // Where the speaker profile is kept; empty for none.
  std::filesystem::path profileFolder;
  double rejectionThreshold = kDefaultRejectionThreshold;
};

class PhraseDecoder {
public:
  // Why create would fail for want of files: the acoustic model or (for Chinese) the pinyin
  // dictionary is missing. Empty when they are there; nothing is loaded.
  static std::string missingEngine(const RecognizerSettings& settings, int language);
  // Language 1 English, 0 Chinese. Nullptr, with the reason in `error`, when the acoustic
  // model or (for Chinese) the pinyin dictionary is missing.
  static std::unique_ptr<PhraseDecoder> create(const RecognizerSettings& settings, int language,
                                               std::string* error);

  void setPhrases(const std::vector<std::string>& phrases);
  const std::vector<std::string>& unpronounceable() const { return grammar_.unpronounceable(); }
  void setRejectionThreshold(double threshold) { threshold_ = threshold; }
  // Voice templates to consult; those of phrases not in the list are ignored.
  void setVoiceTemplates(std::vector<VoiceTemplate> templates);

  // Live audio (16 kHz mono): a decision whenever an utterance ends.
  std::optional<Recognition> feed(const int16_t* samples, std::size_t count);
  std::optional<Recognition> finish();
  void reset();
  // The runner-up of the utterance feed() decided last, when the decision came without one:
  // the utterance searched again without the phrase heard, which takes as long as hearing it,
  // so it is asked for once the decision is acted on. Empty when there is none; once.
  std::string runnerUpOfLastDecision();

  // A whole recording as one utterance, heard with a pause before and after it.
  Recognition recognize(const std::vector<int16_t>& recording, bool withRunnerUp);

  SphinxDecoder& decoder() { return *decoder_; }
  // Why the speaker profile was left out: it is damaged. Empty when it loaded or there is none.
  const std::string& profileProblem() const { return profileProblem_; }

private:
  PhraseDecoder(std::unique_ptr<SphinxDecoder> decoder,
                std::optional<PinyinDictionary> pinyin, double threshold);
  Recognition decide(const DecodedUtterance& utterance);
  // The phrase heard, its confidence and whether it is taken.
  static bool narrowbandEnglish(const DecodedUtterance& utterance);
  Recognition judge(const DecodedUtterance& utterance, bool narrowband) const;
  double confidenceOf(const DecodedUtterance& utterance, bool narrowband) const;
  bool templatesCanOverrule(const Recognition& heard, const std::string& matched) const;

  std::unique_ptr<SphinxDecoder> decoder_;
  std::optional<PinyinDictionary> pinyin_;
  PhraseGrammar grammar_;
  std::vector<std::string> phrases_;
  std::vector<VoiceTemplate> allTemplates_;
  std::string profileProblem_;
  std::vector<VoiceTemplate> templates_; // of phrases in the list
  std::unique_ptr<CepstralAnalyzer> analyzer_;
  double threshold_;
  bool secondLook_ = false;
  DecodedUtterance lastDecided_; // without a runner-up yet; its words are empty when there is none to find
};

} // namespace speech
