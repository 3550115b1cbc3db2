#pragma once
// English as most of England, Australia and much of the world says it. The dictionary spells
// words the American way: an "r" after every vowel that has one in writing, and the "o" of
// "go" as [oʊ]. Said without the r ("start" as "staat", "browser" ending in a schwa) and with
// the "o" of the south of England, [əʊ], three of four espeak English voices were heard saying
// "stop dictation" for "start dictation", and "go back" fitted too poorly to be accepted.

#include <string>
#include <string_view>
#include <vector>

namespace speech {

// The other readings of a pronunciation, each once and none the same as it:
// "S T AA R T" -> {"S T AA T"}, "G OW" -> {"G AH UW"},
// "K L OW Z ER" -> {"K L OW Z AH", "K L AH UW Z AH"}.
std::vector<std::string> britishReadings(std::string_view phones);

// The readings followed by the British ones none of them has yet.
std::vector<std::string> withBritishReadings(std::vector<std::string> readings);

} // namespace speech
