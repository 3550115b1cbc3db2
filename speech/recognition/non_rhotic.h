#pragma once
// English as most of England, Australia and much of the world says it: an "r" is heard only
// before a vowel ("start" is "staat", "browser" ends in a schwa). The dictionary spells words
// the American way; this gives the other reading of a pronunciation.

#include <string>
#include <string_view>

namespace speech {

// "S T AA R T" -> "S T AA T", "B R AW Z ER" -> "B R AW Z AH"; empty when the reading is the same.
std::string nonRhoticReading(std::string_view phones);

} // namespace speech
