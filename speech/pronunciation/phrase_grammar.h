#pragma once
// The grammar the decoder listens with: every reading of every sayable phrase of the list as
// one alternative word sequence, and the way back from the words it hears to the phrase, byte
// for byte as the list has it.

#include "speech/pronunciation/phrase_reader.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace speech {

class PhraseGrammar {
public:
  PhraseGrammar() = default;
  PhraseGrammar(const std::vector<std::string>& phrases, const PhraseReader& reader);

  // The word sequences to listen for, each once; empty when no phrase can be said.
  const std::vector<std::vector<std::string>>& alternatives() const { return alternatives_; }
  // Every dictionary word the grammar uses, each once.
  const std::vector<std::string>& words() const { return words_; }
  // The phrases that cannot be said, in list order.
  const std::vector<std::string>& unpronounceable() const { return unpronounceable_; }

  // The phrase a decoded word sequence ("open the door") stands for. Phrases that read the
  // same ("Open" and "open!") go to the first of them in the list.
  std::optional<std::string> phraseOf(const std::string& words) const;

private:
  std::vector<std::vector<std::string>> alternatives_;
  std::vector<std::string> words_;
  std::vector<std::string> unpronounceable_;
  std::vector<std::string> phrases_;
  std::unordered_map<std::string, std::size_t> phraseOfReading_;
};

} // namespace speech
