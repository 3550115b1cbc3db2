#pragma once
// How a phrase of the list is said, as sequences of words of the recognizer's dictionary.
// English words are looked up as they are (case and punctuation do not matter); unknown short
// words are spelled letter by letter ("QQ"); hanzi become pinyin syllables, each a word of
// its own (see pinyinWord); digits are read as numbers in the phrase's language.

#include "speech/pronunciation/pinyin_dictionary.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace speech {

// The dictionary word that stands for one pinyin syllable; it is pronounced by pinyinPhones.
std::string pinyinWord(std::string_view syllable);
// The syllable of such a word; empty for any other word.
std::string_view syllableOfPinyinWord(std::string_view word);

class PhraseReader {
public:
  // knowsWord tells whether the recognizer's dictionary holds a lower-case English word.
  // Without a pinyin dictionary, phrases with hanzi cannot be said.
  PhraseReader(std::function<bool(const std::string&)> knowsWord,
               const PinyinDictionary* pinyin);

  // Every way the phrase may be said (a digit run in a Chinese phrase may also be read in
  // English), each a list of words. Empty when the phrase cannot be said: nothing but blanks
  // and punctuation, an unknown English word, or a hanzi without a reading.
  std::vector<std::vector<std::string>> readings(std::string_view phrase) const;
  // What stands in the way of saying the phrase: its unknown English words too long to spell
  // and its hanzi without a reading, in phrase order. Empty for a phrase that can be said, and
  // for one with nothing to say at all.
  std::vector<std::string> unsayableWords(std::string_view phrase) const;

private:
  // The readings; with `unsayable`, also what cannot be said, collected rather than giving up.
  std::vector<std::vector<std::string>> read(std::string_view phrase, std::vector<std::string>* unsayable) const;

  std::function<bool(const std::string&)> knowsWord_;
  const PinyinDictionary* pinyin_;
};

} // namespace speech
