#pragma once
// How a run of digits is said: in Chinese (as pinyin syllables) and in English (as words).
// Whole numbers up to 9999 are read as numbers; longer runs and runs with a leading zero are
// read digit by digit, as people say telephone numbers.

#include <string_view>
#include <vector>
#include <string>

namespace speech {

std::vector<std::string> chineseNumberSyllables(std::string_view digits);
std::vector<std::string> englishNumberWords(std::string_view digits);

} // namespace speech
