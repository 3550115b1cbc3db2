/*
 * Converts text between GBK and UTF-8 through lookup tables that are filled from the system's
 * CP936 converter on first use and shared by both directions. Decoding looks for a two-byte code
 * first, then a single byte, and otherwise wraps the byte in a private-use escape character.
 * Encoding unwraps those escapes before it looks in the table, which is how undecodable bytes come
 * back unchanged.
 */
#include "common/gbk.h"

#include "common/cp936_decoder.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace common {
namespace {

constexpr char32_t kEscapeBase = 0xF700; // invalid byte b travels as U+F700 + b (b >= 0x80)
constexpr char32_t kNone = kNoCharacter; // an invalid code or sequence

// The escapes run from U+F780 for byte 0x80 to U+F7FF for byte 0xFF; bytes below 0x80 are ASCII
// and need none.
bool isEscape(char32_t c) { return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF; }

// Decoding tables, built once from the system's CP936 converter. Only codes that encode
// back to themselves are kept, so every table entry round-trips.
struct Tables {
  std::array<char32_t, 256> single{};              // single bytes >= 0x80 (0x80 is the euro sign)
  // Indexed by lead << 8 | trail, so any two bytes are a valid index and unused codes simply hold
  // kNone.
  std::vector<char32_t> pair = std::vector<char32_t>(256 * 256, kNone);

  std::unordered_map<char32_t, std::uint16_t> encode; // code point -> 1 or 2 GBK bytes

  // Single bytes go in before pairs, and emplace refuses a character it already has. Where several
  // codes give one character, the first one entered wins and the others stay kNone, to travel as
  // escapes.
  Tables() {
    single.fill(kNone);
    Cp936Decoder decoder;
    for (int b = 0x80; b <= 0xFF; ++b) {
      unsigned char in[1] = {static_cast<unsigned char>(b)};
      char32_t c = decoder.decode(in, 1);
      // A code that decodes into the escape range is left out; otherwise encoding would take its
      // character for an escaped byte.
      if (c != kNone && !isEscape(c) && encode.emplace(c, static_cast<std::uint16_t>(b)).second)
        single[b] = c;
    }
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        if (trail == 0x7F) continue;
        unsigned char in[2] = {static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)};
        char32_t c = decoder.decode(in, 2);
        // ASCII is skipped because utf8ToGbk writes it directly, so such a pair would not come
        // back as two bytes.
        if (c == kNone || c < 0x80 || isEscape(c)) continue;
        auto code = static_cast<std::uint16_t>(lead << 8 | trail);
        if (encode.emplace(c, code).second) pair[code] = c;
      }
    }
  }
};

const Tables& tables() {
  static const Tables instance;
  return instance;
}

// For example, U+4E2D takes the three-byte branch and becomes E4 B8 AD.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 sequence at s[i]; returns kNone and advances by one byte when malformed.
char32_t nextUtf8(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int len = b0 >= 0xF0 && b0 <= 0xF4 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC2 && b0 < 0xE0 ? 2 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return kNone;
  }
  // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for a length of 2, 3
  // or 4.
  char32_t c = b0 & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) {
      // Only the lead byte is consumed, so the byte that broke the sequence is read afresh: E4 41
      // 42 yields kNone, then A and B.
      ++i;
      return kNone;
    }
    c = c << 6 | (b & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms, such as E0 80 80 for U+0000, as well as surrogates and values beyond
  // Unicode.
  if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return kNone;
  }
  i += len;
  return c;
}

} // namespace

std::string gbkToUtf8(std::string_view gbk) {
  const Tables& t = tables();
  std::string out;
  out.reserve(gbk.size() * 3 / 2);
  for (size_t i = 0; i < gbk.size();) {
    auto b = static_cast<unsigned char>(gbk[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    if (i + 1 < gbk.size()) {
      auto code = static_cast<std::uint16_t>(b << 8 | static_cast<unsigned char>(gbk[i + 1]));
      if (char32_t c = t.pair[code]; c != kNone) {
        appendUtf8(out, c);
        i += 2;
        continue;
      }
    }
    // Reached when the pair is unknown or the input ends after this byte. Only one byte is
    // consumed, so the next may still start a pair of its own.
    appendUtf8(out, t.single[b] != kNone ? t.single[b] : kEscapeBase + b);
    ++i;
  }
  return out;
}

std::string utf8ToGbk(std::string_view utf8) {
  const Tables& t = tables();
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t c = nextUtf8(utf8, i);
    if (c != kNone && c < 0x80) {
      out += static_cast<char>(c);
    } else if (isEscape(c)) {
      out += static_cast<char>(c - kEscapeBase);
    } else if (auto it = t.encode.find(c); c != kNone && it != t.encode.end()) {
      // A table value up to 0xFF stands for a single-byte code and gets no lead byte.
      if (it->second > 0xFF) out += static_cast<char>(it->second >> 8);
      out += static_cast<char>(it->second & 0xFF);
    } else {
      out += '?';
    }
  }
  return out;
}

} // namespace common
