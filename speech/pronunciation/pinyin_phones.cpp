#include "speech/pronunciation/pinyin_phones.h"

#include <array>
#include <utility>

namespace speech {
namespace {

struct Sound {
  std::string_view spelling;
  std::vector<std::string_view> phones; // alternates, the closest first
};

// Longest spellings first, so that "zh" is tried before "z".
const std::vector<Sound>& initials() {
  static const std::vector<Sound> table = {
      {"zh", {"JH"}},     {"ch", {"CH"}}, {"sh", {"SH"}}, {"b", {"B"}},  {"p", {"P"}},
      {"m", {"M"}},       {"f", {"F"}},   {"d", {"D"}},   {"t", {"T"}},  {"n", {"N"}},
      {"l", {"L"}},       {"g", {"G"}},   {"k", {"K"}},   {"h", {"HH"}}, {"j", {"JH"}},
      {"q", {"CH"}},      {"x", {"SH", "S"}},             {"r", {"R", "ZH"}},
      {"z", {"Z", "D Z"}}, {"c", {"T S", "CH"}},          {"s", {"S"}},
  };
  return table;
}

// Finals in their written form after a consonant; "v" stands for ü. The e of ge, che, she ([ɤ],
// often gliding from [ɯ] to [ʌ]) is no English vowel; the glide "UH AH" fits it far better than "ER".
const std::vector<Sound>& finals() {
  static const std::vector<Sound> table = {
      {"a", {"AA"}},           {"o", {"AO", "OW"}},         {"e", {"AH", "UH AH"}},
      {"ai", {"AY"}},          {"ei", {"EY"}},              {"ao", {"AW"}},
      {"ou", {"OW"}},          {"an", {"AA N"}},            {"en", {"AH N"}},
      {"ang", {"AA NG"}},      {"eng", {"AH NG"}},          {"ong", {"UH NG", "OW NG"}},
      {"er", {"ER", "AA R"}},  {"i", {"IY"}},               {"ia", {"Y AA"}},
      {"ie", {"Y EH"}},        {"iao", {"Y AW"}},           {"iu", {"Y OW"}},
      {"ian", {"Y EH N", "Y AE N"}},                        {"in", {"IY N", "IH N"}},
      {"iang", {"Y AA NG"}},   {"ing", {"IY NG", "IH NG"}}, {"iong", {"Y UH NG"}},
      {"u", {"UW"}},           {"ua", {"W AA"}},            {"uo", {"W AO", "W OW"}},
      {"uai", {"W AY"}},       {"ui", {"W EY"}},            {"uan", {"W AA N"}},
      {"un", {"W AH N", "UW N"}},                           {"uang", {"W AA NG"}},
      {"ueng", {"W AH NG"}},   {"v", {"Y UW", "IY"}},       {"ve", {"Y UW EH", "Y EH"}},
      {"van", {"Y UW AA N", "Y UW EH N"}},                  {"vn", {"Y UW N", "IY N"}},
      {"ue", {"Y UW EH", "Y EH"}}, // lue, nue
      {"m", {"M"}},            {"n", {"N"}},                {"ng", {"NG"}},
      {"hm", {"HH M"}},
  };
  return table;
}

// The vowel of zi, ci, si and of zhi, chi, shi, ri is no [i].
const std::vector<std::string_view> kApicalAfterDental = {"IH", "Z"};
const std::vector<std::string_view> kApicalAfterRetroflex = {"ER", "IH"};

// Syllables without an initial are written with y- and w-; the finals they stand for.
const std::array<std::pair<std::string_view, std::string_view>, 24> kZeroInitial = {{
    {"yi", "i"},     {"ya", "ia"},     {"ye", "ie"},     {"yao", "iao"},   {"you", "iu"},
    {"yan", "ian"},  {"yin", "in"},    {"yang", "iang"}, {"ying", "ing"},  {"yong", "iong"},
    {"yu", "v"},     {"yue", "ve"},    {"yuan", "van"},  {"yun", "vn"},    {"yo", "o"},
    {"wu", "u"},     {"wa", "ua"},     {"wo", "uo"},     {"wai", "uai"},   {"wei", "ui"},
    {"wan", "uan"},  {"wen", "un"},    {"wang", "uang"}, {"weng", "ueng"},
}};

const Sound* findFinal(std::string_view spelling) {
  for (const auto& f : finals())
    if (f.spelling == spelling) return &f;
  return nullptr;
}

constexpr std::size_t kMaxAlternates = 4;

std::vector<std::string> combine(const std::vector<std::string_view>& first,
                                 const std::vector<std::string_view>& second) {
  std::vector<std::string> result;
  for (auto b : second)
    for (auto a : first)
      if (result.size() < kMaxAlternates) result.push_back(std::string(a) + " " + std::string(b));
  return result;
}

} // namespace

std::vector<std::string> pinyinPhones(std::string_view syllable) {
  for (const auto& [spelled, final] : kZeroInitial)
    if (syllable == spelled) {
      const Sound* f = findFinal(final);
      return {f->phones.begin(), f->phones.end()};
    }

  const Sound* initial = nullptr;
  for (const auto& i : initials())
    if (syllable.starts_with(i.spelling)) {
      initial = &i;
      break;
    }
  std::string final(syllable.substr(initial ? initial->spelling.size() : 0));
  if (initial) {
    std::string_view i = initial->spelling;
    // After j, q and x a written u is ü.
    if ((i == "j" || i == "q" || i == "x") && final.starts_with('u')) final[0] = 'v';
    if (final == "i" && (i == "z" || i == "c" || i == "s"))
      return combine(initial->phones, kApicalAfterDental);
    if (final == "i" && (i == "zh" || i == "ch" || i == "sh" || i == "r"))
      return combine(initial->phones, kApicalAfterRetroflex);
    // bo, po, mo, fo glide through [u].
    if (final == "o" && (i == "b" || i == "p" || i == "m" || i == "f"))
      return combine(initial->phones, {"W AO", "AO"});
    if (const Sound* f = findFinal(final)) return combine(initial->phones, f->phones);
  }
  // A syllable that is a final alone: a, er, ou, and the nasal interjections m, n, ng.
  if (const Sound* f = findFinal(syllable)) return {f->phones.begin(), f->phones.end()};
  return {};
}

} // namespace speech
