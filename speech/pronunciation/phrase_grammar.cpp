/*
 * Turns each phrase into its readings and indexes them by their words joined with single blanks,
 * the form in which phraseOf looks them up. Phrases are kept by position in a copied list.
 */
#include "speech/pronunciation/phrase_grammar.h"

#include <unordered_set>

namespace speech {

PhraseGrammar::PhraseGrammar(const std::vector<std::string>& phrases, const PhraseReader& reader)
    : phrases_(phrases) {
  std::unordered_set<std::string> seenWords;
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    auto readings = reader.readings(phrases[i]);
    if (readings.empty()) unpronounceable_.push_back(phrases[i]);
    for (const auto& reading : readings) {
      std::string text;
      for (const auto& word : reading) {
        if (!text.empty()) text += ' ';
        text += word;
        if (seenWords.insert(word).second) words_.push_back(word);
      }
      // A reading already taken by an earlier phrase is neither listed again nor given to the
      // later one.
      if (phraseOfReading_.try_emplace(text, i).second) alternatives_.push_back(reading);
    }
  }
}

std::optional<std::string> PhraseGrammar::phraseOf(const std::string& words) const {
  auto it = phraseOfReading_.find(words);
  if (it == phraseOfReading_.end()) return std::nullopt;
  return phrases_[it->second];
}

} // namespace speech
