/*
 * Computes the fit score to expect of a correctly spoken word, and a separate narrow-band
 * adjustment, from fixed tables of values per phone. Both results use the same averaging over a
 * pronunciation's phones. English words get one constant expectation, while pinyin words get a
 * base value shifted by their phones. Nothing is stored between calls.
 */
#include "speech/recognition/word_fit.h"

#include "speech/pronunciation/phrase_reader.h"

#include <array>
#include <sstream>
#include <string>
#include <utility>

namespace speech {
namespace {

// From bench/speech/word_fit_training: 1142 Chinese syllables and 255 English words decoded right.
constexpr double kEnglishWordFit = -20.6;
constexpr double kChineseWordFit = -25.3;
// Offsets are added to kChineseWordFit after averaging: "R UW" gives (-23.2 - 15.0) / 2 = -19.1,
// hence an expectation of -44.4.
constexpr std::array<std::pair<std::string_view, double>, 35> kPhoneOffsets = {{
    {"AA", 6.3}, {"AE", -12.7}, {"AH", -22.7}, {"AO", -4.2}, {"AW", -68.2}, {"AY", -7.6},
    {"B", -5.8}, {"CH", -12.1}, {"D", 12.1}, {"EH", -1.4}, {"ER", -24.2}, {"EY", -20.1},
    {"F", 16.6}, {"G", -2.0}, {"HH", -14.1}, {"IH", 8.7}, {"IY", 1.3}, {"JH", 1.3},
    {"K", 19.7}, {"L", 11.0}, {"M", 13.1}, {"N", 3.5}, {"NG", -33.7}, {"OW", -0.1},
    {"P", 14.4}, {"R", -23.2}, {"S", 18.4}, {"SH", -12.2}, {"T", 6.4}, {"UH", -13.9},
    {"UW", -15.0}, {"W", 24.2}, {"Y", 19.9}, {"Z", -16.2}, {"ZH", -30.3},
}};

// 558 English words decoded right through a narrow band as well, 4.4 worse on average.
constexpr std::array<std::pair<std::string_view, double>, 35> kNarrowbandPhoneLoss = {{
    {"AA", -2.0}, {"AE", 17.6}, {"AH", 6.5}, {"AO", -5.0}, {"AW", -4.1}, {"AY", 12.8},
    {"B", 16.0}, {"CH", -23.4}, {"D", 1.0}, {"EH", -1.1}, {"ER", 13.5}, {"EY", -3.8},
    {"F", 10.8}, {"G", 3.1}, {"HH", 44.7}, {"IH", -7.4}, {"IY", 2.5}, {"JH", 0.5},
    {"K", -8.6}, {"L", 4.5}, {"M", 11.8}, {"N", 6.2}, {"NG", 14.7}, {"OW", 14.1},
    {"P", -11.6}, {"R", 1.5}, {"S", -44.3}, {"SH", -31.2}, {"T", -10.1}, {"UH", -14.8},
    {"UW", -11.5}, {"V", -2.3}, {"W", 26.0}, {"Y", -9.1}, {"Z", -51.4},
}};

// A pronunciation's mean over its phones of their values in the table (0 for a phone not in it).
template <std::size_t N>
double meanOverPhones(const std::array<std::pair<std::string_view, double>, N>& table, std::string_view pronunciation) {
  double sum = 0;
  int phones = 0;
  std::istringstream in{std::string(pronunciation)};
  // A phone missing from the table still counts in the divisor, so "V AA" in kPhoneOffsets gives
  // 6.3 / 2 = 3.15. Names must match exactly, and an empty pronunciation gives 0.
  for (std::string phone; in >> phone; ++phones)
    for (const auto& [name, value] : table)
      if (name == phone) sum += value;
  return phones ? sum / phones : 0;
}

} // namespace

double expectedWordFit(std::string_view word, std::string_view pronunciation) {
  // A word that yields no pinyin syllable is treated as English, and its pronunciation is then
  // ignored.
  if (syllableOfPinyinWord(word).empty()) return kEnglishWordFit;
  return kChineseWordFit + meanOverPhones(kPhoneOffsets, pronunciation);
}

// The result is signed: "P EY S T" sums to -69.8 over four phones, giving -17.45, with S
// contributing most of it.
double narrowbandLoss(std::string_view pronunciation) { return meanOverPhones(kNarrowbandPhoneLoss, pronunciation); }

} // namespace speech
