#include "speech/recognition/word_fit.h"

#include "speech/pronunciation/phrase_reader.h"

#include <array>
#include <sstream>
#include <string>
#include <utility>

namespace speech {
namespace {

// From bench/speech/word_fit_training: 1142 Chinese syllables and 260 English words decoded right,
// the English words heard with every senone scored, and by a Chinese decoder, which scores the
// searched senones only.
constexpr double kEnglishWordFit = -9.3;
constexpr double kEnglishWordFitAmongSearched = -20.4;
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

// 563 English words decoded right through a narrow band as well, 3.3 worse on average, heard
// with every senone scored.
constexpr std::array<std::pair<std::string_view, double>, 35> kNarrowbandPhoneLoss = {{
    {"AA", -0.1}, {"AE", 1.6}, {"AH", -0.6}, {"AO", -1.0}, {"AW", -21.2}, {"AY", 14.2},
    {"B", 9.4}, {"CH", -9.9}, {"D", 0.0}, {"EH", -1.0}, {"ER", 9.0}, {"EY", -12.2},
    {"F", 6.9}, {"G", 8.7}, {"HH", 60.1}, {"IH", -16.6}, {"IY", -6.2}, {"JH", -15.5},
    {"K", 0.3}, {"L", 6.7}, {"M", 5.8}, {"N", 11.6}, {"NG", 10.5}, {"OW", 2.1},
    {"P", -6.7}, {"R", 9.2}, {"S", -37.6}, {"SH", -17.3}, {"T", -6.7}, {"UH", -11.1},
    {"UW", -10.2}, {"V", 8.0}, {"W", 11.4}, {"Y", 10.3}, {"Z", -39.6},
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

double expectedWordFit(std::string_view word, std::string_view pronunciation, bool everySenoneScored) {
  if (syllableOfPinyinWord(word).empty()) return everySenoneScored ? kEnglishWordFit : kEnglishWordFitAmongSearched;
  return kChineseWordFit + meanOverPhones(kPhoneOffsets, pronunciation);
}

// The result is signed: "P EY S T" sums to -69.8 over four phones, giving -17.45, with S
// contributing most of it.
double narrowbandLoss(std::string_view pronunciation) { return meanOverPhones(kNarrowbandPhoneLoss, pronunciation); }

} // namespace speech
