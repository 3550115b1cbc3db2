#pragma once
// The few UTF-8 operations the phrase readers need.

#include <string>
#include <string_view>
#include <vector>

namespace speech {

// The text cut into characters (each a UTF-8 sequence); a malformed byte is one character.
std::vector<std::string> utf8Characters(std::string_view text);

// The code point of one character as cut by utf8Characters; 0xFFFD for a malformed one.
char32_t codePoint(std::string_view character);

// A CJK unified ideograph (the basic block and extension A).
bool isHanzi(char32_t c);

} // namespace speech
