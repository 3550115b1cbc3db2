// Learns what speech/recognition/word_fit.cpp expects of each word: espeak-ng says frequent
// Chinese words and common English words (none of them a command the recognizer is measured
// on, nor any of its non-command speech) in four ways, each is decoded against a grammar of
// all of them, and the fits of the words decoded right give
//   Chinese syllable fit = base + mean over its phones of the phone's offset
// by ridge regression, and the mean English word fit, as an English decoder (every senone
// scored) and as a Chinese one (the searched senones only) hears it. Each English utterance
// decoded right is heard again through a telephone line, a GSM call and low-bitrate Opus; where
// it is decoded right there too, each word's loss of fit gives the narrowband loss of its
// phones the same way, as offsets from the mean loss. Prints the tables for word_fit.cpp.

#include "speech/recognition/phrase_decoder.h"
#include "speech/pronunciation/phrase_reader.h"
#include "speech/recognizer.h"
#include "tests/speech/poor_channels.h"
#include "tests/speech/spoken_audio.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using namespace speech;
using testing_support::Speaker;

struct Sample {
  double fit;
  std::vector<std::string> phones;
};

std::vector<std::string> phonesOf(const std::string& pronunciation) {
  std::vector<std::string> phones;
  std::istringstream in(pronunciation);
  for (std::string p; in >> p;) phones.push_back(p);
  return phones;
}

bool containsAny(const std::vector<std::string>& texts, const std::string& word) {
  return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.find(word) != std::string::npos; });
}

// The most frequent words of two or three hanzi in the pinyin dictionary, leaving out any
// that occur in the measured sets.
std::vector<std::string> chineseWords(std::size_t count) {
  std::vector<std::string> measured = testing_support::libraryPhrases();
  for (const auto* set : {&testing_support::chineseChatter(), &testing_support::chineseShortTalk()})
    measured.insert(measured.end(), set->begin(), set->end());
  std::vector<std::pair<double, std::string>> ranked;
  std::ifstream in(PinyinDictionary::kDefaultPath);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string word, reading, weight;
    if (!std::getline(fields, word, '\t') || !std::getline(fields, reading, '\t') || !std::getline(fields, weight)) continue;
    if (word.size() != 6 && word.size() != 9) continue; // two or three hanzi of three bytes
    if (static_cast<unsigned char>(word[0]) < 0xE4 || containsAny(measured, word)) continue;
    ranked.push_back({std::atof(weight.c_str()), word});
  }
  std::sort(ranked.rbegin(), ranked.rend());
  std::vector<std::string> words;
  for (std::size_t i = 0; i < ranked.size() && words.size() < count; ++i) words.push_back(ranked[i].second);
  return words;
}

const std::vector<std::string>& englishWords() {
  static const std::vector<std::string> words = {
      "apple", "river", "garden", "yellow", "kitchen", "morning", "teacher", "bus seat", "bottle",
      "market", "holiday", "number", "picture", "summer", "winter", "family", "doctor", "letter",
      "mountain", "orange", "pencil", "station", "table", "water", "happy", "little", "quiet",
      "always", "often", "never", "travel", "listen", "answer", "follow", "remember", "finish",
      "believe", "forget", "question", "machine", "computer", "telephone", "camera", "button",
      "silver", "golden", "chicken", "butter", "bread", "sugar", "salt", "coffee cup", "tea pot",
      "green hill", "blue sky", "fast car", "slow train", "big house", "small dog", "old friend"};
  return words;
}

// The fits of the words of each utterance decoded right, and for English, where it is decoded
// right through a narrow band as well, how much worse each word fits there.
void collect(const std::vector<std::string>& phrases, int language, const std::vector<Speaker>& speakers,
             std::vector<Sample>& chinese, std::vector<double>& english, std::vector<Sample>& narrowbandLoss) {
  std::string error;
  auto decoder = PhraseDecoder::create({}, language, &error);
  if (!decoder) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(1);
  }
  decoder->setPhrases(phrases);
  auto wordFits = [&](const std::vector<int16_t>& audio, const std::string& phrase) {
    if (decoder->recognize(audio, false).phrase != phrase) return std::vector<WordFit>{};
    return decoder->decoder().decodeWhole(audio, false).wordFits;
  };
  int right = 0, all = 0;
  for (const auto& speaker : speakers)
    for (const auto& phrase : phrases) {
      auto audio = testing_support::padded(testing_support::speak(phrase, speaker));
      ++all;
      const auto wideband = wordFits(audio, phrase);
      if (wideband.empty()) continue;
      ++right;
      for (const auto& word : wideband) {
        if (syllableOfPinyinWord(word.word).empty())
          english.push_back(word.fit);
        else
          chinese.push_back({word.fit, phonesOf(word.pronunciation)});
      }
      if (language != kEnglish) continue;
      for (const auto& line : {testing_support::telephone, testing_support::gsmCall, testing_support::lowBitrateOpus}) {
        const auto narrow = wordFits(line(audio), phrase);
        for (std::size_t i = 0; i < narrow.size() && i < wideband.size(); ++i)
          if (narrow[i].word == wideband[i].word)
            narrowbandLoss.push_back({narrow[i].fit - wideband[i].fit, phonesOf(wideband[i].pronunciation)});
      }
    }
  std::fprintf(stderr, "%d of %d decoded right\n", right, all);
}

double mean(const std::vector<double>& v) {
  double sum = 0;
  for (double x : v) sum += x;
  return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

// fit = base + mean(offset[p]), offsets shrunk towards 0 by `ridge`.
std::map<std::string, double> phoneOffsets(const std::vector<Sample>& samples, double base, double ridge) {
  std::map<std::string, double> offsets;
  for (int round = 0; round < 300; ++round) {
    std::map<std::string, double> step, weight;
    for (const auto& s : samples) {
      double predicted = base;
      for (const auto& p : s.phones) predicted += offsets[p] / static_cast<double>(s.phones.size());
      for (const auto& p : s.phones) {
        step[p] += (s.fit - predicted) / static_cast<double>(s.phones.size());
        weight[p] += 1.0 / static_cast<double>(s.phones.size());
      }
    }
    for (const auto& [p, g] : step) offsets[p] += g / (weight[p] + ridge);
  }
  return offsets;
}

void printTable(const char* name, const std::map<std::string, double>& offsets) {
  std::printf("constexpr std::array<std::pair<std::string_view, double>, %zu> %s = {{", offsets.size(), name);
  int column = 0;
  for (const auto& [phone, offset] : offsets)
    std::printf("%s{\"%s\", %.1f},", column++ % 6 == 0 ? "\n    " : " ", phone.c_str(), offset);
  std::printf("\n}};\n");
}

} // namespace

int main() {
  const std::vector<Speaker> mandarin = {{"cmn-latn-pinyin", 150, 40}, {"cmn-latn-pinyin", 190, 65},
                                         {"cmn-latn-pinyin", 140, 55}, {"cmn-latn-pinyin", 170, 35}};
  const std::vector<Speaker> english = {{"en-us", 150, 40}, {"en+f2", 185, 65}, {"en+m2", 140, 55},
                                        {"en+f4", 165, 35}};
  std::vector<Sample> chinese, narrowbandLoss;
  std::vector<double> englishFits, englishFitsAmongSearched;
  collect(chineseWords(240), kChinese, mandarin, chinese, englishFitsAmongSearched, narrowbandLoss);
  collect(englishWords(), kEnglish, english, chinese, englishFits, narrowbandLoss);
  collect(englishWords(), kChinese, english, chinese, englishFitsAmongSearched, narrowbandLoss);
  std::vector<double> chineseFits;
  for (const auto& s : chinese) chineseFits.push_back(s.fit);
  double base = mean(chineseFits);
  std::printf("// %zu Chinese syllables and %zu English words decoded right.\n", chinese.size(), englishFits.size());
  std::printf("constexpr double kEnglishWordFit = %.1f;\n", mean(englishFits));
  std::printf("// %zu English words decoded right by a Chinese decoder.\n", englishFitsAmongSearched.size());
  std::printf("constexpr double kEnglishWordFitAmongSearched = %.1f;\n", mean(englishFitsAmongSearched));
  std::printf("constexpr double kChineseWordFit = %.1f;\n", base);
  printTable("kPhoneOffsets", phoneOffsets(chinese, base, 2.0));
  std::vector<double> losses;
  for (const auto& s : narrowbandLoss) losses.push_back(s.fit);
  std::printf("// %zu English words decoded right through a narrow band as well, %.1f worse on average.\n",
              narrowbandLoss.size(), mean(losses));
  printTable("kNarrowbandPhoneLoss", phoneOffsets(narrowbandLoss, mean(losses), 2.0));
}
