/*
 * Derives up to two further readings from an American one by rewriting its phones. The first
 * rewrite drops the r's no vowel follows and turns ER into AH; the second applies the OW change on
 * top of the first, never alone. Results equal to the original or to each other are left out, so a
 * word that neither rewrite touches gains nothing.
 */
#include "speech/pronunciation/british_readings.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace speech {
namespace {

constexpr std::array<std::string_view, 15> kVowels = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER",
                                                      "EY", "IH", "IY", "OW", "OY", "UH", "UW"};

bool isVowel(std::string_view phone) {
  return std::find(kVowels.begin(), kVowels.end(), phone) != kVowels.end();
}

std::string joined(const std::vector<std::string>& phones) {
  std::string out;
  for (const auto& phone : phones) out += (out.empty() ? "" : " ") + phone;
  return out;
}

// An "r" is heard only before a vowel; the vowel of "her" is a schwa.
std::vector<std::string> withoutR(const std::vector<std::string>& in) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    // The neighbours are looked up in the input, where ER still counts as a vowel. "V EH R IY"
    // keeps its R because IY follows, "K AA R" loses it at the end, and an R that opens the word
    // or follows a consonant stays.
    if (in[i] == "R" && i > 0 && isVowel(in[i - 1]) && (i + 1 == in.size() || !isVowel(in[i + 1])))
      continue;
    out.push_back(in[i] == "ER" ? "AH" : in[i]);
  }
  return out;
}

// The "o" of "go" begins as a schwa.
std::vector<std::string> withSouthernGoat(const std::vector<std::string>& in) {
  std::vector<std::string> out;
  for (const auto& phone : in) {
    if (phone == "OW") {
      out.insert(out.end(), {"AH", "UW"});
    } else {
      out.push_back(phone);
    }
  }
  return out;
}

} // namespace

std::vector<std::string> britishReadings(std::string_view phones) {
  std::vector<std::string> american;
  std::istringstream split{std::string(phones)};
  for (std::string phone; split >> phone;) american.push_back(phone);
  // Joined again with single blanks, so that spacing in the input cannot make an equal reading
  // look new.
  const std::string original = joined(american);
  std::vector<std::string> readings;
  for (const auto& reading : {joined(withoutR(american)), joined(withSouthernGoat(withoutR(american)))})
    if (reading != original && std::find(readings.begin(), readings.end(), reading) == readings.end())
      readings.push_back(reading);
  return readings;
}

std::vector<std::string> withBritishReadings(std::vector<std::string> readings) {
  // The count is fixed before the loop because readings grows inside it: the added readings are
  // not expanded in turn.
  const std::size_t known = readings.size();
  for (std::size_t i = 0; i < known; ++i)
    for (auto& other : britishReadings(readings[i]))
      if (std::find(readings.begin(), readings.end(), other) == readings.end()) readings.push_back(std::move(other));
  return readings;
}

} // namespace speech
