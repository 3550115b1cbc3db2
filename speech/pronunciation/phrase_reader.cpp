/*
 * Splits a phrase into runs of hanzi, letters and digits and turns each run into dictionary words,
 * combining the ways to say each into whole readings. Both public queries share one pass:
 * readings() gives up at the first word that cannot be said, while unsayableWords() goes on to
 * collect them all. Separators add no words but do end a run, so "12 34" is read as two numbers.
 */
#include "speech/pronunciation/phrase_reader.h"

#include "speech/pronunciation/spoken_numbers.h"
#include "speech/pronunciation/utf8_text.h"

#include <cctype>
#include <utility>

namespace speech {
namespace {

// Keeps syllables apart from English words of the same spelling: the syllable "men" becomes
// "py_men". A word read from letters cannot contain the underscore.
constexpr std::string_view kPinyinPrefix = "py_";
constexpr std::size_t kMaxReadings = 4;
constexpr std::size_t kMaxSpelledLength = 5;

enum class Kind { Hanzi, Letter, Digit, Separator };

struct Run {
  Kind kind;
  std::string text;
};

// Full-width ASCII (ＱＱ, １２) and the ideographic space read like their ASCII forms.
char32_t narrow(char32_t c) {
  // For example, U+FF11 less 0xFEE0 is 0x31, the digit 1.
  if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFEE0;
  if (c == 0x3000) return ' ';
  return c;
}

Kind kindOf(char32_t c) {
  if (isHanzi(c)) return Kind::Hanzi;
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'') return Kind::Letter;
  if (c >= '0' && c <= '9') return Kind::Digit;
  return Kind::Separator;
}

std::vector<Run> runsOf(std::string_view phrase) {
  std::vector<Run> runs;
  for (const auto& character : utf8Characters(phrase)) {
    char32_t c = narrow(codePoint(character));
    Kind kind = kindOf(c);
    // ASCII text is rebuilt from the narrowed character, so full-width letters and digits are
    // looked up in their plain form; the rest keep their own bytes.
    std::string text = c < 0x80 ? std::string(1, static_cast<char>(c)) : character;
    if (kind == Kind::Letter && c != '\'') text[0] = static_cast<char>(std::tolower(text[0]));
    if (!runs.empty() && runs.back().kind == kind && kind != Kind::Separator)
      runs.back().text += text;
    else
      runs.push_back({kind, text});
  }
  return runs;
}

// Strips quotes around a word but keeps the apostrophe within: "'don't'" becomes "don't". A run of
// apostrophes alone becomes empty and is then passed over.
std::string trimApostrophes(const std::string& word) {
  auto first = word.find_first_not_of('\'');
  if (first == std::string::npos) return {};
  return word.substr(first, word.find_last_not_of('\'') - first + 1);
}

std::vector<std::string> pinyinWords(const std::vector<std::string>& syllables) {
  std::vector<std::string> words;
  for (const auto& s : syllables) words.push_back(pinyinWord(s));
  return words;
}

} // namespace

std::string pinyinWord(std::string_view syllable) {
  return std::string(kPinyinPrefix) + std::string(syllable);
}

// The view points into word, so it is valid only as long as that text. A word without the prefix
// gives an empty view.
std::string_view syllableOfPinyinWord(std::string_view word) {
  return word.starts_with(kPinyinPrefix) ? word.substr(kPinyinPrefix.size()) : std::string_view{};
}

// The dictionary is not owned and must outlive the reader. It may be null: hanzi are then
// unsayable and digits are read in English.
PhraseReader::PhraseReader(std::function<bool(const std::string&)> knowsWord,
                           const PinyinDictionary* pinyin)
    : knowsWord_(std::move(knowsWord)), pinyin_(pinyin) {}

std::vector<std::vector<std::string>> PhraseReader::readings(std::string_view phrase) const {
  return read(phrase, nullptr);
}

std::vector<std::string> PhraseReader::unsayableWords(std::string_view phrase) const {
  std::vector<std::string> unsayable;
  read(phrase, &unsayable);
  return unsayable;
}

std::vector<std::vector<std::string>> PhraseReader::read(std::string_view phrase,
                                                         std::vector<std::string>* unsayable) const {
  auto runs = runsOf(phrase);
  bool hasHanzi = false;
  bool hasLetters = false;
  for (const auto& r : runs) {
    hasHanzi |= r.kind == Kind::Hanzi;
    hasLetters |= r.kind == Kind::Letter && !trimApostrophes(r.text).empty();
  }
  // Digits are said in Chinese where Chinese is spoken: with a pinyin dictionary, unless the
  // phrase is English words; English remains a second way to say them.
  bool digitsInChinese = pinyin_ && (hasHanzi || !hasLetters);

  // Starts with one empty reading rather than none, so that the first run has something to extend.
  std::vector<std::vector<std::string>> readings = {{}};
  // Extends each reading by each way, taking the earlier ways first. Three separate numbers with
  // two ways each would give 8 readings: the first two make 4, and at the third the limit is
  // filled by the Chinese way alone.
  auto append = [&](const std::vector<std::vector<std::string>>& ways) {
    std::vector<std::vector<std::string>> next;
    for (const auto& way : ways)
      for (const auto& reading : readings)
        if (next.size() < kMaxReadings) {
          next.push_back(reading);
          next.back().insert(next.back().end(), way.begin(), way.end());
        }
    readings = std::move(next);
  };

  for (const auto& run : runs) {
    switch (run.kind) {
    case Kind::Separator:
      break;
    case Kind::Hanzi: {
      auto syllables = pinyin_ ? pinyin_->syllables(run.text) : std::nullopt;
      if (syllables) {
        append({pinyinWords(*syllables)});
        break;
      }
      if (!unsayable) return {};
      // Only when the run as a whole fails is it looked up character by character, to name those
      // the dictionary lacks.
      for (const auto& character : utf8Characters(run.text))
        if (!pinyin_ || !pinyin_->syllables(character)) unsayable->push_back(character);
      break;
    }
    case Kind::Digit:
      if (digitsInChinese)
        append({pinyinWords(chineseNumberSyllables(run.text)), englishNumberWords(run.text)});
      else
        append({englishNumberWords(run.text)});
      break;
    case Kind::Letter: {
      std::string word = trimApostrophes(run.text);
      if (word.empty()) break;
      if (knowsWord_(word)) {
        append({{word}});
        break;
      }
      // A short unknown word is spelled out, "usb" as "u", "s", "b"; one of six letters or with an
      // apostrophe inside is unsayable.
      bool spellable = word.size() <= kMaxSpelledLength && word.find('\'') == std::string::npos;
      if (!spellable) {
        if (!unsayable) return {};
        unsayable->push_back(word);
        break;
      }
      std::vector<std::string> letters;
      for (char c : word) letters.emplace_back(1, c);
      append({letters});
      break;
    }
    }
  }
  // A phrase of punctuation alone still has its one empty reading here, which counts as no reading
  // at all.
  if (readings.front().empty() || (unsayable && !unsayable->empty())) return {};
  return readings;
}

} // namespace speech
