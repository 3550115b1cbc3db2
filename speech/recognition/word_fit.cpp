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
constexpr std::array<std::pair<std::string_view, double>, 35> kPhoneOffsets = {{
    {"AA", 6.3}, {"AE", -12.7}, {"AH", -22.7}, {"AO", -4.2}, {"AW", -68.2}, {"AY", -7.6},
    {"B", -5.8}, {"CH", -12.1}, {"D", 12.1}, {"EH", -1.4}, {"ER", -24.2}, {"EY", -20.1},
    {"F", 16.6}, {"G", -2.0}, {"HH", -14.1}, {"IH", 8.7}, {"IY", 1.3}, {"JH", 1.3},
    {"K", 19.7}, {"L", 11.0}, {"M", 13.1}, {"N", 3.5}, {"NG", -33.7}, {"OW", -0.1},
    {"P", 14.4}, {"R", -23.2}, {"S", 18.4}, {"SH", -12.2}, {"T", 6.4}, {"UH", -13.9},
    {"UW", -15.0}, {"W", 24.2}, {"Y", 19.9}, {"Z", -16.2}, {"ZH", -30.3},
}};

double offsetOf(std::string_view phone) {
  for (const auto& [name, offset] : kPhoneOffsets)
    if (name == phone) return offset;
  return 0;
}

} // namespace

double expectedWordFit(std::string_view word, std::string_view pronunciation) {
  if (syllableOfPinyinWord(word).empty()) return kEnglishWordFit;
  double sum = 0;
  int phones = 0;
  std::istringstream in{std::string(pronunciation)};
  for (std::string phone; in >> phone; ++phones) sum += offsetOf(phone);
  return kChineseWordFit + (phones ? sum / phones : 0);
}

} // namespace speech
