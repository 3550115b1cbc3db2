#pragma once
// How a Mandarin syllable sounds in the phones of the English acoustic model: there is no
// Chinese model, so each initial and final is approximated by the nearest English phones.

#include <string>
#include <string_view>
#include <vector>

namespace speech {

// Pronunciations of one toneless pinyin syllable ("zhuang", "lv", "lue", "er"), each a
// space-separated list of English phones, the closest first. A few alternates cover sounds
// that fall between two English phones. Empty when the text is no pinyin syllable.
std::vector<std::string> pinyinPhones(std::string_view syllable);

} // namespace speech
