#include "speech/recognition/word_fit.h"

#include "speech/recognition/phrase_reader.h"

#include <array>
#include <sstream>
#include <string>
#include <utility>

namespace speech {
namespace {

// From bench/speech/word_fit_training.
constexpr double kEnglishWordFit = -20.5;
constexpr double kChineseWordFit = -25.2;
constexpr std::array<std::pair<std::string_view, double>, 35> kPhoneOffsets = {{
    {"AA", 6.4}, {"AE", -7.3}, {"AH", -23.5}, {"AO", -3.7}, {"AW", -68.0}, {"AY", -6.8},
    {"B", -5.8}, {"CH", -11.5}, {"D", 12.6}, {"EH", -1.4}, {"ER", -26.7}, {"EY", -19.0},
    {"F", 16.5}, {"G", -1.8}, {"HH", -14.4}, {"IH", 8.5}, {"IY", 1.3}, {"JH", 1.2},
    {"K", 19.7}, {"L", 9.7}, {"M", 13.4}, {"N", 3.9}, {"NG", -34.4}, {"OW", 0.1},
    {"P", 14.4}, {"R", -22.9}, {"S", 18.3}, {"SH", -11.9}, {"T", 7.2}, {"UH", -13.7},
    {"UW", -14.9}, {"W", 23.4}, {"Y", 19.8}, {"Z", -17.2}, {"ZH", -30.3},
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
