/*
 * Spells a run of digits as pinyin syllables or English words, with one shared test deciding
 * between a whole number and single digits. Characters index the tables as c - '0', so callers
 * must pass nothing but 0 to 9. An empty run gives an empty list.
 */
#include "speech/pronunciation/spoken_numbers.h"

#include <array>

namespace speech {
namespace {

constexpr std::array<const char*, 10> kChineseDigits = {"ling", "yi", "er", "san", "si",
                                                        "wu",   "liu", "qi", "ba",  "jiu"};
constexpr std::array<const char*, 20> kEnglishSmall = {
    "zero",    "one",     "two",       "three",    "four",     "five",    "six",
    "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
constexpr std::array<const char*, 10> kEnglishTens = {"",      "",      "twenty",  "thirty",
                                                      "forty", "fifty", "sixty",   "seventy",
                                                      "eighty", "ninety"};

bool readAsNumber(std::string_view digits) {
  // "0" counts as a number but "07" does not. The limit of four digits keeps the value at 9999 or
  // less, so the thousands are always a single digit.
  return !digits.empty() && digits.size() <= 4 && (digits.size() == 1 || digits[0] != '0');
}

int value(std::string_view digits) {
  int v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

} // namespace

std::vector<std::string> chineseNumberSyllables(std::string_view digits) {
  std::vector<std::string> out;
  if (!readAsNumber(digits)) {
    for (char c : digits) out.emplace_back(kChineseDigits[c - '0']);
    return out;
  }
  int n = value(digits);
  if (n < 10) return {kChineseDigits[n]};
  if (n < 20) { // 十, 十二: no leading 一
    out.emplace_back("shi");
    if (n % 10) out.emplace_back(kChineseDigits[n % 10]);
    return out;
  }
  static constexpr std::array<const char*, 4> kUnits = {"qian", "bai", "shi", ""};
  static constexpr std::array<int, 4> kPlaces = {1000, 100, 10, 1};
  bool pendingZero = false;
  bool started = false;
  for (std::size_t p = 0; p < kPlaces.size(); ++p) {
    int d = n / kPlaces[p] % 10;
    if (d == 0) {
      // A zero is only noted here and spoken once a later digit follows: 1005 gives "yi qian ling
      // wu", with one "ling" for two zeros, while 1500 ends at "wu bai". Zeros before the first
      // digit are not noted.
      pendingZero = started;
      continue;
    }
    if (pendingZero) out.emplace_back("ling");
    pendingZero = false;
    started = true;
    out.emplace_back(kChineseDigits[d]);
    if (*kUnits[p]) out.emplace_back(kUnits[p]);
  }
  return out;
}

std::vector<std::string> englishNumberWords(std::string_view digits) {
  std::vector<std::string> out;
  if (!readAsNumber(digits)) {
    for (char c : digits) out.emplace_back(kEnglishSmall[c - '0']);
    return out;
  }
  int n = value(digits);
  auto belowHundred = [&](int v) {
    // Numbers below 20 have words of their own, so the two empty entries of kEnglishTens are not
    // reached.
    if (v < 20) {
      out.emplace_back(kEnglishSmall[v]);
      return;
    }
    out.emplace_back(kEnglishTens[v / 10]);
    if (v % 10) out.emplace_back(kEnglishSmall[v % 10]);
  };
  // Zero would pass every test below and come out as an empty list.
  if (n == 0) return {"zero"};
  if (n >= 1000) {
    belowHundred(n / 1000);
    out.emplace_back("thousand");
  }
  // 1905 leaves 905 here and reads "one thousand nine hundred five", without an "and".
  if (n % 1000 >= 100) {
    out.emplace_back(kEnglishSmall[n % 1000 / 100]);
    out.emplace_back("hundred");
  }
  if (n % 100) belowHundred(n % 100);
  return out;
}

} // namespace speech
