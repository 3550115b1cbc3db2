#pragma once
// How alike phrases sound to the recognizer: each phrase read as the grammar reads it, every
// reading of every word in the phones the decoder listens for (the pronouncing dictionary and
// its English-as-England-says-it readings, pinyin mapped to English phones), and two phrases
// compared by the phone distance of their closest readings.

#include "speech/phrase_checker.h"
#include "speech/pronunciation/phone_distance.h"
#include "speech/pronunciation/phrase_reader.h"
#include "speech/pronunciation/pinyin_dictionary.h"
#include "speech/pronunciation/pronouncing_dictionary.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace speech {

// Phrases this close or closer are flagged as too alike, unless the phones that tell them apart
// are more than kTooCloseShare of the longer phrase. The decoder compares whole utterances, so
// what keeps two phrases apart is the number of phones in which they differ, not the share of
// the phrase those phones make: a long phrase one syllable away from another is misheard as
// easily as a short one. Two short phrases with nothing in common are told apart. Tuned on the
// phrases that espeak-ng renderings of the shipped library and the English command set are
// heard as (bench/speech/confusion_bench.cpp).
inline constexpr double kTooCloseDistance = 3.5;
inline constexpr double kTooCloseShare = 0.45;

struct PhrasePair {
  std::string first;
  std::string second;
  double distance = 0;
};

class PhraseSoundCheck {
public:
  // Without the pinyin dictionary no phrase with hanzi can be said; without the pronouncing
  // dictionary the check is not ready and finds nothing.
  explicit PhraseSoundCheck(const std::filesystem::path& pinyinFile = PinyinDictionary::kDefaultPath,
                            const std::filesystem::path& englishFile = PronouncingDictionary::kDefaultPath);

  bool ready() const { return english_ != nullptr; }

  std::vector<std::string> unsayableWords(const std::string& phrase) const;
  // The phones that tell them apart (phoneDistance); infinite when either cannot be said.
  double distance(const std::string& a, const std::string& b);
  // Their distance when the two are too alike with the bound `within`; nothing when they are
  // told apart.
  std::optional<double> tooAlike(const std::string& a, const std::string& b, double within = kTooCloseDistance);
  PhraseCheck check(const std::string& phrase, const std::vector<std::string>& inUse, double within = kTooCloseDistance);
  // Every pair of the list within that distance, the closest first.
  std::vector<PhrasePair> closestPairs(const std::vector<std::string>& phrases, double within = kTooCloseDistance);

private:
  const PhoneGraph& graphOf(const std::string& phrase);
  std::vector<std::string> phonesOf(const std::string& word) const;

  std::optional<PinyinDictionary> pinyin_;
  std::shared_ptr<const PronouncingDictionary> english_;
  std::unique_ptr<PhraseReader> reader_;
  std::unordered_map<std::string, PhoneGraph> graphs_;
};

} // namespace speech
