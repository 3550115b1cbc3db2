/*
 * Turns each phrase into a graph of phones and compares phrases on those graphs. The reader splits
 * a phrase into words, phonesOf gives the phones of a word, and graphOf joins the words of one
 * reading in sequence and the readings as alternatives. Both check and closestPairs go through
 * tooAlike, so they share the graphs cached in graphs_.
 */
#include "speech/pronunciation/phrase_sound_check.h"

#include "speech/pronunciation/british_readings.h"
#include "speech/pronunciation/pinyin_phones.h"

#include <algorithm>
#include <limits>

namespace speech {

PhraseSoundCheck::PhraseSoundCheck(const std::filesystem::path& pinyinFile, const std::filesystem::path& englishFile)
    : pinyin_(PinyinDictionary::load(pinyinFile)), english_(PronouncingDictionary::shared(englishFile)) {
  if (!english_) return;
  // The lambda holds this, so the reader works only while the object stays where it was
  // constructed.
  reader_ = std::make_unique<PhraseReader>([this](const std::string& word) { return english_->knows(word); },
                                           pinyin_ ? &*pinyin_ : nullptr);
}

std::vector<std::string> PhraseSoundCheck::unsayableWords(const std::string& phrase) const {
  return reader_ ? reader_->unsayableWords(phrase) : std::vector<std::string>{};
}

// The phones the decoder gives the word: a pinyin syllable's mapping, or the dictionary's
// readings and their English-as-England-says-it forms.
std::vector<std::string> PhraseSoundCheck::phonesOf(const std::string& word) const {
  if (auto syllable = syllableOfPinyinWord(word); !syllable.empty()) return pinyinPhones(syllable);
  // english_ cannot be null here: graphOf gets this far only with a reader_, which is made only
  // once the dictionary has loaded.
  return withBritishReadings(english_->readings(word));
}

const PhoneGraph& PhraseSoundCheck::graphOf(const std::string& phrase) {
  // The empty graph is stored before it is filled, so a phrase that cannot be said is also worked
  // out only once.
  auto [it, added] = graphs_.try_emplace(phrase);
  if (!added || !reader_) return it->second;
  for (const auto& reading : reader_->readings(phrase)) {
    PhoneGraph way;
    for (const auto& word : reading) way.appendWord(phonesOf(word));
    it->second.addAlternative(way);
  }
  return it->second;
}

double PhraseSoundCheck::distance(const std::string& a, const std::string& b) {
  const PhoneGraph& ga = graphOf(a);
  // ga survives this second insertion, because an unordered_map keeps references to its elements
  // when it rehashes.
  const PhoneGraph& gb = graphOf(b);
  if (ga.empty() || gb.empty()) return std::numeric_limits<double>::infinity();
  return phoneDistance(ga, gb);
}

std::optional<double> PhraseSoundCheck::tooAlike(const std::string& a, const std::string& b, double within) {
  const double d = distance(a, b);
  const int longer = std::max(graphOf(a).shortestLength(), graphOf(b).shortestLength());
  // Both bounds must hold. At 6 phones the share allows 2.7, so a distance of 3 is told apart; at
  // 10 it allows 4.5 and the default 3.5 decides. An infinite distance fails either way.
  if (d <= within && d <= kTooCloseShare * longer) return d;
  return std::nullopt;
}

PhraseCheck PhraseSoundCheck::check(const std::string& phrase, const std::vector<std::string>& inUse, double within) {
  PhraseCheck result;
  result.unsayableWords = unsayableWords(phrase);
  if (!result.unsayableWords.empty()) return result;
  for (const auto& other : inUse)
    if (auto d = tooAlike(phrase, other, within)) result.soundsLike.push_back({other, *d});
  std::stable_sort(result.soundsLike.begin(), result.soundsLike.end(),
                   [](const SoundAlike& x, const SoundAlike& y) { return x.distance < y.distance; });
  return result;
}

std::vector<PhrasePair> PhraseSoundCheck::closestPairs(const std::vector<std::string>& phrases, double within) {
  std::vector<PhrasePair> pairs;
  for (std::size_t i = 0; i < phrases.size(); ++i)
    for (std::size_t j = i + 1; j < phrases.size(); ++j)
      if (auto d = tooAlike(phrases[i], phrases[j], within)) pairs.push_back({phrases[i], phrases[j], *d});
  std::stable_sort(pairs.begin(), pairs.end(), [](const PhrasePair& x, const PhrasePair& y) { return x.distance < y.distance; });
  return pairs;
}

} // namespace speech
