/*
 * Cuts UTF-8 text into characters and decodes them; both steps take the length from the lead byte,
 * so they agree on what a whole character is.
 */
#include "speech/pronunciation/utf8_text.h"

namespace speech {
namespace {

std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

} // namespace

std::vector<std::string> utf8Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = sequenceLength(static_cast<unsigned char>(text[i]));
    bool whole = i + length <= text.size();
    for (std::size_t k = 1; whole && k < length; ++k)
      whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    // A broken or cut-off sequence gives up one byte and cutting resumes at the next, so no byte
    // is lost.
    if (!whole) length = 1;
    characters.emplace_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

char32_t codePoint(std::string_view character) {
  if (character.empty()) return 0xFFFD;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
  std::size_t length = sequenceLength(byte(0));
  if (length != character.size()) return 0xFFFD;
  if (length == 1) return byte(0) < 0x80 ? byte(0) : 0xFFFD;
  static constexpr unsigned char kLeadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
  char32_t c = byte(0) & kLeadMask[length];
  // Each further byte adds six bits: E4 B8 80 gives 4, then 0x138, then 0x4E00, the first
  // ideograph isHanzi accepts.
  for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (byte(i) & 0x3F);
  return c;
}

bool isHanzi(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF);
}

} // namespace speech
