/*
 * Splits a pronunciation at whitespace, turns ER into AH and drops an R that follows a vowel with
 * no vowel after it. Neighbours are looked up in the untouched input, so ER still counts as a
 * vowel there.
 */
#include "speech/recognition/non_rhotic.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <vector>

namespace speech {
namespace {

constexpr std::array<std::string_view, 15> kVowels = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER",
                                                      "EY", "IH", "IY", "OW", "OY", "UH", "UW"};

bool isVowel(std::string_view phone) {
  return std::find(kVowels.begin(), kVowels.end(), phone) != kVowels.end();
}

} // namespace

std::string nonRhoticReading(std::string_view phones) {
  std::vector<std::string> in;
  std::istringstream split{std::string(phones)};
  for (std::string phone; split >> phone;) in.push_back(phone);
  std::string out;
  bool changed = false;
  for (std::size_t i = 0; i < in.size(); ++i) {
    std::string phone = in[i];
    if (phone == "ER") {
      phone = "AH";
      changed = true;
    } else if (phone == "R" && i > 0 && isVowel(in[i - 1]) && (i + 1 == in.size() || !isVowel(in[i + 1]))) {
      // Reached for the R of "AA R T"; that of "EH R IY" stays, since IY is a vowel.
      changed = true;
      continue;
    }
    out += (out.empty() ? "" : " ") + phone;
  }
  return changed ? out : std::string{};
}

} // namespace speech
