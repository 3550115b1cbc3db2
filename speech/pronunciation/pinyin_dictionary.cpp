/*
 * Loads a table of words and their pinyin from tab-separated lines, then reads a run of hanzi by
 * finding its best split into table words. Loading admits only entries with one syllable per
 * character and records the longest word, which bounds the search in syllables.
 */
#include "speech/pronunciation/pinyin_dictionary.h"

#include "speech/pronunciation/utf8_text.h"

#include <fstream>
#include <limits>
#include <sstream>

namespace speech {
namespace {

std::vector<std::string> splitBlanks(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// "5302", "8.22%" or nothing (a reading without weight is a rare one).
double parseWeight(const std::string& text) {
  try {
    // stod stops at the first character it cannot use, so "8.22%" gives 8.22; text that starts
    // with no number throws and weighs 0.
    return text.empty() ? 0.0 : std::stod(text);
  } catch (const std::exception&) {
    return 0.0;
  }
}

} // namespace

std::optional<PinyinDictionary> PinyinDictionary::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  PinyinDictionary dictionary;
  bool inBody = false; // entries follow the "..." that ends the YAML header
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!inBody) {
      inBody = line == "...";
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    auto tab1 = line.find('\t');
    if (tab1 == std::string::npos || tab1 == 0) continue;
    auto tab2 = line.find('\t', tab1 + 1);
    std::string text = line.substr(0, tab1);
    std::string reading =
        line.substr(tab1 + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab1 - 1);
    double weight = tab2 == std::string::npos ? 0.0 : parseWeight(line.substr(tab2 + 1));
    auto characters = utf8Characters(text);
    // A reading of two syllables for three characters, say, would put the result out of step with
    // the hanzi, so such an entry is dropped.
    if (splitBlanks(reading).size() != characters.size()) continue;
    auto [it, added] = dictionary.entries_.try_emplace(text, Entry{reading, weight});
    // A word listed more than once keeps its heaviest reading, and the first of equals.
    if (!added && weight > it->second.weight) it->second = Entry{reading, weight};
    dictionary.longestWord_ = std::max(dictionary.longestWord_, characters.size());
  }
  if (dictionary.entries_.empty()) return std::nullopt;
  return dictionary;
}

std::optional<std::vector<std::string>>
PinyinDictionary::syllables(std::string_view hanzi) const {
  auto characters = utf8Characters(hanzi);
  const std::size_t n = characters.size();
  // best[i]: the best split of the first i characters, as (words, -weight) to minimise.
  struct Split {
    std::size_t words = std::numeric_limits<std::size_t>::max();
    double negativeWeight = 0;
    std::size_t from = 0;
    const Entry* entry = nullptr;
  };
  std::vector<Split> best(n + 1);
  best[0].words = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // No split reaches this position. Going on would also wrap the word count from the maximum
    // round to 0, which would then win.
    if (best[i].words == std::numeric_limits<std::size_t>::max()) continue;
    std::string word;
    for (std::size_t j = i; j < n && j - i < longestWord_; ++j) {
      word += characters[j];
      auto it = entries_.find(word);
      // A missing word does not end the search, since a longer one with the same beginning may be
      // listed.
      if (it == entries_.end()) continue;
      Split candidate{best[i].words + 1, best[i].negativeWeight - it->second.weight, i,
                      &it->second};
      Split& current = best[j + 1];
      // Take ABC with AB weighing 10, C 5, A 3 and BC 20: both splits have two words, but A+BC
      // totals -23 against -15 and wins. ABC as a single entry would beat both, whatever its
      // weight.
      if (candidate.words < current.words ||
          (candidate.words == current.words && candidate.negativeWeight < current.negativeWeight))
        current = candidate;
    }
  }
  if (best[n].words == std::numeric_limits<std::size_t>::max()) return std::nullopt;
  std::vector<std::vector<std::string>> pieces;
  // The from links lead back from the end, so the words are gathered last first and reversed
  // below. An empty run has no links and gives an empty list, not nullopt.
  for (std::size_t i = n; i > 0; i = best[i].from) pieces.push_back(splitBlanks(best[i].entry->reading));
  std::vector<std::string> result;
  for (auto it = pieces.rbegin(); it != pieces.rend(); ++it)
    result.insert(result.end(), it->begin(), it->end());
  return result;
}

} // namespace speech
